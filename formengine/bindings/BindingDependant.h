#pragma once
// What a binding asks of a controller that depends on it (BaseController implements it). The
// bindings thus include nothing of the controllers; the message and check hooks of the model
// still name the controller a refusal concerns as BaseController*, which the bindings only hand
// on.
class GOMREF;

class BindingDependant {
 public:
  virtual ~BindingDependant() = default;

  // The bound member changed: the dependant redraws.
  virtual void Refresh() = 0;
  // The node's tree is going away before the dependant: it forgets the node.
  virtual void ForgetBinding(const GOMREF& node) = 0;
  // Where a path starting with "." begins: the data binding of the nearest ancestor that has one
  // (null: none).
  virtual GOMREF* AncestorDataRef() const = 0;
};
