// Draws the pictures of the GUI archive:
//
//   guiart <folder>   writes every picture of the layout's table (ui/rules/Pictures.h) and the
//                     currency signs as 24-bit bitmaps into the folder, under their archive names
//
// Each picture is drawn black on white at exactly the size of the table; pure red marks where it
// is transparent, and only in the pictures the table allows it. A picture of the table without a
// drawing here (or a drawing of a name the table does not hold) fails the build.
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Canvas.h"
#include "ui/rules/BitmapRules.h"
#include "ui/rules/Pictures.h"

namespace fs = std::filesystem;

namespace {

using Points = std::vector<std::pair<double, double>>;

// --- small pictures of the screens ---------------------------------------------------------------

void ArrowHead(Canvas& c) { c.FillPolygon({{0, 0}, {8, 4.5}, {0, 9}}, kInk); }

void PercentSign(Canvas& c) {
  c.FillRect(0, 0, 3, 3, kInk);
  c.FillRect(5, 6, 3, 3, kInk);
  c.Line(6, 0, 1, 8, kInk);
  c.Line(7, 0, 2, 8, kInk);
}

void OpenTask(Canvas& c) {
  c.FillPolygon({{1, 0}, {9, 4.5}, {1, 9}}, kInk);
  c.FillPolygon({{2.5, 2.5}, {6, 4.5}, {2.5, 6.5}}, kPaper);
}

void Done(Canvas& c) {
  c.Line(1, 6, 4, 9, kInk, 2);
  c.Line(4, 9, 10, 2, kInk, 2);
}

void MenuLine(Canvas& c) { c.FillRect(0, 0, 3, 2, kInk); }

// The buttons of the commit bar: a solid face with the sign in white.
void CancelButton(Canvas& c) {
  c.FillRect(0, 0, 16, 16, kInk);
  c.Line(4, 4, 11, 11, kPaper, 2);
  c.Line(11, 4, 4, 11, kPaper, 2);
}

void PreviousButton(Canvas& c) {
  c.FillRect(0, 0, 16, 16, kInk);
  c.FillPolygon({{11, 3}, {4, 8}, {11, 13}}, kPaper);
}

void NextButton(Canvas& c) {
  c.FillRect(0, 0, 16, 16, kInk);
  c.FillPolygon({{5, 3}, {12, 8}, {5, 13}}, kPaper);
}

// The face of the confirm buttons: the caption lies over it.
void ButtonFace(Canvas& c) { c.FillRoundRect(0, 0, c.Width(), c.Height(), 6, kInk); }

void SignButtonFace(Canvas& c) {
  ButtonFace(c);
  c.Line(8, 19, 20, 19, kPaper);  // the signature line
  c.Line(8, 17, 11, 14, kPaper);
  c.Line(11, 14, 13, 17, kPaper);
  c.Line(13, 17, 16, 14, kPaper);
}

// --- the toolbar (24 by 24) ------------------------------------------------------------------

void Quit(Canvas& c) {
  c.FillRect(3, 2, 12, 20, kInk);
  c.FillRect(5, 4, 8, 16, kPaper);
  c.FillRect(10, 11, 2, 2, kInk);  // the handle
  c.Line(14, 12, 21, 12, kInk, 2);
  c.FillPolygon({{18, 8}, {23, 12}, {18, 16}}, kInk);
}

void Help(Canvas& c) {
  c.FillCircle(12, 12, 11.5, kInk);
  c.FillCircle(12, 12, 9.5, kPaper);
  c.Text(7, 4, "?", 3, kInk);
}

void Print(Canvas& c) {
  c.FillRect(6, 1, 12, 9, kInk);  // the paper going in
  c.FillRect(7, 2, 10, 8, kPaper);
  c.FillRoundRect(1, 9, 22, 10, 2, kInk);
  c.FillRect(6, 15, 12, 8, kInk);  // the paper coming out
  c.FillRect(7, 16, 10, 6, kPaper);
  c.Line(9, 18, 15, 18, kInk);
  c.FillRect(18, 11, 2, 2, kPaper);
}

void Calculator(Canvas& c) {
  c.FillRoundRect(3, 0, 18, 24, 2, kInk);
  c.FillRect(5, 2, 14, 5, kPaper);  // the display
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col) c.FillRect(5 + col * 5, 9 + row * 4, 4, 3, kPaper);
}

void Settings(Canvas& c) {
  const double pi = std::acos(-1.0);
  Points teeth;
  for (int i = 0; i < 16; ++i) {
    const double angle = i * pi / 8;
    const double r = (i % 2 == 0) ? 11.5 : 8.5;
    teeth.push_back({12 + r * std::cos(angle - pi / 16), 12 + r * std::sin(angle - pi / 16)});
    teeth.push_back({12 + r * std::cos(angle + pi / 16), 12 + r * std::sin(angle + pi / 16)});
  }
  c.FillPolygon(teeth, kInk);
  c.FillCircle(12, 12, 4, kPaper);
}

