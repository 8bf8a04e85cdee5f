#pragma once
// What the pages of the tax model ask of the request as a whole and cannot see from below: the
// product's root knows whether every person's own questions are done, which the income pages wait
// for before they apply. The product hands one to a page when it creates it (tests a double);
// whether the request is a joint one the pages read from the root itself (CGOM::IsJointRequest).
class RequestFacts {
 public:
  virtual ~RequestFacts() = default;

  // The filer's questions are done, and the partner's when the partner's request applies.
  [[nodiscard, gnu::warn_unused_result]] virtual bool AllReturnsDone() const = 0;
};
