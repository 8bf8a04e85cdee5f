// The focus ring: moving the focus, the force and accepts rules, remembered controls.
#include "ui/rules/FocusRing.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/iface/PlatformControl.h"

namespace {

// A control that is only a name: the ring never calls it.
class NamedControl : public PlatformControl {
 public:
  // Holds only the name that FakeWindows::Name reads back; every override is an empty stub, so any
  // effect the tests see comes from FakeWindows, not from the control.
  explicit NamedControl(std::string name) : name(std::move(name)) {}
  void Destroy() override {}
  void SetView(BaseView*) override {}
  void Show() override {}
  void Hide() override {}
  void Enable() override {}
  void Disable() override {}
  void SetText(std::string_view) override {}
  std::string GetText() const override { return {}; }
  bool IsModified() const override { return false; }
  bool SetModified(bool) override { return false; }
  bool Validate() override { return true; }
  void Select() override {}
  bool SetFocus() override { return true; }
  bool IsVisibleInView() const override { return true; }
  void Deselect() override {}
  void SetBackground(int, int) override {}
  bool PrintDirect() override { return true; }
  void RelayoutScreen() override {}
  bool GetValueDisplayFlag() const override { return false; }
  // FakeWindows::Name reaches this field through a static_cast, so every control handed to the
  // ring in these tests must be a NamedControl.
  std::string name;
};

// Windows as the ring sees them; every call is logged by control name.
class FakeWindows : public FocusPlatform {
 public:
  // The switches of one control, all true by default, so a control the test never set up is alive,
  // can hold the focus and takes the native focus.
  struct Window {
    bool alive = true;
    bool canHold = true;
    bool takesNativeFocus = true;
  };

  bool IsAlive(PlatformControl& control) override { return At(control).alive; }
  bool CanHoldFocus(PlatformControl& control) override { return At(control).canHold; }
  // Logs before it answers, so a refusal still shows as "native x" in the log, followed by
  // whatever the ring does instead.
  bool GiveNativeFocus(PlatformControl& control) override {
    log.push_back("native " + Name(control));
    return At(control).takesNativeFocus;
  }
  // Only logs the call; no focus is moved.
  void FocusNextSibling(PlatformControl& control) override {
    log.push_back("sibling of " + Name(control));
  }
  void SetFocusState(PlatformControl& control, bool focused) override {
    log.push_back((focused ? "gained " : "lost ") + Name(control));
  }

  // Uses std::map::operator[], so the first lookup of a control inserts a default Window for it;
  // tests set a switch through At before the ring asks.
  Window& At(PlatformControl& control) { return windows[&control]; }
  // Valid only for NamedControl objects, since the cast is unchecked.
  static std::string Name(PlatformControl& control) {
    return static_cast<NamedControl&>(control).name;
  }

