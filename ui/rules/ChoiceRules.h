#pragma once
// How wide a drop-down list is, without a window.
//
// A list is as wide as its minimum width, or as its widest entry when it has none, with the 25
// pixels of its button; and never narrower than the toolkit needs to show its widest entry
// whole, the entry with what the toolkit puts around it (its padding and a button wider than 25
// pixels). A question's answers as a list (screen-reader mode) ask a few columns only: "Nee"
// showed as "...".

inline constexpr int kListButtonWidth = 25;

// minimumWidth: in pixels (below 1: none); widest: the widest entry's text; chrome: what the
// toolkit puts around the entry it shows.
int ListWidth(int minimumWidth, int widest, int chrome);
