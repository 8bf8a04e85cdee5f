#include "ui/controls/tasks/TaskControls.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/tooltip.h>

#include "core/iface/PlatformFactory.h"
#include "formengine/controllers/BaseController.h"
#include "formengine/views/AreaViews.h"
#include "formengine/views/BaseView.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/WxText.h"
#include "ui/controls/labels/LabelSupport.h"
#include "ui/keys/WxEventHandler.h"
#include "ui/look/LookAndFeel.h"
#include "ui/rules/AreaRules.h"
#include "ui/rules/LabelRules.h"
#include "ui/rules/TaskRules.h"
#include "ui/screens/MenuAreas.h"

namespace {

constexpr int kIndent = 10;         // the caption and the current task's rectangle
constexpr int kMinimumHeight = 15;  // design pixels, scaled
constexpr int kMarkInset = 4;       // the open-task sign and the done mark
constexpr int kCaptionX = 2;
constexpr int kBoldCaption = 3;

constexpr std::string_view kNavigationTitle = "Navigatie";
constexpr std::string_view kHelpTitle = "Help";
// The "Help" menu the first accessible task adds after "Navigatie" when the main window has no
// screen-reader menu bar (the application handles its commands).
constexpr int kHelpCommand = kMenuHelp;
constexpr int kAboutCommand = kMenuVersion;

// The menu items' ids: a fixed range above the library's own identifiers, so that they never
// meet a command of the program (5000 to 5022) or of the library.
constexpr int kFirstItemId = wxID_HIGHEST + 100;
constexpr int kItemIds = 2000;

// One level of the factory's busy cursor.
class Busy {
 public:
  Busy() : factory_(GetPlatformFactory()) {
    if (factory_ != nullptr) factory_->SetBusyCursor(true);
  }
  ~Busy() {
    if (factory_ != nullptr) factory_->SetBusyCursor(false);
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  AbstractPlatformFactory* factory_;
};

// The view's click notification opens the task; false for a hidden or disabled view.
bool OpenTask(BaseView* view) {
  if (view == nullptr || !view->IsShownAndEnabled()) return false;
  const Busy busy;
  return view->ConfirmQueuedMessages();
}

const wxBitmap* Picture(NamedPicture picture) {
  const wxBitmap& bitmap = GetNamedBitmap(picture);
  return bitmap.IsOk() ? &bitmap : nullptr;
}

wxColour EntryColour(int entry) { return GetColour(entry); }

// The tasks above a task's view, counted up through the parent tasks.
int TaskDepth(const BaseView* view) {
  int depth = 0;
  for (const ViewOwner* owner = view != nullptr ? view->Owner().Parent() : nullptr;
       owner != nullptr && dynamic_cast<const TaskView*>(owner->View()) != nullptr;
       owner = owner->Parent())
    ++depth;
  return depth;
}

// The task's state as its view answers it, folded away or not yet shown as well: the view puts
// the state into its control's flag only as it updates a shown entry, so the flag of a folded
// sub-task goes stale when a value on another screen unticks it. The flag stands in only for a
// control that has no task view. (The flag is no edit: the form engine's views never clear it
// as the focus leaves the entry.)
bool TaskIsDone(const WxPlatformControl& control) {
  auto* view = dynamic_cast<TaskView*>(control.GetView());
  return view != nullptr ? view->IsDone() : control.IsModified();
}

// --- the accessible tasks' registry ---------------------------------------------------------

std::vector<WxAcc_ControlTask*>& AccessibleTasks() {
  static std::vector<WxAcc_ControlTask*> tasks;
  return tasks;
}

// The next item id: counted from the start of the range again once no accessible task lives.
int NextItemId() {
  static int next = kFirstItemId;
  if (AccessibleTasks().empty()) next = kFirstItemId;
  if (next >= kFirstItemId + kItemIds) return -1;
  return next++;
}

// The list that holds the entry: the parent of its outermost entry (a sub-task stands in its main
// task's entry).
wxWindow* ListOf(wxWindow& entry) {
  wxWindow* list = entry.GetParent();
  while (list != nullptr &&
         dynamic_cast<WxControlTask*>(control_registry::ControlOf(list)) != nullptr)
    list = list->GetParent();
  return list;
}

}  // namespace

// --- WxControlTask -------------------------------------------------------------------------------

WxControlTask::WxControlTask(wxWindow* parent, const wxPoint& position, int colourCode,
                             int colourValue)
    : WxControlRow(parent, position, 0, colourCode, colourValue) {
  SetCursor(wxCursor(wxCURSOR_HAND));
  SetMinSize(wxSize(-1, ScaledSize(kMinimumHeight)));
  // The done mark follows the task's state; idle time is when it is looked at.
  SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_IDLE);
  Bind(wxEVT_PAINT, &WxControlTask::OnPaint, this);
  Bind(wxEVT_IDLE, &WxControlTask::OnIdle, this);
  Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlTask::OnColoursChanged, this);
}