  // Keyed by the control's address, so two controls with the same name still have separate
  // switches.
  std::map<PlatformControl*, Window> windows;
  std::vector<std::string> log;
};

// windows is declared before ring, so it is built before the ring that is given it; a, b and c are
// plain controls whose switches start as the defaults of Window.
class FocusRingTest : public ::testing::Test {
 protected:
  FakeWindows windows;
  FocusRing ring{windows};
  NamedControl a{"a"}, b{"b"}, c{"c"};
};

using Log = std::vector<std::string>;

// A first focus logs "native" then "gained"; a move from a to b logs "lost a" before b is asked
// for the native focus.
TEST_F(FocusRingTest, MovingTheFocusTellsBothControls) {
  ASSERT_TRUE(ring.SetFocus(&a, false));
  EXPECT_EQ(windows.log, (Log{"native a", "gained a"}));
  windows.log.clear();
  ASSERT_TRUE(ring.SetFocus(&b, false));
  EXPECT_EQ(windows.log, (Log{"lost a", "native b", "gained b"}));
  EXPECT_EQ(ring.Current(), &b);
  EXPECT_TRUE(ring.CurrentAccepts());
}

// A second SetFocus on the current control that took the focus logs nothing; force gives the
// native focus again but leaves gained and lost unsent.
TEST_F(FocusRingTest, CurrentAcceptedControlIsLeftAloneWithoutForce) {
  ASSERT_TRUE(ring.SetFocus(&a, false));
  windows.log.clear();
  ASSERT_TRUE(ring.SetFocus(&a, false));
  EXPECT_TRUE(windows.log.empty());
  // With force the native focus is given again, but nobody is told of a change.
  ASSERT_TRUE(ring.SetFocus(&a, true));
  EXPECT_EQ(windows.log, (Log{"native a"}));
}

// A forced move logs only "native b": a hears no "lost" and b no "gained", yet b becomes current.
TEST_F(FocusRingTest, ForceToAnotherControlTellsNeither) {
  ASSERT_TRUE(ring.SetFocus(&a, false));
  windows.log.clear();
  ASSERT_TRUE(ring.SetFocus(&b, true));
  EXPECT_EQ(windows.log, (Log{"native b"}));
  EXPECT_EQ(ring.Current(), &b);
}

// After a refusal, CurrentAccepts is false; a later SetFocus on the same control without force
// asks again, and success sets CurrentAccepts back to true.
TEST_F(FocusRingTest, CurrentThatDidNotAcceptIsFocusedAgainQuietly) {
  windows.At(a).takesNativeFocus = false;
  ASSERT_TRUE(ring.SetFocus(&a, false));
  EXPECT_FALSE(ring.CurrentAccepts());
  windows.log.clear();
  windows.At(a).takesNativeFocus = true;
  ASSERT_TRUE(ring.SetFocus(&a, false));
  EXPECT_EQ(windows.log, (Log{"native a"}));  // same control: no gained/lost
  EXPECT_TRUE(ring.CurrentAccepts());
}

// The ring still asks b for the native focus first, then calls FocusNextSibling, and still records
// b as current with CurrentAccepts false.
TEST_F(FocusRingTest, WindowThatCannotHoldFocusPassesItToTheNextSibling) {
  windows.At(b).canHold = false;  // hidden or disabled
  ASSERT_TRUE(ring.SetFocus(&b, false));
  EXPECT_EQ(windows.log, (Log{"native b", "sibling of b", "gained b"}));
  EXPECT_EQ(ring.Current(), &b);
  EXPECT_FALSE(ring.CurrentAccepts());
}

// Refusing the native focus takes the same path as a window that cannot hold it: the next sibling
// is asked and c is still marked gained.
TEST_F(FocusRingTest, WindowThatRefusesNativeFocusPassesItOn) {
  windows.At(c).takesNativeFocus = false;
  ASSERT_TRUE(ring.SetFocus(&c, false));
  EXPECT_EQ(windows.log, (Log{"native c", "sibling of c", "gained c"}));
  EXPECT_FALSE(ring.CurrentAccepts());
}

// A null control and a dead current control both make SetFocus return false with nothing logged; a
// dead current control is also cleared, while a dead control that is not current leaves the
// current one in place.
TEST_F(FocusRingTest, DeadWindowIsRefusedAndForgottenAsCurrent) {
  EXPECT_FALSE(ring.SetFocus(nullptr, true));
  ASSERT_TRUE(ring.SetFocus(&a, false));
  windows.At(a).alive = false;
  windows.log.clear();
  EXPECT_FALSE(ring.SetFocus(&a, true));
  EXPECT_EQ(ring.Current(), nullptr);
  EXPECT_FALSE(ring.CurrentAccepts());
  EXPECT_TRUE(windows.log.empty());
  // A dead window that is not current leaves the current one alone.
  ASSERT_TRUE(ring.SetFocus(&b, false));
  EXPECT_FALSE(ring.SetFocus(&a, false));
  EXPECT_EQ(ring.Current(), &b);
}

// Focus events change CurrentAccepts only when they name the current control; events for any other
// control are ignored.
TEST_F(FocusRingTest, FocusEventsConfirmOnlyTheCurrentControl) {
  ASSERT_TRUE(ring.SetFocus(&a, false));
  ring.NoteFocusEvent(&b, true);  // the library focused another window
  EXPECT_FALSE(ring.CurrentAccepts());
  ring.NoteFocusEvent(&a, true);
  EXPECT_TRUE(ring.CurrentAccepts());
  ring.NoteFocusEvent(&b, false);  // another window's loss changes nothing
  EXPECT_TRUE(ring.CurrentAccepts());
  ring.NoteFocusEvent(&a, false);
  EXPECT_FALSE(ring.CurrentAccepts());
}

// SetCurrent logs "lost" for the previous control only, with no native focus and no "gained" for
// the new one.
TEST_F(FocusRingTest, SetCurrentTellsThePreviousOnly) {
  ASSERT_TRUE(ring.SetFocus(&a, false));
  windows.log.clear();
  ring.SetCurrent(&b);
  EXPECT_EQ(windows.log, (Log{"lost a"}));
  EXPECT_EQ(ring.Current(), &b);
}

// The ring remembers at most ten controls: the eleventh Remember is ignored until Remember(x,
// false) frees an entry, which the next addition takes; null is never reported as remembered.
TEST_F(FocusRingTest, RemembersTenControlsAndIgnoresMore) {
  std::vector<std::unique_ptr<NamedControl>> many;
  for (int i = 0; i < 11; ++i) many.push_back(std::make_unique<NamedControl>(std::to_string(i)));
  for (auto& control : many) ring.Remember(control.get(), true);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(ring.IsRemembered(many[i].get())) << i;
  EXPECT_FALSE(ring.IsRemembered(many[10].get()));
  // A freed entry is taken by the next addition.
  ring.Remember(many[3].get(), false);
  EXPECT_FALSE(ring.IsRemembered(many[3].get()));
  ring.Remember(many[10].get(), true);
  EXPECT_TRUE(ring.IsRemembered(many[10].get()));
  EXPECT_FALSE(ring.IsRemembered(nullptr));
}

// a is remembered twice, and one Remember(&a, false) clears both entries while b stays.
TEST_F(FocusRingTest, RemovingClearsEveryEntryOfTheControl) {
  ring.Remember(&a, true);
  ring.Remember(&a, true);
  ring.Remember(&b, true);
  ring.Remember(&a, false);
  EXPECT_FALSE(ring.IsRemembered(&a));
  EXPECT_TRUE(ring.IsRemembered(&b));
}

// Forget clears a both as current control (CurrentAccepts turns false) and from the remembered
// list, leaving b's entry alone.
TEST_F(FocusRingTest, AnEndedControlLeavesTheRing) {
  ASSERT_TRUE(ring.SetFocus(&a, false));
  ring.Remember(&a, true);
  ring.Remember(&b, true);
  ring.Forget(&a);
  EXPECT_EQ(ring.Current(), nullptr);
  EXPECT_FALSE(ring.CurrentAccepts());
  EXPECT_FALSE(ring.IsRemembered(&a));
  EXPECT_TRUE(ring.IsRemembered(&b));
}

}  // namespace