void FileManager(Canvas& c) {
  c.FillPolygon({{1, 4}, {9, 4}, {11, 7}, {23, 7}, {23, 21}, {1, 21}}, kInk);
  c.FillRect(3, 9, 18, 10, kPaper);
  c.FillRect(3, 6, 5, 2, kPaper);
}

// --- buttons beside fields ---------------------------------------------------------------------

void Popup(Canvas& c) {
  c.FillRect(0, 0, 16, 16, kInk);
  c.FrameRect(3, 3, 10, 10, kPaper);
  c.FillRect(3, 3, 10, 3, kPaper);  // the title bar of the window it opens
}

void AddField(Canvas& c) {
  c.FrameRect(1, 1, 14, 14, kInk);
  c.FillRect(7, 4, 2, 8, kInk);
  c.FillRect(4, 7, 8, 2, kInk);
}

void InfoOn(Canvas& c) {
  c.FillCircle(7.5, 7.5, 7.5, kInk);
  c.Text(4, 2, "i", 2, kPaper);
}

void InfoOff(Canvas& c) {
  c.Ring(7.5, 7.5, 7.5, 1.5, kInk);
  c.Text(4, 2, "i", 2, kInk);
}

void InfoClose(Canvas& c) {
  c.FrameRect(0, 0, 13, 13, kInk);
  c.Line(3, 3, 9, 9, kInk, 2);
  c.Line(9, 3, 3, 9, kInk, 2);
}

// --- the file manager's kinds of file (16 by 16) ----------------------------------------------

void Document(Canvas& c) {
  c.FillPolygon({{2, 0}, {10, 0}, {14, 4}, {14, 16}, {2, 16}}, kInk);
  c.FillPolygon({{3, 1}, {9.5, 1}, {13, 4.5}, {13, 15}, {3, 15}}, kPaper);
  c.Line(9, 1, 9, 5, kInk);
  c.Line(9, 5, 13, 5, kInk);
}

void ThisYear(Canvas& c) {
  Document(c);
  for (int y = 7; y <= 13; y += 2) c.Line(5, y, 11, y, kInk);
}

void LastYear(Canvas& c) {
  Document(c);
  c.Ring(8, 10, 4.5, 1.2, kInk);  // a clock
  c.Line(8, 10, 8, 7, kInk);
  c.Line(8, 10, 10, 10, kInk);
}

void Via(Canvas& c) {
  Document(c);
  c.Ring(8, 10, 4.5, 1.2, kInk);  // a globe
  c.Line(4, 10, 12, 10, kInk);
  c.Line(8, 6, 8, 14, kInk);
}

// --- large pictures ------------------------------------------------------------------------------

// The foot of the task list: the Cijnshuis drawn in lines.
void Background(Canvas& c) {
  const int w = c.Width(), h = c.Height();
  const int left = 44, right = w - 44, base = h - 20;
  c.FillPolygon({{left - 10.0, 70}, {w / 2.0, 24}, {right + 10.0, 70}}, kInk);  // the roof
  c.FillPolygon({{left + 6.0, 64}, {w / 2.0, 32}, {right - 6.0, 64}}, kPaper);
  c.FillRect(left - 10, 70, right - left + 20, 6, kInk);  // the entablature
  for (int i = 0; i < 6; ++i) {                           // the columns
    const int x = left + i * (right - left - 10) / 5;
    c.FillRect(x, 80, 10, base - 86, kInk);
    c.FillRect(x + 2, 82, 6, base - 90, kPaper);
  }
  for (int step = 0; step < 3; ++step)
    c.FillRect(left - 10 - 6 * step, base - 6 + 6 * step, right - left + 20 + 12 * step, 2, kInk);
}

void Splash(Canvas& c) {
  const int w = c.Width(), h = c.Height();
  c.FrameRect(0, 0, w, h, kInk, 3);
  c.FrameRect(8, 8, w - 16, h - 16, kInk);
  const std::string_view title = "TARVALON 2013";
  c.Text((w - Canvas::TextWidth(title, 6)) / 2, 60, title, 6, kInk);
  c.FillRect(40, 110, w - 80, 3, kInk);
  const std::string_view line = "VOORLOPIGE AANSLAG";
  c.Text((w - Canvas::TextWidth(line, 3)) / 2, 130, line, 3, kInk);
  const std::string_view from = "CIJNSHUIS";
  c.Text((w - Canvas::TextWidth(from, 4)) / 2, 175, from, 4, kInk);
}

