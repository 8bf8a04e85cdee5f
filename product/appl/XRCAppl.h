#pragma once
// XRCAppl: the application object of this product. Its constructor gives the generic application
// object the product's identity (title, tax year, versions, codes), its own data-file kind, the
// document kinds it accepts, its help topics and deadline rule; it answers the product's options
// and checks the data files only this product needs.
//
// The parts are handed in by the program entry (ProductParts):
//   - the product root (XRCGOM, product/root): CreateRoot makes the root with the root factory;
//   - what the form engine asks of the application object (ProductApplicationHost) and the
//     take-over's side of the program (ApplicationTakeOverPlatform, handed to the root it makes),
//     made with the object and owned by it, so that neither outlives it.
// Without the root factory CreateRoot reports what is missing (ReportMissingHook) and fails.
// Sending comes with the filing work: the composition root hands the started object its send
// service (SetSendService); without one Send reports it and fails.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/appl/CAppl.h"

class CGOM;

// The product's colour scheme (the third of three built-in schemes): entries 0 and 1, and 2.
struct ProductColour {
  int index;
  int red;
  int green;
  int blue;
};
inline constexpr std::array<ProductColour, 3> kProductColours = {{
    {0, 229, 145, 255},
    {1, 229, 145, 255},
    {2, 204, 176, 214},
}};

inline constexpr std::string_view kProductTitle = "Tarvalon 2013";
inline constexpr std::string_view kFormCodeText = "QF 418K - 6W47RAP9";
inline constexpr std::uint16_t kProductTypeCode = 0x5852;  // "XR"
inline constexpr int kProductCacheEntries = 1000;

class XRCAppl;
class ApplicationHost;
class SendService;
class TakeOverPlatform;

// The product's root factory and form-engine host.
struct ProductParts {
  std::function<std::unique_ptr<CGOM>()> makeRoot;
  std::function<std::unique_ptr<ApplicationHost>(XRCAppl& application)> makeApplicationHost;
  std::function<std::unique_ptr<TakeOverPlatform>(XRCAppl& application)> makeTakeOverPlatform;
};

class XRCAppl : public CAppl {
 public:
  explicit XRCAppl(ProductParts parts = {});
  ~XRCAppl() override;

  [[nodiscard, gnu::warn_unused_result]] bool QueryOptionA() const override { return true; }
  [[nodiscard, gnu::warn_unused_result]] bool UsesPin() const override;
  // The printed form code followed by the platform letter ('M' printed as 'A'); built once.
  std::string FormCode() override;
  [[nodiscard, gnu::warn_unused_result]] bool QueryXmlOption() const override { return true; }
  // Edition RZEM: true. Otherwise the message templates, the certificate and the connection
  // settings must all exist.
  [[nodiscard, gnu::warn_unused_result]] bool ResourceFilesPresent(
      std::string* missing) const override;
  // Today is after 30 April of the deadline year.
  [[nodiscard, gnu::warn_unused_result]] bool AfterDeadline() const override;
  // The send service's send.
  [[nodiscard, gnu::warn_unused_result]] bool Send() override;
  // The send service, for the object's life (the composition root's, after the start).
  void SetSendService(std::unique_ptr<SendService> service);
  void RefreshAfterLoad() override;
  [[nodiscard, gnu::warn_unused_result]] bool CreateRoot() override;
  // The form engine's host of this object (null when the parts made none).
  ApplicationHost* FormEngineApplication() const { return applicationHost_.get(); }

 private:
  std::string formCode_;
  ProductParts parts_;
  std::unique_ptr<ApplicationHost> applicationHost_;
  std::unique_ptr<TakeOverPlatform> takeOverPlatform_;
  std::unique_ptr<SendService> sendService_;
};
