#include "ui/dialogs/MessageDialog.h"

#include <memory>
#include <utility>

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/msgdlg.h>  // before the generic dialog, which builds on its base

#include <wx/generic/msgdlgg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "core/iface/PlatformFactory.h"
#include "core/iface/PlatformServices.h"
#include "ui/controls/WxText.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/rules/MessageRules.h"
#include "ui/screens/ModalSupport.h"
#include "ui/screens/WindowRects.h"
#include "ui/screens/WxControlScreen.h"

namespace {

// Busy levels a dialog ends at most while it runs.
constexpr int kMaxBusyLevels = 11;

bool& ShowingFlag() {
  static bool showing = false;
  return showing;
}

// Set once the program ends without asking.
bool& EndingFlag() {
  static bool ending = false;
  return ending;
}

int IdOf(MessageButton button) {
  switch (button) {
    case MessageButton::kOk:
      return wxID_OK;
    case MessageButton::kYes:
      return wxID_YES;
    case MessageButton::kNo:
      return wxID_NO;
    case MessageButton::kCancel:
      return wxID_CANCEL;
  }
  return wxID_OK;
}

long IconStyle(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kInformation:
      return wxICON_INFORMATION;
    case MessageIcon::kWarning:
      return wxICON_WARNING;
    case MessageIcon::kError:
      return wxICON_ERROR;
    case MessageIcon::kNone:
      break;
  }
  return wxICON_NONE;
}

long LibraryStyle(const MessageStyle& style) {
  long flags = IconStyle(style.icon) | wxCENTRE;
  for (const MessageButton button : style.buttons) {
    switch (button) {
      case MessageButton::kOk:
        flags |= wxOK;
        break;
      case MessageButton::kYes:
      case MessageButton::kNo:
        flags |= wxYES_NO;
        break;
      case MessageButton::kCancel:
        flags |= wxCANCEL;
        break;
    }
  }
  if (style.preselected == MessageButton::kNo) flags |= wxNO_DEFAULT;
  if (style.preselected == MessageButton::kCancel) flags |= wxCANCEL_DEFAULT;
  return flags;
}

// The text as the dialog shows it: line ends of any kind become one line break.
std::string DisplayText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') continue;
      shown += '\n';
      continue;
    }
    shown += text[i];
  }
  return shown;
}

int AnswerOfId(int id, int previous) {
  switch (id) {
    case wxID_OK:
      return AnswerOfButton(MessageButton::kOk);
    case wxID_YES:
      return AnswerOfButton(MessageButton::kYes);
    case wxID_NO:
      return AnswerOfButton(MessageButton::kNo);
    case wxID_CANCEL:
      return AnswerOfButton(MessageButton::kCancel);
    default:
      return previous;
  }
}

wxString DutchLabel(MessageButton button) { return ToWx(MessageButtonLabel(button)); }

// The library's dialog built from the program's own widgets (the native one ignores the escape
// setting): the preselected button has the focus, and Escape neither closes it nor answers
// anything -- a message is answered with one of its buttons.
class MessageDialogWindow final : public wxGenericMessageDialog {
 public:
  MessageDialogWindow(wxWindow* parent, const wxString& text, const wxString& title,
                      const MessageStyle& style)
      : wxGenericMessageDialog(parent, text, title, LibraryStyle(style)), style_(style) {
    keeper_.Note(*this, parent);
    [[maybe_unused]] const bool labelled =
        SetYesNoCancelLabels(DutchLabel(MessageButton::kYes), DutchLabel(MessageButton::kNo),
                             DutchLabel(MessageButton::kCancel)) &&
        SetOKLabel(DutchLabel(MessageButton::kOk));
    Bind(wxEVT_INIT_DIALOG, &MessageDialogWindow::OnInitDialog, this);
    Bind(wxEVT_CLOSE_WINDOW, &MessageDialogWindow::OnClose, this);
  }

  // The button a dialog ended without asking answers with: one that never commits.
  int EndingId() const { return IdOf(style_.escape); }

  // Where the keyboard goes as the dialog is answered (it took it as it opened).
  [[nodiscard]] const KeyboardKeeper& KeyboardBack() const { return back_; }

  void EndModal(int answer) override {
    back_ = keeper_.Closing(*this);
    wxGenericMessageDialog::EndModal(answer);
  }

 private:
  // The library makes the window when the dialog is shown: named and keyed then.
  void OnInitDialog(wxInitDialogEvent& event) {
    event.Skip();
    SetName(kMessageDialogName);
    SetEscapeId(wxID_NONE);
    // The archive's labels match the library's stock ones: shown as they are, not as GTK's.
    for (const MessageButton button : style_.buttons) {
      if (auto* shown = dynamic_cast<wxButton*>(FindWindow(IdOf(button)))) KeepOwnLabel(*shown);
    }
    WrapLongLines();
    Layout();
    if (auto* button = dynamic_cast<wxButton*>(FindWindow(IdOf(style_.preselected)))) {
      button->SetDefault();
      button->SetFocus();
    }
  }