void WxControlTask::SetCaptionLabel(WxControlTaskLabel* label) {
  label_ = label;
  SetNextControl(label);
  label->SetTextColourIndex(IsEnabled() ? colour::kTaskText : colour::kDisabledText);
}

wxSizer* WxControlTask::GetLayoutSizer() {
  if (sizer_ != nullptr) return sizer_;
  sizer_ = new wxBoxSizer(wxVERTICAL);
  if (label_ != nullptr) {
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->Add(kIndent, kIndent);
    line->Add(label_, 1);
    sizer_->Add(line, 0, wxEXPAND);
  }
  for (wxWindow* child : GetChildren()) {
    if (child != label_ && control_registry::ControlOf(child) != nullptr)
      sizer_->Add(child, 0, wxEXPAND);
  }
  SetSizer(sizer_);
  return sizer_;
}

// Fitting makes an entry as small as what it holds, and the list widens it again to its own width,
// which lies beyond the width limit: an entry beyond it takes every request and repaints
// (DecideTaskSize), so every entry shrank, grew and was painted again at each layout of the
// screen, a switch of the content included. The list gives the same width again.
void WxControlTask::FinishLayout() {
  wxSizer* sizer = wxPanel::GetSizer();
  if (sizer == nullptr) return;
  const wxSize least = sizer->GetMinSize();
  if (least == fittedTo_) return;
  fittedTo_ = least;
  WxControlRow::FinishLayout();
}

void WxControlTask::Enable() {
  WxPlatformControl::Enable();
  SetCursor(wxCursor(wxCURSOR_HAND));
  if (label_ != nullptr) {
    label_->SetCursor(wxCursor(wxCURSOR_HAND));
    label_->SetTextColourIndex(colour::kTaskText);
    label_->Refresh();
  }
}

void WxControlTask::Disable() {
  WxPlatformControl::Disable();
  SetCursor(wxNullCursor);
  if (label_ != nullptr) {
    label_->SetCursor(wxNullCursor);
    label_->SetTextColourIndex(colour::kDisabledText);
    label_->Refresh();
  }
}

void WxControlTask::Select() {
  if (label_ != nullptr) label_->SetTextColourIndex(colour::kSelectedTaskText);
  // Another entry was the current task until now (a main task above this sub-task among them):
  // it shows the change too.
  if (wxWindow* list = ListOf(*this)) RepaintChangedEntries(*list);
  RepaintEntry();
}

void WxControlTask::Deselect() {
  if (label_ != nullptr)
    label_->SetTextColourIndex(IsEnabled() ? colour::kTaskText : colour::kDisabledText);
  RepaintEntry();
}

bool WxControlTask::TakeFocus() {
  // The current task may have changed with the focus: the entries that show it are repainted.
  if (wxWindow* list = ListOf(*this)) RepaintChangedEntries(*list);
  if (label_ != nullptr) return label_->WxPlatformControl::SetFocus();
  return WxPlatformControl::TakeFocus();
}

std::string WxControlTask::ToolTipText() const {
  const wxToolTip* tip = GetToolTip();
  return tip != nullptr ? FromWx(tip->GetTip()) : std::string();
}

