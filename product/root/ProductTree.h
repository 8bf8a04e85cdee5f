#pragma once
// The product's fixed tree: the root's children and a request's children, in creation order (the
// order of their component indices, which the saved return's index pairs follow).
//
//   GOM (XRCGOM)
//     aangever (XRCAangifte)        the filer's request: kRequestChildren, shared ones included
//     partner (XRCPartner)          the partner's request: the same without the shared children
//     printerInst (XRCGomPrinter)   print target
//     txt  ontvink                  phrasing and untick rules
//     settings  beheer              CGOM's classes
//     overnemenGeg (COvernemen)     the take-over screen's candidate and questions
//
// The product makes each child with its own class as soon as that class exists. Until then a row
// says how the tree does without it:
//   kCreated  made with the class named;
//   kStandIn  made with the generic class of the same member names (created in the product's
//             place, so the order holds) until the product's class exists;
//   kPending  not made: its class comes with the tax model, the calculation or the filing work;
//             what the product reads of it answers as an empty request does (TaxModelReads.h).
// The product tree test checks this table against the built tree, child by child.
#include <string_view>

enum class ChildState { kCreated, kStandIn, kPending };

struct ProductChild {
  std::string_view name;
  std::string_view productClass;  // the class the product makes it with (in time)
  bool shared;                    // one instance for both persons, under the filer
  ChildState state;
};

// ORDER: creation order of the root (XRCGOM::CreateChildren, then CGOM::CreateChildren).
inline constexpr ProductChild kRootChildren[] = {
    {"aangever", "XRCAangifte", false, ChildState::kCreated},
    {"partner", "XRCPartner", false, ChildState::kCreated},
    {"printerInst", "XRCGomPrinter", false, ChildState::kCreated},
    {"txt", "XRCTxtRepl", false, ChildState::kCreated},
    {"ontvink", "XRCOntvink", false, ChildState::kCreated},
    {"settings", "CSettings", false, ChildState::kCreated},
    {"beheer", "CBeheer", false, ChildState::kCreated},
    {"overnemenGeg", "COvernemen", false, ChildState::kCreated},
};

// ORDER: creation order of a request (XRCAangifte::CreateChildren, then CAangifte's).
inline constexpr ProductChild kRequestChildren[] = {
    {"persoon", "CPersoon", false, ChildState::kCreated},
    {"burgerlijkeStaat", "CBurgerlijkeStaat", true, ChildState::kCreated},
    {"verzoekPartnerXRVraag", "CVerzoekPartnerXRVraag", true, ChildState::kCreated},
    {"heeftPartnerInkomenVraag", "CHeeftPartnerInkomenVraag", true, ChildState::kCreated},
    {"box1", "CBox1", false, ChildState::kCreated},
    {"box2", "CBox2", true, ChildState::kCreated},
    {"box3", "CBox3", true, ChildState::kCreated},
    {"aftrek", "CAftrek", true, ChildState::kCreated},
    {"oversit", "COverSit", false, ChildState::kCreated},
    {"korting", "CKorting", false, ChildState::kCreated},
    {"verdeling", "CVerdeling", false, ChildState::kCreated},
    {"berekenen", "CBerekenen", false, ChildState::kCreated},
    {"overzicht", "COverzicht", false, ChildState::kCreated},
    {"zvw", "CZvw", false, ChildState::kCreated},
    {"verzend", "XRCVerzend", false, ChildState::kCreated},
    {"verzoekTekst", "CVerzoekTekst", false, ChildState::kCreated},
    {"afsluiting", "CAfsluiting", true, ChildState::kCreated},
    {"soFi", "CSoFiNp", false, ChildState::kCreated},        // made by CAangifte
    {"geboorte", "CGeboorte", false, ChildState::kCreated},  // made by CAangifte
};
