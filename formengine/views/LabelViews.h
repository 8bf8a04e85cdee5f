#pragma once
// The views of the texts and instructions (LabelControllers.h).
//   LabelView         a text with its wrap width and alignment; takes the focus only in
//                     screen-reader mode
//     HotspotView     a clickable spot that lives in its label's text: no control of its own,
//                     a target number and a link text
//   InstructionView   the instruction's button; its text is the explanation from the archive
//                     (InstructionOwner)
#include <optional>
#include <string>
#include <string_view>

#include "formengine/views/BaseView.h"

// The kinds of label (the numbers are the scripts' and the platform's).
enum class LabelKind : int { kRowTitle = 0, kSection = 1, kPlain = 2, kTitle = 3 };

// What an instruction's view asks of its controller (InstructionController).
class InstructionOwner {
 public:
  virtual ~InstructionOwner() = default;
  // The element the instruction explains.
  virtual ViewOwner& Element() const = 0;
  // The identifier of the explanation; nothing without one.
  virtual std::optional<std::string> ExplanationId() = 0;
};

class LabelView : public BaseViewText {
 public:
  // `kind`: the label kind the platform draws it as (LabelKind).
  LabelView(ViewOwner& owner, int kind);

  void CreateControl() override;
  // Outside screen-reader mode a label never takes the focus.
  [[nodiscard]] bool IsFocusable() override;

  void SetTextWidth(int width) { textWidth_ = width; }
  int TextWidth() const { return textWidth_; }
  void SetRightAlign(int rightAlign) { rightAlign_ = rightAlign; }
  int RightAlign() const { return rightAlign_; }

 private:
  int kind_;
  int textWidth_ = 0;
  int rightAlign_ = 0;
};

class HotspotView : public LabelView {
 public:
  static constexpr std::size_t kMaxLinkText = 511;

  // The link text's "@@" placeholders are filled at once.
  HotspotView(ViewOwner& owner, int target, std::string_view text);

  // The factory makes no control: the hotspot lives in its label's text.
  void CreateControl() override;
  std::optional<int> TargetId() const override { return target_; }
  std::string Text() override { return linkText_; }
  // A new link text (its placeholders filled); an empty text leaves the old one.
  void SetText(std::string_view text) override;

 private:
  int target_;
  std::string linkText_;
};

class InstructionView : public BaseViewText {
 public:
  // The explanation shown when the archive has none for the identifier.
  static constexpr std::string_view kMissingExplanation = "Toelichting (%s) bestaat niet!";

  // `instruction`: the instruction's controller, the view's owner.
  template <class Instruction>
  explicit InstructionView(Instruction& instruction)
      : BaseViewText(instruction), instruction_(instruction) {}

  void CreateControl() override;
  // The button shows a picture; the explanation goes to the note.
  void UpdateControl() override {}
  // Shown only beside a shown element, and hidden again while its visibility binding is false.
  void Show() override;
  // The explanation of the instruction's identifier, or the missing-explanation text; without an
  // identifier the text stays as it was.
  std::string Text() override;
  [[nodiscard, gnu::warn_unused_result]] bool ConfirmQueuedMessages() override;

 private:
  InstructionOwner& instruction_;
};