TaskView* WxControlTask::Task() const { return dynamic_cast<TaskView*>(GetView()); }

bool WxControlTask::HasSubTasks() const { return Task() != nullptr && Task()->HasSubTasks(); }
bool WxControlTask::IsCurrentTask() const { return Task() != nullptr && Task()->IsCurrentTask(); }
bool WxControlTask::IsSubTask() const { return Task() != nullptr && Task()->IsSubTask(); }

bool WxControlTask::IsTaskDone() const { return TaskIsDone(*this); }

namespace {

// The focus manager's current control, or null.
const PlatformControl* FocusedControl() {
  WxEventHandler* dispatcher = WxEventHandler::Existing();
  return dispatcher != nullptr ? dispatcher->Focus().Current() : nullptr;
}

}  // namespace

bool WxControlTask::HasFocusFrame() const {
  const PlatformControl* current = FocusedControl();
  return current != nullptr && (current == this || current == label_);
}

std::string WxControlTask::GetAccessibleName() {
  TaskNameFacts facts;
  facts.caption = GetText();
  facts.hasSubTasks = HasSubTasks();
  facts.isSubTask = IsSubTask();
  if (BaseView* view = GetView(); view != nullptr && view->Owner().NearestDataRef() != nullptr)
    facts.done = IsTaskDone();
  facts.isCurrent = IsCurrentTask();
  facts.labelHasFocus = label_ != nullptr && FocusedControl() == label_;
  return TaskAccessibleName(facts);
}

bool WxControlTask::OpenByUser() {
  if (IsBeingDeleted()) return false;
  return OpenTask(GetView());
}

void WxControlTask::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
  const wxRect current = GetRect();
  const bool allowMinusOne = (sizeFlags & wxSIZE_ALLOW_MINUS_ONE) != 0;
  const auto pick = [allowMinusOne](int asked, int now) {
    return asked == wxDefaultCoord && !allowMinusOne ? now : asked;
  };
  const TaskRect requested{pick(x, current.x), pick(y, current.y), pick(width, current.width),
                           pick(height, current.height)};
  const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
  const TaskSizeDecision decision =
      DecideTaskSize({current.x, current.y, current.width, current.height}, requested,
                     TaskWidthLimit(Look().Metrics().TaskListWidth(), scrollBar));
  if (decision.ignore) return;
  if (decision.repaint && IsShownOnScreen()) RepaintOnTopScreen(*this);
  WxControlRow::DoSetSize(decision.rect.x, decision.rect.y, decision.rect.width,
                          decision.rect.height, sizeFlags | wxSIZE_ALLOW_MINUS_ONE);
}

void WxControlTask::PaintHighlight(wxDC& dc, const wxPoint& origin) {
  if (!IsCurrentTask()) return;
  const int height = label_ != nullptr ? label_->GetSize().GetHeight() : GetSize().GetHeight();
  dc.SetPen(wxPen(EntryColour(colour::kHighlight), 1));
  dc.SetBrush(wxBrush(EntryColour(colour::kHighlight)));
  dc.DrawRectangle(origin.x + kIndent, origin.y, GetSize().GetWidth() - kIndent, height);
}

