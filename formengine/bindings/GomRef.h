#pragma once
// Bindings of controllers to GOM members. Controllers never hold model values: a controller that
// shows or edits a member, or whose visibility or enabled state follows one, holds a node that
// names the member by (component index, member index) and lists every controller depending on it.
//   GOMREF              one member (or component) and its dependants
//     GOMDataREF        data trees: values shown and edited
//     GOMVisibilityREF  visibility trees: a filled number, date, day-month or text counts as true
//     GOMEnabledREF     enabled trees
//     GOMREF_inverse    the "!" twin of a node: the negated truth; binds to its target
// Nodes live in the sorted trees of a scope (GomScope.h), one node per member and tree, shared by
// every controller bound to it; the RECALC node (key 0xFFFFFFFF) is the rightmost of its tree.
// A node goes when its last dependant leaves. A dependant is what the node asks of a bound
// controller (BindingDependant.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/gom/MemberRef.h"
#include "core/gom/MemberTable.h"
#include "core/iface/FormEngineHost.h"
#include "core/values/GomValue.h"
#include "formengine/bindings/BindingDependant.h"

class BaseController;
class BindingTree;
class GOMREF_inverse;

class GOMREF {
 public:
  static constexpr std::uint32_t kRecalcKey = 0xFFFFFFFF;
  // The tree key: (member << 16) | (component & 0xFFFF), compared unsigned.
  static constexpr std::uint32_t KeyOf(int component, int member) {
    return (static_cast<std::uint32_t>(member) << 16) |
           (static_cast<std::uint32_t>(component) & 0xFFFFu);
  }

  // A node of a tree (owner), or one outside every tree (owner null) for a one-off read.
  GOMREF(int component, int member, MemberKind kind, BindingTree* owner);
  GOMREF(const GOMREF&) = delete;
  GOMREF& operator=(const GOMREF&) = delete;

  // --- virtual operations, in slot order -------------------------------------------------
  // Removes one entry of the controller; the last one gone, a tree node leaves its tree.
  virtual void RemoveDependant(BindingDependant& controller);
  // The member's value as display text with its format letter and currency (Unset: empty).
  virtual BoundValueText ValueText();
  // Sets the member from a typed text between its change hooks; a stored member of a sent
  // request first needs the user's consent. When it changed and a controller was given, every
  // other dependant is refreshed and the screen re-evaluates its bindings. Whether it changed.
  [[nodiscard, gnu::warn_unused_result]] virtual bool SetFromText(
      std::optional<std::string_view> text, BindingDependant* controller);
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsTrue();
  [[nodiscard, gnu::warn_unused_result]] virtual bool SetFromNumber(int number,
                                                                    BindingDependant* controller);
  // Neither unset nor empty.
  [[nodiscard, gnu::warn_unused_result]] virtual bool HasValue();
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsApplicable();
  // Whether the text may be stored (no text passes); refusals queue their message for the
  // controller.
  [[nodiscard, gnu::warn_unused_result]] virtual bool ValidateText(
      std::optional<std::string_view> text, BaseController* controller);
  // Whether the member changed in the current transaction.
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsChangeable();
  virtual ~GOMREF();
  // The node a twin stands for; the node itself otherwise.
  virtual GOMREF& Target() { return *this; }

  // --- non-virtual ---------------------------------------------------------------------------
  int Component() const { return member_.ComponentIndex(); }
  int Member() const { return member_.MemberIndex(); }
  const MemberRef& Ref() const { return member_; }
  MemberKind Kind() const { return kind_; }
  std::uint32_t Key() const { return KeyOf(Component(), Member()); }
  [[nodiscard]] bool IsRecalc() const { return Key() == kRecalcKey; }
  // Whether the member is still there to answer (never for RECALC).
  [[nodiscard]] bool Resolves() const;
  // The member's path ("RECALC" for RECALC).
  std::string PathText() const;
  // The maximum text length of a bound attribute; 0 otherwise.
  int MaxLength() const;

  // The "!" twin, made on first request and kept until the node goes.
  GOMREF& Inverse();
  const GOMREF* InverseIfMade() const;

  BindingTree* Owner() const { return owner_; }
  int DependantCount() const { return static_cast<int>(dependants_.size()); }
  const std::vector<BindingDependant*>& Dependants() const { return dependants_; }
  // Refreshes every dependant but `except` (null: all).
  void RefreshDependants(const BindingDependant* except);

 protected:
  // The member's value, read without force.
  GomValue Value() const;

 private:
  friend class BindingTree;
  // Writes the value (Unset writes nothing) between the change hooks.
  [[nodiscard]] bool Store(const GomValue& value, BindingDependant* controller);
  void AddDependant(BindingDependant& controller) { dependants_.push_back(&controller); }

  MemberRef member_;
  MemberKind kind_;
  BindingTree* owner_;
  std::unique_ptr<GOMREF_inverse> inverse_;
  std::vector<BindingDependant*> dependants_;  // bind order; a controller bound twice is in twice
};

class GOMDataREF : public GOMREF {
 public:
  using GOMREF::GOMREF;
};

class GOMVisibilityREF : public GOMREF {
 public:
  using GOMREF::GOMREF;
  [[nodiscard, gnu::warn_unused_result]] bool IsTrue() override;
};

class GOMEnabledREF : public GOMREF {
 public:
  using GOMREF::GOMREF;
};

class GOMREF_inverse : public GOMREF {
 public:
  explicit GOMREF_inverse(GOMREF& target);

  void RemoveDependant(BindingDependant& controller) override;
  // A twin shows no value: the empty text.
  BoundValueText ValueText() override;
  [[nodiscard, gnu::warn_unused_result]] bool SetFromText(std::optional<std::string_view> text,
                                                          BindingDependant* controller) override;
  [[nodiscard, gnu::warn_unused_result]] bool IsTrue() override;
  // 1 for 0 and 0 for any other number.
  [[nodiscard, gnu::warn_unused_result]] bool SetFromNumber(int number,
                                                            BindingDependant* controller) override;
  [[nodiscard, gnu::warn_unused_result]] bool HasValue() override;
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
  [[nodiscard, gnu::warn_unused_result]] bool ValidateText(std::optional<std::string_view> text,
                                                           BaseController* controller) override;
  // Whether anything changed in the current transaction.
  [[nodiscard, gnu::warn_unused_result]] bool IsChangeable() override;
  GOMREF& Target() override { return target_; }

 private:
  GOMREF& target_;
};
