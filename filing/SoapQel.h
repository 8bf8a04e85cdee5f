#pragma once
// The PIN receiving service's connection: its namespace table and its replies.
#include "filing/SoapInterface.h"

class CSoapQel : public CSoapInterface {
 public:
  CSoapQel();
  ~CSoapQel() override;

 protected:
  // Installs PinNamespaceTable ("SOAP-ENV", "TEMPNS_0").
  void setNamespaces() override;
  // Reads the reply: a "ResponseType" of "acknowledgement" is success, any other a failure (a
  // reply with both kinds is a failure). Elements are found by local name in any namespace, in
  // document order; the last of a name wins. Every reply: "MessageId" -> slot 0. Error reply:
  // "Code" -> slot 3, "Description" -> slot 4. Acknowledgement: "RefersToMessageId" -> slot 1,
  // "DatumTijdOntvangst" -> slot 2.
  // No "ResponseType" at all: false, nothing stored.
  [[nodiscard, gnu::warn_unused_result]] bool handleSoapResponse(soap_dom_element& reply) override;
};