void Icon(Canvas& c) {
  c.FillRoundRect(0, 0, 32, 32, 6, kInk);
  c.Text(9, 4, "T", 5, kPaper);
  c.FillRect(4, 28, 24, 1, kPaper);
}

// --- the currency signs (in the strip before an amount) ---------------------------------------

// The euro, one pixel thick like the letters of the field's font, as high as its digits: a C
// open to the right, crossed by two bars that stand out to the left. ('1' draws.)
constexpr std::array<std::string_view, kCurrencyHeight> kEuro = {
    "0000000",  //
    "0001111",  //
    "0010000",  //
    "0100000",  //
    "1111100",  //
    "0100000",  //
    "1111100",  //
    "0100000",  //
    "0010000",  //
    "0001111",  //
    "0000000",  //
};

void Euro(Canvas& c) {
  for (int y = 0; y < kCurrencyHeight; ++y)
    for (int x = 0; x < kCurrencyWidth; ++x)
      if (kEuro[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '1')
        c.Point(x, y, kInk);
}

using Drawing = std::function<void(Canvas&)>;

// A currency with a picture of its own, at the size the amount fields give the sign (that of
// the letters drawn for a currency without one), black on white: the fields make the white
// transparent and draw the black in their text colour.
struct CurrencyPicture {
  std::string_view code;
  Drawing drawing;
};

const std::vector<CurrencyPicture>& CurrencyPictures() {
  static const std::vector<CurrencyPicture> pictures = {{"EUR", Euro}};
  return pictures;
}

const std::map<std::string_view, Drawing>& Drawings() {
  static const std::map<std::string_view, Drawing> drawings = {
      {"arrwleft.bmp", ArrowHead},
      {"percsign.bmp", PercentSign},
      {"bckgrnd.bmp", Background},
      {"opentask.bmp", OpenTask},
      {"done.bmp", Done},
      {"menuline.bmp", MenuLine},
      {"cancel.bmp", CancelButton},
      {"previous.bmp", PreviousButton},
      {"next.bmp", NextButton},
      {"okay.bmp", ButtonFace},
      {"ondertek.bmp", SignButtonFace},
      {"quit.bmp", Quit},
      {"help.bmp", Help},
      {"print.bmp", Print},
      {"calculat.bmp", Calculator},
      {"settings.bmp", Settings},
      {"bbeheer.bmp", FileManager},
      {"popup.bmp", Popup},
      {"addfield.bmp", AddField},
      {"info_on.bmp", InfoOn},
      {"info_off.bmp", InfoOff},
      {"info_x.bmp", InfoClose},
      {"ditjaar.bmp", ThisYear},
      {"oudjaar.bmp", LastYear},
      {"via.bmp", Via},
      {"splash.bmp", Splash},
      {"icon.bmp", Icon},
  };
  return drawings;
}

bool HasRed(const Canvas& c) {
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.At(x, y) == kClear) return true;
  return false;
}

int Fail(const std::string& text) {
  std::fprintf(stderr, "guiart: %s\n", text.c_str());
  return 1;
}

bool Write(const Canvas& canvas, const fs::path& out) {
  const auto bytes = canvas.BmpFile();
  std::ofstream stream(out, std::ios::binary | std::ios::trunc);
  return static_cast<bool>(stream.write(reinterpret_cast<const char*>(bytes.data()),
                                        static_cast<std::streamsize>(bytes.size())));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: guiart <folder>\n", stderr);
    return 2;
  }
  const fs::path folder = argv[1];
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return Fail("cannot create " + folder.string());
  if (Drawings().size() != kPictureFiles.size())
    return Fail("the drawings and the picture table differ");
  for (const PictureFile& file : kPictureFiles) {
    const auto drawing = Drawings().find(file.name);
    if (drawing == Drawings().end()) return Fail("no drawing for " + std::string(file.name));
    Canvas canvas(file.width, file.height, file.redIsTransparent ? kClear : kPaper);
    drawing->second(canvas);
    if (!file.redIsTransparent && HasRed(canvas))
      return Fail(std::string(file.name) + " may not use red");
    const fs::path out = folder / std::string(file.name);
    if (!Write(canvas, out)) return Fail("cannot write " + out.string());
  }
  for (const CurrencyPicture& currency : CurrencyPictures()) {
    Canvas canvas(kCurrencyWidth, kCurrencyHeight, kPaper);
    currency.drawing(canvas);
    const fs::path out = folder / CurrencyBitmapFileName(currency.code);
    if (!Write(canvas, out)) return Fail("cannot write " + out.string());
  }
  return 0;
}
