#pragma once
// The texts of a screen and the filling instructions.
//   LabelController        a text: a title inside a row, a "rubriek", a plain label or a "titel"
//                          (LabelView); a word between two '~' is its hotspot's link
//     HotspotController    a clickable spot inside its label's text: a target number and a link
//                          text (HotspotView, no control of its own)
//   InstructionController  the filling instruction of an element: opens its explanation (from
//                          the explanations archive) in the main screen's note (InstructionView)
//
// In screen-reader mode labels show their accessible texts, and a label that only repeats what
// the labelled fields of its row already say is hidden.
#include <optional>
#include <string>
#include <string_view>

#include "formengine/controllers/BaseController.h"
#include "formengine/controllers/ScriptAttributes.h"
#include "formengine/views/LabelViews.h"

class LabelController : public BaseController, public TextWidthAttribute {
 public:
  // `namedText`: the number of the label's named-text definition (screen-reader mode; 0: none).
  explicit LabelController(LabelKind kind, int namedText = 0);

  // A child added to a label whose text holds two '~' takes the word between them as its text;
  // the label keeps its text without the two '~'.
  BaseController* AddChild(std::unique_ptr<BaseController> child, bool append) override;
  // The accessible text; in screen-reader mode the label also shows it.
  void SetLabelText(std::string_view text) override;
  // The width in columns the text wraps at (0: none).
  void SetTextWidth(int width) override;
  // After the base update: in screen-reader mode a label that only repeats its row's field
  // labels hides; a shown label with text names its row when the row has no label yet.
  [[nodiscard, gnu::warn_unused_result]] bool UpdateState(bool& hasData,
                                                          BaseController** rowLabel) override;
  [[nodiscard, gnu::warn_unused_result]] bool RenderPrint(PrintPanelController* panel,
                                                          int& boundCount,
                                                          int& filledCount) override;

  // 1: the text ends at its column (right-aligned); 0: it starts there.
  void SetAlignment(int alignment);
  LabelKind Kind() const { return kind_; }
  int NamedText() const { return namedText_; }
  LabelView& Label() const;

 private:
  // Whether screen-reader mode hides this label (it has no accessible text of its own).
  [[nodiscard]] bool RedundantForScreenReader();

  LabelKind kind_;
  int namedText_;
};

class HotspotController : public BaseController {
 public:
  // The link text's "@@" placeholders are filled at once.
  HotspotController(int target, std::string_view text);
};

class InstructionController : public BaseController, public InstructionOwner {
 public:
  static constexpr int kMaxNumber = 99;

  // The element the instruction explains; it is told when the instruction goes.
  explicit InstructionController(BaseController& element);
  ~InstructionController() override;

  // The instruction stands where its container puts it.
  void SetColumn(int /*column*/) override {}
  // Shows the view (its element decides whether it can be seen); answers no, as an instruction
  // neither names a row nor counts as shown content.
  [[nodiscard, gnu::warn_unused_result]] bool UpdateState(bool& hasData,
                                                          BaseController** rowLabel) override;
  // Opens (or closes) the explanation in the main screen's note; the focus goes back to the
  // element. Nothing without a note.
  [[nodiscard, gnu::warn_unused_result]] bool Activate(Activation how) override;

  void SetExplanationId(std::string_view identifier) { explanationId_ = std::string(identifier); }
  // Numbers 0 to 99. With an identifier already set, the identifier gains ".iNN".
  void SetNumber(int number);
  // The identifier: the one set, else the content screen's name with ".iNN" (computed once);
  // nothing without either.
  std::optional<std::string> ExplanationId() override;
  int Number() const { return number_; }
  BaseController& Element() const override { return element_; }

 private:
  BaseController& element_;
  std::optional<std::string> explanationId_;
  int number_ = 0;
};

// The explanation and its help topic: a last "[tNNNN]" names the topic and is cut from the text.
struct Explanation {
  std::string text;
  std::optional<int> helpTopic;
};
Explanation SplitHelpTopic(std::string_view text);

// "%s.i%02d": the explanation identifier of an instruction number under a name.
std::string NumberedExplanationId(std::string_view name, int number);
