#pragma once
// The factory's text rules that need no window: shortening a value text to a width, the
// platform line of the about text, and URL encoding. The factory measures with the standard font;
// the rules take the measurer as a function, so that tests give a fixed-width one.
#include <functional>
#include <string>
#include <string_view>

// The width in pixels of a text in the font the caller measures with.
using TextMeasurer = std::function<int(std::string_view text)>;

// Shortens the text in place to fit `limit` pixels with "..." at its end. Nothing happens to a
// text of at most 3 characters, to a text that fits, or when "..." alone does not fit below the
// limit. Otherwise characters are cut from the end until the rest fits beside "..."; with k
// characters left, "..." replaces the end from position k - 1 (or length - 3 when that is
// smaller), never before the start. The text never grows.
void FitTextToWidth(std::string& text, int limit, const TextMeasurer& measure);

// The pixels a field of `columns` columns gives a text: a column of the screen's grid each, or
// the average character of the font the text is shown in where that is wider. The grid is laid
// out for the program's own font; a larger one (-L) makes every character wider, and a field
// that holds its characters in that font must not shorten them.
[[nodiscard]] int FieldPixels(int columns, int columnPixels, int characterPixels);

// "<os>.\n<toolkit>." cut to `capacity` characters (the terminator of the about text's buffer
// counted, so at most capacity - 1 remain; 0 or less: empty).
std::string PlatformVersionText(std::string_view osDescription, std::string_view toolkitVersion,
                                int capacity);

// Letters and digits stay, white space becomes "+", every other byte "%XX" (upper-case hex).
std::string UrlEncode(std::string_view text);