  // A line longer than five eighths of the display's width wraps there, as a desktop's boxes
  // do: a long question stays well inside the display with the frame a window manager adds,
  // also on a small display. The toolkit wraps it as it draws it: the text itself, as a screen
  // reader reads it, stays as it is.
  void WrapLongLines() {
    const int widest = DisplayWorkArea(GetParent() != nullptr ? *GetParent() : *this).width *
                       kWidestLine.first / kWidestLine.second;
    bool wrapped = false;
    for (wxWindow* child : GetChildren()) {
      auto* text = dynamic_cast<wxStaticText*>(child);
      if (text == nullptr || text->GetBestSize().GetWidth() <= widest ||
          !GTK_IS_LABEL(text->GetHandle()))
        continue;
      text->SetMinSize(WrappedSize(*GTK_LABEL(text->GetHandle()), widest));
      wrapped = true;
    }
    if (!wrapped || GetSizer() == nullptr) return;
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH | wxCENTER_FRAME);  // where the library placed it at its wider size
  }
  // The size of the label's text wrapped at word ends within `width` pixels.
  static wxSize WrappedSize(GtkLabel& label, int width) {
    gtk_label_set_line_wrap(&label, TRUE);
    gtk_label_set_line_wrap_mode(&label, PANGO_WRAP_WORD);
    PangoLayout* layout = pango_layout_copy(gtk_label_get_layout(&label));
    pango_layout_set_width(layout, width * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    int wrappedWidth = 0;
    int wrappedHeight = 0;
    pango_layout_get_pixel_size(layout, &wrappedWidth, &wrappedHeight);
    g_object_unref(layout);
    return {wrappedWidth, wrappedHeight};
  }
  static constexpr std::pair<int, int> kWidestLine{5, 8};

  // The desktop's close box answers as before: with the button that never commits (without
  // an escape button the library would answer Cancel, also to a question without one).
  void OnClose(wxCloseEvent& event) {
    if (!IsModal()) {
      event.Skip();
      return;
    }
    EndModal(EndingId());
  }

  MessageStyle style_;
  KeyboardKeeper keeper_;
  KeyboardKeeper back_;
};

// The dialog running now, if any.
wxWeakRef<MessageDialogWindow>& RunningDialog() {
  static wxWeakRef<MessageDialogWindow> running;
  return running;
}

// Ends the busy cursor's levels for the span of a dialog and begins them again afterwards.
class BusyLevelsEnded {
 public:
  BusyLevelsEnded() {
    while (wxIsBusy() && ended_ < kMaxBusyLevels) {
      wxEndBusyCursor();
      ++ended_;
    }
  }
  ~BusyLevelsEnded() {
    for (int i = 0; i < ended_; ++i) wxBeginBusyCursor();
  }
  BusyLevelsEnded(const BusyLevelsEnded&) = delete;
  BusyLevelsEnded& operator=(const BusyLevelsEnded&) = delete;

 private:
  int ended_ = 0;
};

// A message held while the mouse button is down, shown on its release.
class HeldDialog final : public HeldMessage {
 public:
  explicit HeldDialog(MessageContent content) : content_(std::move(content)) {}
  MessageKind Kind() const override { return static_cast<MessageKind>(content_.kind); }
  void Show() override { [[maybe_unused]] const int answer = RunMessageDialog(content_, 1); }

 private:
  MessageContent content_;
};

}  // namespace

int RunMessageDialog(const MessageContent& message, int previous) {
  if (ShowingFlag()) return previous;
  const MessageStyle style = StyleOfMessage(message.kind, message.buttonSet);
  if (EndingFlag()) return AnswerOfButton(style.escape);
  const std::string title =
      message.title.empty() ? std::string(DefaultMessageTitle(message.kind)) : message.title;
  if (PlatformControl* splash = CurrentSplashControl()) splash->Destroy();
  const wxString text = ToWx(DisplayText(message.text));
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  wxWindow* parent = top != nullptr ? top->GetWindow() : nullptr;
  ShowingFlag() = true;
  int answer = previous;
  {
    const BusyLevelsEnded busy;
    const ScopedHelpTopicOverride help(message.helpTopic > 0 ? message.helpTopic
                                                             : HelpTopicOverride());
    // Owned by its parent's window as well: a parent that goes meanwhile takes it along.
    wxWeakRef<MessageDialogWindow> dialog(
        new MessageDialogWindow(parent, text, ToWx(title), style));
    RunningDialog() = dialog;
    answer = AnswerOfId(dialog->ShowModal(), previous);
    RunningDialog() = nullptr;
    // Nothing else gives the keyboard back: a question's own view takes it again, the send's
    // failure has none.
    const KeyboardKeeper back = dialog ? dialog->KeyboardBack() : KeyboardKeeper();
    if (dialog) dialog->Destroy();
    back.GiveBack();
  }
  ShowingFlag() = false;
  return answer;
}

void EndMessageDialogs() {
  EndingFlag() = true;
  if (MessageDialogWindow* running = RunningDialog(); running != nullptr && running->IsModal())
    running->EndModal(running->EndingId());
}

void AllowMessageDialogs() { EndingFlag() = false; }

WxControlMessage::WxControlMessage(AbstractPlatformFactory& factory, MessageContent content)
    : WxPlatformControl(nullptr, false), factory_(factory), content_(std::move(content)) {}

bool WxControlMessage::Showing() { return ShowingFlag(); }

void WxControlMessage::Show() {
  if (Showing()) return;
  const MessageKind kind = static_cast<MessageKind>(content_.kind);
  const ButtonSet buttons = static_cast<ButtonSet>(content_.buttonSet);
  if (WxEventHandler* dispatcher = WxEventHandler::Existing();
      dispatcher != nullptr && dispatcher->Deferral().ShouldHold(kind, buttons)) {
    dispatcher->Deferral().Hold(std::make_unique<HeldDialog>(content_),
                                dispatcher->Focus().Current());
    answer_ = AnswerOfButton(MessageButton::kOk);
    Finish();
    return;
  }
  answer_ = RunMessageDialog(content_, answer_);
  Finish();
}

void WxControlMessage::Finish() {
  factory_.SetKeyModifierFlags(0);
  factory_.SetStatusCode(answer_);
}
