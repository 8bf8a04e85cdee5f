/*
 * Captures a part of the screen through ImageMagick's "import" and checks it against a stored
 * reference picture through "compare". CaptureStable repaints the window, then keeps dispatching
 * events and capturing until two captures in a row match, reusing a single capture.png in the
 * output folder. ExpectLooksLike saves the picture under its name, then either copies it over the
 * reference or has compare write a difference picture beside it. Both register the PNG handler
 * before loading or saving.
 */
#include "tests/ui/inputs/Screenshots.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/window.h>

#include "tests/ui/controls/harness/WindowTest.h"

namespace {

namespace fs = std::filesystem;

// Runs a command line; answers its exit status and what it wrote (standard output and error).
int Run(const std::string& command, std::string& output) {
  output.clear();
  // Standard error is merged into the pipe so that a failing tool's message ends up in the failure
  // text.
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return -1;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int status = ::pclose(pipe);
  // pclose gives a wait status; an abnormal exit answers -1, the same as a failed popen.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The quotes keep a path with spaces as one shell argument.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

fs::path OutputFolder() {
  const fs::path folder(SCREENSHOT_OUTPUT);
  fs::create_directories(folder);
  return folder;
}

void EnsurePngHandler() {
  if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
}

wxImage CaptureOnce(const wxRect& area, const fs::path& file) {
  // An area at (10, 20) sized 300 by 200 gives "300x200+10+20"; +repage drops that offset from the
  // saved PNG.
  const std::string geometry = std::to_string(area.width) + "x" + std::to_string(area.height) +
                               "+" + std::to_string(area.x) + "+" + std::to_string(area.y);
  std::string output;
  if (Run("import -window root -crop " + geometry + " +repage " + Quoted(file), output) != 0) {
    ADD_FAILURE() << "import failed: " << output;
    return {};
  }
  wxImage image;
  // A failed load leaves the image invalid, which SameImages never counts as a match.
  image.LoadFile(file.string(), wxBITMAP_TYPE_PNG);
  return image;
}

constexpr std::chrono::milliseconds kSettleTime(150);

bool SameImages(const wxImage& a, const wxImage& b) {
  // Only the RGB bytes are compared, three per pixel.
  return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
         std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

}  // namespace

wxImage CaptureStable(wxWindow& window, const wxRect& screenArea) {
  EnsurePngHandler();
  const fs::path file = OutputFolder() / "capture.png";
  window.Refresh();
  window.Update();
  wxImage previous;
  wxImage current;
  // Each round waits 150 ms before capturing, so about ten seconds allows several dozen rounds.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  do {
    // GTK draws on its frame clock: events go on being dispatched for a while before each look.
    [[maybe_unused]] const bool never = PumpUntil([] { return false; }, kSettleTime);
    // On the first round previous is invalid, so at least two captures are always taken.
    previous = current;
    current = CaptureOnce(screenArea, file);
    if (SameImages(previous, current)) return current;
  } while (std::chrono::steady_clock::now() < end);
  ADD_FAILURE() << "the screen did not settle";
  return {};
}

wxColour PixelAt(const wxImage& image, const wxPoint& point) {
  return {image.GetRed(point.x, point.y), image.GetGreen(point.x, point.y),
          image.GetBlue(point.x, point.y)};
}

void ExpectLooksLike(const wxImage& picture, const std::string& name) {
  ASSERT_TRUE(picture.IsOk()) << name << ": nothing captured";
  EnsurePngHandler();
  const fs::path reference = fs::path(SCREENSHOT_REFERENCES) / (name + ".png");
  const fs::path actual = OutputFolder() / (name + ".png");
  const fs::path difference = OutputFolder() / (name + "-diff.png");
  ASSERT_TRUE(picture.SaveFile(actual.string(), wxBITMAP_TYPE_PNG)) << actual;
  const char* update = std::getenv("TARVALON_UPDATE_SCREENSHOTS");
  // Only the exact value "1" updates; the reference is then overwritten without comparing, and the
  // test passes.
  if (update != nullptr && std::string(update) == "1") {
    fs::copy_file(actual, reference, fs::copy_options::overwrite_existing);
    return;
  }
  ASSERT_TRUE(fs::exists(reference))
      << "no reference " << reference << "; the capture is " << actual;
  std::string output;
  // AE counts the pixels that differ beyond the 3% fuzz and prints that count, which is why the
  // failure message quotes the output as a number of pixels.
  const int status = Run("compare -metric AE -fuzz 3% " + Quoted(reference) + " " + Quoted(actual) +
                             " " + Quoted(difference),
                         output);
  EXPECT_EQ(status, 0) << name << " differs from its reference in " << output
                       << " pixels; captured " << actual << ", difference " << difference;
}