void WxControlTask::PaintMarks(wxDC& dc, const wxPoint& origin) {
  const bool current = IsCurrentTask();
  if (HasSubTasks()) {
    const wxBitmap* sign =
        Picture(current ? NamedPicture::kOpenTaskCurrent : NamedPicture::kOpenTask);
    if (sign != nullptr)
      dc.DrawBitmap(*sign, origin.x + GetSize().GetWidth() - kMarkInset - sign->GetWidth(),
                    origin.y + kMarkInset, true);
  }
  if (IsTaskDone()) {
    if (const wxBitmap* done = Picture(NamedPicture::kDone))
      dc.DrawBitmap(*done, origin.x, origin.y + kMarkInset, true);
  }
  if (HasFocusFrame()) {
    const int height = label_ != nullptr ? label_->GetSize().GetHeight() : GetSize().GetHeight();
    const wxColour text = label_ != nullptr ? label_->GetForegroundColour() : GetForegroundColour();
    dc.SetPen(wxPen(text, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(origin.x + kIndent, origin.y, GetSize().GetWidth() - kIndent, height);
  }
}

void WxControlTask::OnPaint(wxPaintEvent& /*event*/) {
  wxPaintDC dc(this);
  Draw(dc);
  paintedDone_ = IsTaskDone();
  paintedCurrent_ = IsCurrentTask();
  paintedFocusFrame_ = HasFocusFrame();
}

void WxControlTask::RepaintChangedEntries(wxWindow& list) {
  for (wxWindow* child : list.GetChildren()) {
    auto* entry = dynamic_cast<WxControlTask*>(control_registry::ControlOf(child));
    if (entry == nullptr || !entry->IsShown()) continue;
    if (entry->paintedCurrent_ != entry->IsCurrentTask() ||
        entry->paintedFocusFrame_ != entry->HasFocusFrame())
      entry->RepaintEntry();
    RepaintChangedEntries(*entry);  // the sub-tasks it holds
  }
}

void WxControlTask::Draw(wxDC& dc) {
  PaintHighlight(dc, wxPoint(0, 0));
  PaintMarks(dc, wxPoint(0, 0));
}

void WxControlTask::OnIdle(wxIdleEvent& event) {
  event.Skip();
  // What a screen reader reads of the entry and its caption follows the mark, the current task
  // and the focus, also for the entries the focus only passed, and for the sub-tasks folded away
  // with their main task: the bus still reads those, and they went out of sight while current.
  if (std::string name = GetAccessibleName(); name != namedAs_) {
    namedAs_ = std::move(name);
    UpdateAccessible();
    if (label_ != nullptr) label_->UpdateAccessible();
  }
  if (!IsShown()) return;
  const bool done = IsTaskDone();
  if (done == paintedDone_) return;
  paintedDone_ = done;
  // The mark's area: from 4 pixels below the top, as wide as the mark.
  const wxBitmap* mark = Picture(NamedPicture::kDone);
  const int width = mark != nullptr ? mark->GetWidth() : kIndent + kCaptionX;
  RefreshRect(wxRect(0, kMarkInset, width, GetSize().GetHeight()));
  if (label_ != nullptr) label_->Refresh();
}

void WxControlTask::RepaintEntry() {
  Refresh();
  if (label_ != nullptr) label_->Refresh();
}

void WxControlTask::OnColoursChanged(wxSysColourChangedEvent& event) {
  RepaintEntry();
  event.Skip();  // the row takes its colours again
}

// --- WxControlSeparator --------------------------------------------------------------------------

WxControlSeparator::WxControlSeparator(wxWindow* parent, const wxPoint& position, int colourCode,
                                       int colourValue)
    : WxControlTask(parent, position, colourCode, colourValue) {
  const wxBitmap& line = GetNamedBitmap(NamedPicture::kMenuLine);
  const wxSize size = line.IsOk() ? line.GetSize() : wxSize(3, 2);
  SetCursor(wxNullCursor);
  SetMinSize(wxSize(size.GetWidth(), size.GetHeight()));
  SetSize(size);
}

void WxControlSeparator::Draw(wxDC& dc) {
  const wxBitmap* line = Picture(NamedPicture::kMenuLine);
  if (line == nullptr) return;
  // Each dash one pixel further than the picture is wide.
  for (int x = 0; x < GetSize().GetWidth(); x += line->GetWidth() + 1)
    dc.DrawBitmap(*line, x, 0, true);
}

// --- WxControlTaskLabel --------------------------------------------------------------------------

WxControlTaskLabel::WxControlTaskLabel(WxControlTask& task, int labelKind)
    : ClassStyledWindow<wxWindow>(&task, wxID_ANY, wxPoint(0, 0), wxDefaultSize,
                                  wxWANTS_CHARS | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      WxPlatformControl(this, true),
      kind_(labelKind) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetCursor(wxCursor(wxCURSOR_HAND));
  ApplyFont();
  Bind(wxEVT_PAINT, &WxControlTaskLabel::OnPaint, this);
  // Other colours (high contrast): the caption takes its colour again.
  Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
    SetTextColourIndex(TextColourIndex());
    Refresh();
    event.Skip();
  });
  // A new scale: the caption takes its font again.
  Bind(EVT_LAYOUT_CHANGED, [this](wxCommandEvent& event) {
    ApplyFont();
    Refresh();
    event.Skip();
  });
}

