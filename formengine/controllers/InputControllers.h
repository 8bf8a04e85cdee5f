#pragma once
// The input controllers: every typed answer of a screen passes through one. They decide whether
// a typed text is acceptable, write it into the bound member, queue the numbered messages the
// user sees, and lay the value out in printouts. The script attributes live in the views
// (InputViews.h).
//   ITextController          a text (ITextView); prints its text
//     IMultiController       several lines (IMultiView)
//     IPasswdController      a password (IPasswdView): every character passes; never printed
//       IPincodeController   a PIN code (IPincodeView): digits only, else 1013
//     ISoFiController        a citizen number (ISoFiView): number characters only, else 1000
//     IDateController        a date (IDateView)
//     IDayMonthController    a day and month (IDayMonthView)
//     INumberController      a count (INumberView): number characters only, else 1013
//     INumericController     the number family (INumericView): keeps the script's decimals
//       IPercController      a percentage (IPercView): as a count; prints with "%"
//       IValueController     an amount (IValueView): number characters inside the amount
//                            range, else 1013; prints with the currency symbol
//         IFactorController  a factor (IFactorView): as an amount; prints right-aligned
//         IBalanceController one half of a balance (IBalanceView): number characters; the
//                            group splits the total between the halves
//         ValueController    a read-only amount (ValueView): typing into it is refused with
//                            2410, 2411 and 2412
//
// Acceptance runs in a fixed order: the length (1018), the characters (1020), the member's own
// check (its own message), then the kind's rule, then the parent. A refused text never changes
// the member; the control keeps (or receives) the text the user sees, marked modified, so that
// leaving the field validates again.
#include <optional>
#include <string>
#include <string_view>

#include "core/text/MessageNumber.h"
#include "formengine/controllers/BaseController.h"
#include "formengine/controllers/ScriptAttributes.h"

class BalanceGroupController;
class INumericView;
class ITextView;

class ITextController : public BaseController, public TextWidthAttribute {
 public:
  ITextController();

  // The script attributes go to the view (the width is its visible width).
  void SetMaxLength(int maxLength);
  void SetCharacterClass(CharacterClass characterClass);
  void SetTextWidth(int width) override;

  // The acceptance above; no text means the view's text.
  [[nodiscard, gnu::warn_unused_result]] bool AcceptInput(
      std::optional<std::string_view> text) override;
  // The field is left with an edit: the control's text is checked and written into the member.
  [[nodiscard, gnu::warn_unused_result]] bool ValidateInput() override;
  [[nodiscard, gnu::warn_unused_result]] bool RenderPrint(PrintPanelController* panel,
                                                          int& boundCount,
                                                          int& filledCount) override;

  // With the product's XML option, a text must keep a character that can be sent once it is
  // made plain ASCII.
  [[nodiscard, gnu::warn_unused_result]] virtual bool CheckCharacters(std::string_view text);

  ITextView& TextView() const;

 protected:
  // How the kind lays its value out in a printout.
  enum class PrintLayout { kText, kPercentage, kAmount, kFactor, kNone };

  struct NoView {};
  // For the kinds: they give the controller their own view.
  explicit ITextController(NoView /*tag*/) {}

  // The kind's rule, after the common acceptance; true in the base.
  [[nodiscard, gnu::warn_unused_result]] virtual bool AcceptKind(std::string_view /*text*/) {
    return true;  // a plain text has no rule of its own
  }
  virtual PrintLayout Layout() const { return PrintLayout::kText; }

  // Puts the text the user must see into the nearest control, marked modified.
  void ShowRefusedText(std::string_view text);
  // Queues the error for this field unless another message is already waiting.
  void QueueUnlessWaiting(MessageNumber number);
};

class IMultiController : public ITextController {
 public:
  explicit IMultiController(int lineCount);
};

class IPasswdController : public ITextController {
 public:
  IPasswdController();
  // Every character passes.
  [[nodiscard, gnu::warn_unused_result]] bool CheckCharacters(std::string_view text) override;

 protected:
  explicit IPasswdController(NoView tag) : ITextController(tag) {}
  // A secret is never printed, nor counted as a printed field.
  PrintLayout Layout() const override { return PrintLayout::kNone; }
};

class IPincodeController : public IPasswdController {
 public:
  IPincodeController();

 protected:
  [[nodiscard, gnu::warn_unused_result]] bool AcceptKind(std::string_view text) override;
};

class ISoFiController : public ITextController {
 public:
  ISoFiController();

 protected:
  [[nodiscard, gnu::warn_unused_result]] bool AcceptKind(std::string_view text) override;
};

class IDateController : public ITextController {
 public:
  IDateController();
  // A date field keeps its activations to itself.
  [[nodiscard, gnu::warn_unused_result]] bool OnChildActivated(BaseController* child) override;
};

class IDayMonthController : public ITextController {
 public:
  IDayMonthController();
  [[nodiscard, gnu::warn_unused_result]] bool OnChildActivated(BaseController* child) override;
};

class INumberController : public ITextController {
 public:
  INumberController();

 protected:
  [[nodiscard, gnu::warn_unused_result]] bool AcceptKind(std::string_view text) override;
};

class INumericController : public ITextController {
 public:
  INumericController();
  // A number of decimals above 0 goes to the view.
  void SetDecimals(int decimals);
  INumericView& NumericView() const;

 protected:
  explicit INumericController(NoView tag) : ITextController(tag) {}
};

class IPercController : public INumericController {
 public:
  IPercController();

 protected:
  [[nodiscard, gnu::warn_unused_result]] bool AcceptKind(std::string_view text) override;
  PrintLayout Layout() const override { return PrintLayout::kPercentage; }
};

class IValueController : public INumericController {
 public:
  explicit IValueController(bool negativeAllowed);

 protected:
  explicit IValueController(NoView tag) : INumericController(tag) {}
  [[nodiscard, gnu::warn_unused_result]] bool AcceptKind(std::string_view text) override;
  PrintLayout Layout() const override { return PrintLayout::kAmount; }
};

class IFactorController : public IValueController {
 public:
  explicit IFactorController(bool negativeAllowed);

 protected:
  PrintLayout Layout() const override { return PrintLayout::kFactor; }
};

class IBalanceController : public IValueController {
 public:
  explicit IBalanceController(int option);

  // Tells its group it exists, then creates its view.
  void CreateView() override;
  // One step up: the group splits the total again.
  [[nodiscard, gnu::warn_unused_result]] bool Activate(Activation how) override;
  // Leaving the half: the group splits the total.
  [[nodiscard, gnu::warn_unused_result]] bool ValidateInput() override;

  // The balance group the half belongs to (null outside one).
  BalanceGroupController* Group() const;

 protected:
  [[nodiscard, gnu::warn_unused_result]] bool AcceptKind(std::string_view text) override;
};

class ValueController : public IValueController {
 public:
  explicit ValueController(bool negativeAllowed = false);

 protected:
  [[nodiscard, gnu::warn_unused_result]] bool AcceptKind(std::string_view text) override;
};
