#pragma once
// XRCAppl: the application object of this product. Its constructor gives the generic application
// object the product's identity (title, tax year, versions, codes), its own data-file kind, the
// document kinds it accepts, its help topics and deadline rule; it answers the product's options
// and checks the data files only this product needs.
//
// Two parts come with later work and are reached through seams until then:
//   - the product root: CreateRoot makes the root with the registered root factory;
//   - sending: Send runs the registered send operation.
// Without them CreateRoot and Send report what is missing (ReportMissingHook) and fail.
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

class XRCAppl : public CAppl {
 public:
  XRCAppl();
  ~XRCAppl() override;

  bool QueryOptionA() const override { return true; }
  bool UsesPin() const override;
  // The printed form code followed by the platform letter ('M' printed as 'A'); built once.
  std::string FormCode() override;
  bool QueryXmlOption() const override { return true; }
  // Edition RZEM: true. Otherwise the message templates, the certificate and the connection
  // settings must all exist.
  bool ResourceFilesPresent(std::string* missing) const override;
  // Today is after 30 April of the deadline year.
  bool AfterDeadline() const override;
  bool Send() override;
  void RefreshAfterLoad() override;
  bool CreateRoot() override;

 private:
  std::string formCode_;
};

// The product root's factory (the product root registers XRCGOM here).
using ProductRootFactory = std::function<std::unique_ptr<CGOM>()>;
void SetProductRootFactory(ProductRootFactory factory);

// The product's send operation (the filing work registers it).
using ProductSendOperation = std::function<bool(XRCAppl& application)>;
void SetProductSendOperation(ProductSendOperation operation);
