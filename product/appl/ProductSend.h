#pragma once
// The product's send operation (XRCAppl::Send, registered as ProductParts::send). CAppl::SendReturn
// saves before and after it. It files the request of the filer and, on a joint request, of the
// partner:
//   not a PIN edition   the request is placed ready for signing (CAppl::SendViaBrowser); the
//                       signing address goes to the filer's sUrl, each person's digest to sDigest
//   a PIN edition       the request is marked not done and saved, filed with the PIN
//                       (CAppl::SendMessageAndBackup, which backs the saved return up) under send
//                       help topic 630, and saved again
// A person whose send is recorded as accepted is never filed again, and keeps its receipt: a
// retry after a send that failed at the second person files only that one. A change of the
// request after any send asks first (the application's sent flag is set) and a yes clears the
// record of both persons (XRCVerzend::ResetSendState), so that the changed request is filed anew.
//
// Sending is one task for the request, opened for the filer, on the screen of the edition:
// VERZEPIN (PIN editions: whether the PIN is known and the PIN typed twice for each person who
// signs) or VERZEND (the signing page: "verzenden", then the page's address to copy when the
// browser did not open, product commands 802 and 803). Both are enabled by the send component's
// relevance, warn when the request is not complete (VDone), send through the screen's accept
// action (ACTVerzend, which reaches this operation through the model host's SendReturn) and leave
// the PINs behind (ACTResetVerzendScherm); a successful send marks the task done. Changes on
// these two screens ask nothing (XRProductHooks::ConfirmChangeAfterSend).
#include <string>
#include <string_view>
#include <vector>

class XRCAppl;
class XRCGOM;

// The message type of the PIN path.
inline constexpr std::string_view kPinMessageType = "IBPVZorgXR2013";
// Where the pre-fill path puts the signing address and each person's digest.
inline constexpr std::string_view kSigningAddressPath = "/aangever.verzend.sUrl";
inline constexpr std::string_view kDigestPath = "/aangifte.verzend.sDigest";
// The help topic of the send while the PIN send runs.
inline constexpr int kPinSendHelpTopic = 630;

// The citizen numbers of the persons who file: the filer's, then the partner's on a joint
// request; the list ends with an empty entry, as the send runs read it.
std::vector<std::string> SendingCitizenNumbers(XRCGOM& root);

// The send operation; true when the request was sent (and, on the PIN path, saved after it).
// False without this product's root, when no send component applies on the PIN path, or when a
// save fails (the save reports that itself).
[[nodiscard]] bool SendRequest(XRCAppl& application);