WxControlTask* WxControlTaskLabel::Task() const {
  return dynamic_cast<WxControlTask*>(control_registry::ControlOf(GetParent()));
}

void WxControlTaskLabel::ApplyFont() {
  // Measured and drawn by wx alone.
  const wxFont& font = kind_ == kBoldCaption ? GetBoldFont() : GetStandardFont();
  if (font.IsOk()) wxWindowBase::SetFont(font);
  InvalidateBestSize();
}

void WxControlTaskLabel::SetText(std::string_view text) {
  std::string shown = MakeDisplayString(text);
  if (shown == caption_) return;
  caption_ = std::move(shown);
  wxWindow::SetLabel(ToWx(caption_));
  InvalidateBestSize();
  Refresh();
  if (IsShown()) UpdateAccessible();
}

// The room a caption has in its entry: once its entry's line placed it, the width it was given;
// before that, the entry's widest, less the indent before the caption. The caption is wrapped and
// painted at the same width, so it takes the lines it shows and leaves no empty one.
int WxControlTaskLabel::CaptionRoom() const {
  if (givenRoom_ > 0) return givenRoom_;
  const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
  return TaskWidthLimit(Look().Metrics().TaskListWidth(), scrollBar) - kIndent - kCaptionX;
}

int WxControlTaskLabel::LinesAt(int width) const {
  const std::string shown = ShownCaption(width);
  return static_cast<int>(std::count(shown.begin(), shown.end(), '\n')) + 1;
}

// The width is known as the line places the caption (the toolkit reports the new size only
// later). Only a width that wraps the caption on other lines than its height was measured at
// asks the screen to be laid out again: any other width leaves the list as it is.
void WxControlTaskLabel::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
  ClassStyledWindow<wxWindow>::DoSetSize(x, y, width, height, sizeFlags);
  const int given = GetClientSize().GetWidth() - kCaptionX;
  if (given <= 0 || given == givenRoom_) return;
  givenRoom_ = given;
  if (caption_.empty() || measuredRoom_ <= 0 || given == measuredRoom_) return;
  if (LinesAt(given) == LinesAt(measuredRoom_)) return;
  InvalidateBestSize();
  CallAfter([this] { RelayoutScreen(); });
}

// A caption wider than its entry wraps onto further lines, as a label does; only a word wider
// than a whole line is cut with "..." when painted.
std::string WxControlTaskLabel::ShownCaption(int width) const {
  return WrapLabelText(caption_, width, MeasureIn(*this)).text;
}

wxSize WxControlTaskLabel::DoGetBestSize() const {
  if (caption_.empty()) return wxSize(kCaptionX, GetCharHeight());
  int width = 0;
  int height = 0;
  measuredRoom_ = CaptionRoom();
  for (const wxString& line : wxSplit(ToWx(ShownCaption(measuredRoom_)), '\n', '\0')) {
    const wxSize extent = GetTextExtent(line.empty() ? wxString("M") : line);
    width = std::max(width, line.empty() ? 0 : extent.GetWidth());
    height += extent.GetHeight();
  }
  return wxSize(kCaptionX + width, height);
}

