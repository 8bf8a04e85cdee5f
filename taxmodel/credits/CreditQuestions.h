#pragma once
// The questions the credits page ("korting", Credits.h) asks itself, and the partner's combined
// income. Each question is asked only when its answer can change a credit: its relevance combines
// the partner status, the person's age, the income on the box-1 page and the calculation. All use
// the member table of their base and change only the relevance test (memoised unless said).
//   hogerLagerVraag                    the filer's page only: which partner earns more from work
//   kindGeborenNaVraag                 a child born after ... (the combination credit)
//   minstens6maandenVraag              ... that lived with the person for six months
//   minder6MndHuisgenootVraag          a housemate for less than six months (not memoised)
//   inkomenPartnerVraag                the filer's page only: the partner's own income
//   AHKUitbetalenVraag                 pay the general credit out to this person
//   verzamelInkomenPartner (shared)    the partner's combined income, entered by the filer
//   ouderschapsVerlofKortingVraag      parental leave
//   jongGehandicaptenkortingVraag      the young-disabled credit
//   alleenStaandeOuderenKortingVraag   the single-elderly credit
#include "core/components/GenericValues.h"

class CHogerLagerVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CKindGeborenNaVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CMinstens6MaandenVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CMinder6MndHuisgenootVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CInkomenPartnerVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CAHKUitbetalenVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CVerzamelInkomenPartner : public CBedrag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class COuderschapsVerlofKortingVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CJongGehandicaptenkortingVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};

class CAlleenStaandeOuderenKortingVraag : public CVraag {
 public:
  [[nodiscard, gnu::warn_unused_result]] bool IsApplicable() override;
};