void WxControlTaskLabel::OnPaint(wxPaintEvent& /*event*/) {
  wxPaintDC dc(this);
  WxControlTask* task = Task();
  const wxColour background =
      task != nullptr ? task->GetBackgroundColour() : GetParent()->GetBackgroundColour();
  dc.SetBackground(wxBrush(background));
  dc.Clear();
  // The entry's drawing lies under and over the caption: drawn here in the entry's coordinates.
  const wxPoint origin = -GetPosition();
  if (task != nullptr) task->PaintHighlight(dc, origin);
  dc.SetFont(GetFont());
  dc.SetTextForeground(GetForegroundColour());
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  const int width = GetClientSize().GetWidth() - kCaptionX;
  if (painted_.caption != caption_ || painted_.width != width || painted_.font != GetFont()) {
    painted_.shown = ShortenLines(ShownCaption(width), width, [&dc](std::string_view line) {
      return dc.GetTextExtent(ToWx(line)).GetWidth();
    });
    painted_.caption = caption_;
    painted_.width = width;
    painted_.font = GetFont();
  }
  dc.DrawText(ToWx(painted_.shown), kCaptionX, 0);
  if (task != nullptr) task->PaintMarks(dc, origin);
}

void WxControlTaskLabel::SetFocusState(bool /*focused*/) {
  Refresh();
  if (WxControlTask* task = Task()) task->Refresh();
}

bool WxControlTaskLabel::AcceptsControlFocus() {
  WxControlTask* task = Task();
  return task != nullptr && task->OpenByUser();
}

void WxControlTaskLabel::OnChar(wxKeyEvent& event) {
  WxControlTask* task = Task();
  BaseView* view = GetView();
  if (task == nullptr || task->IsBeingDeleted() || view == nullptr) {
    event.Skip();
    return;
  }
  switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_SPACE:
      if (!task->OpenByUser()) event.Skip();
      return;
    case WXK_UP:
    case WXK_NUMPAD_UP: {
      // Before the first entry lies the list's own panel, which shows no focus and has no name:
      // the first entry keeps the focus.
      if (!HasEntryBefore()) return;
      [[maybe_unused]] const bool moved = view->MoveFocus(true);
      return;
    }
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: {
      [[maybe_unused]] const bool moved = view->MoveFocus(false);
      return;
    }
    default:
      event.Skip();
      return;
  }
}

bool WxControlTaskLabel::HasEntryBefore() const {
  BaseView* view = GetView();
  BaseController* task = view != nullptr ? view->Controller() : nullptr;
  // The same walk as the focus takes backward.
  BaseController* before =
      task != nullptr ? task->PreviousInTree(nullptr, IsFocusStop, nullptr) : nullptr;
  return before != nullptr && dynamic_cast<TaskView*>(before->OwnOrNearestView()) != nullptr;
}

std::string WxControlTaskLabel::GetAccessibleName() {
  WxControlTask* task = Task();
  return task != nullptr ? task->GetAccessibleName() : caption_;
}

// --- the "Navigatie" menu ------------------------------------------------------------------------

wxMenu* NavigationMenu(wxFrame* mainWindow) {
  if (mainWindow == nullptr) return nullptr;
  wxMenuBar* bar = mainWindow->GetMenuBar();
  if (bar != nullptr) {
    const int index = bar->FindMenu(ToWx(kNavigationTitle));
    if (index != wxNOT_FOUND) return bar->GetMenu(static_cast<std::size_t>(index));
  }
  auto* navigation = new wxMenu();
  // A command of the menu opens its task; opening the menu shows the tasks' done marks.
  navigation->Bind(wxEVT_MENU, [](wxCommandEvent& event) {
    if (!WxAcc_ControlTask::ActivateItem(event.GetId())) event.Skip();
  });
  navigation->Bind(wxEVT_MENU_OPEN, [](wxMenuEvent& event) {
    event.Skip();
    for (WxAcc_ControlTask* task : AccessibleTasks()) task->SyncCheckMark();
  });
  // The screen-reader menu bar adds it with its own "Help" menu after it.
  if (auto* accessible = dynamic_cast<WxAcc_ControlMenu*>(bar)) {
    accessible->AppendTaskMenus(navigation);
    return navigation;
  }
  if (bar == nullptr) {
    bar = new wxMenuBar();
    mainWindow->SetMenuBar(bar);
  }
  bar->Append(navigation, ToWx(kNavigationTitle));
  auto* help = new wxMenu();
  help->Append(kHelpCommand, ToWx("Help"));
  help->Append(kAboutCommand, ToWx("Versie informatie"));
  bar->Append(help, ToWx(kHelpTitle));
  return navigation;
}

// --- WxAcc_ControlTask ---------------------------------------------------------------------------

int WxAcc_ControlTask::FirstItemId() { return kFirstItemId; }
int WxAcc_ControlTask::LastItemId() { return kFirstItemId + kItemIds - 1; }

WxAcc_ControlTask::WxAcc_ControlTask(wxFrame* mainWindow)
    : WxPlatformControl(nullptr, false), menu_(NavigationMenu(mainWindow)), id_(NextItemId()) {
  AccessibleTasks().push_back(this);
}

WxAcc_ControlTask::~WxAcc_ControlTask() { Unlist(); }

void WxAcc_ControlTask::Unlist() {
  if (inMenu_ && menu_ && menu_->FindItem(id_) != nullptr) menu_->Destroy(id_);
  inMenu_ = false;
  std::vector<WxAcc_ControlTask*>& tasks = AccessibleTasks();
  tasks.erase(std::remove(tasks.begin(), tasks.end(), this), tasks.end());
}

void WxAcc_ControlTask::EndControl() {
  Unlist();
  WxPlatformControl::EndControl();
}

void WxAcc_ControlTask::SetText(std::string_view caption) {
  auto* task = dynamic_cast<TaskView*>(GetView());
  const bool subTask = task != nullptr && task->IsSubTask();
  label_ = NavigationLabel(MakeDisplayString(caption), subTask, TaskDepth(GetView()));
  if (inMenu_ && menu_) menu_->SetLabel(id_, ToWx(label_));
}

void WxAcc_ControlTask::InsertItem(std::size_t position) {
  menu_->InsertCheckItem(position, id_, ToWx(label_));
}

void WxAcc_ControlTask::Show() {
  if (inMenu_ || !menu_ || id_ < 0) return;
  if (label_.empty() && dynamic_cast<WxAcc_ControlSeparator*>(this) == nullptr) return;
  std::vector<int> ids;
  for (const wxMenuItem* item : menu_->GetMenuItems()) ids.push_back(item->GetId());
  InsertItem(MenuInsertPosition(ids, id_));
  inMenu_ = true;
  if (wxMenuItem* item = menu_->FindItem(id_)) item->Enable(enabled_);
  SyncCheckMark();
}

bool WxAcc_ControlTask::SetModified(bool modified) {
  const bool was = WxPlatformControl::SetModified(modified);
  SyncCheckMark();
  return was;
}

void WxAcc_ControlTask::SyncCheckMark() {
  if (!inMenu_ || !menu_) return;
  wxMenuItem* item = menu_->FindItem(id_);
  const bool done = TaskIsDone(*this);
  if (item != nullptr && item->IsCheckable() && item->IsChecked() != done) item->Check(done);
}

void WxAcc_ControlTask::Hide() {
  if (!inMenu_) return;
  if (menu_ && menu_->FindItem(id_) != nullptr) menu_->Destroy(id_);
  inMenu_ = false;
}

void WxAcc_ControlTask::Enable() {
  enabled_ = true;
  if (inMenu_ && menu_) menu_->Enable(id_, true);
}

void WxAcc_ControlTask::Disable() {
  enabled_ = false;
  if (inMenu_ && menu_) menu_->Enable(id_, false);
}

bool WxAcc_ControlTask::AcceptsControlFocus() { return OpenTask(GetView()); }

bool WxAcc_ControlTask::ActivateItem(int id) {
  for (WxAcc_ControlTask* task : AccessibleTasks()) {
    if (task->id_ == id) {
      // A task that did not open said why through its messages.
      [[maybe_unused]] const bool opened = task->AcceptsControlFocus();
      return true;
    }
  }
  return false;
}

void WxAcc_ControlSeparator::InsertItem(std::size_t position) {
  Menu()->Insert(position,
                 new wxMenuItem(Menu(), ItemId(), wxEmptyString, wxEmptyString, wxITEM_SEPARATOR));
}
