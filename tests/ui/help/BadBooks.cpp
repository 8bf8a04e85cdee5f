/*
 * Builds the table of bad help books that the start's check must refuse, each row a copy of the
 * built book altered in one way. Every change starts from one cached, sorted list of files: small
 * helpers add, drop or rename entries, replace text in one file, or nest a line, and `Plus` and
 * `Renamed` re-sort the list afterwards. A row's `bytes` is a lambda, so zipping and large
 * payloads happen only when a test runs that row. `Zipped` packs a changed list into a normal
 * archive, and `Hiding` appends a second book behind the built one. Some rows edit the archive
 * bytes themselves.
 */
#include "tests/ui/help/BadBooks.h"

#include <algorithm>
#include <span>

#include <wx/datetime.h>
#include <wx/mstream.h>
#include <wx/tarstrm.h>

#include "core/helpbook/BookArchive.h"
#include "core/helpbook/BookShape.h"
#include "core/util/Crc32.h"
#include "tests/ui/help/BookArchive.h"

namespace {

using enum helpbook::ShapeFault;
using enum helpbook::BookState;

// The book's fixed entry names as `std::string`, so they join with `+` and compare directly with
// the names in `Files`.
const std::string kProjectEntry(helpbook::kProjectFile);
const std::string kContentsEntry(helpbook::kContentsFile);
const std::string kIndexEntry(helpbook::kIndexFile);
const std::string kStartEntry(helpbook::kStartPage);
const std::string kBirthPage = "PERSOON.html";  // the page of topic 2042, the filer's birth date
// A claimed size of 1,500,000,000 bytes, written only into headers and never as content; it fits
// in 32 bits, whose limit is about 4.29e9.
constexpr std::uint32_t kHuge = 1'500'000'000;

// Built once on first use and shared; every helper takes a copy, so no row changes what later rows
// start from.
const Files& Built() {
  static const Files files = BuiltBook();
  return files;
}

// The files in the writer's order, so that a row breaks only the rule it is about.
Files Sorted(Files files) {
  // Sorting the pairs orders them by name, and by content only where two names are equal, as in
  // `TwoEntriesOfOneName`.
  std::sort(files.begin(), files.end());
  return files;
}

// The new entry is appended and then sorted into its place; a name already present is not
// replaced, so a second entry of that name results.
Files Plus(Files files, const std::string& name, const std::string& content) {
  files.emplace_back(name, content);
  return Sorted(std::move(files));
}

// `erase_if` drops every entry of that name; the rest keep their order, so no sort is needed.
Files Without(Files files, const std::string& name) {
  std::erase_if(files, [&](const auto& file) { return file.first == name; });
  return files;
}

// Every entry of that name is renamed, then the list is re-sorted because the new name may belong
// elsewhere; "persoon.html" moves after all upper-case names, since lower-case bytes sort higher.
Files Renamed(Files files, const std::string& from, const std::string& to) {
  for (auto& file : files)
    if (file.first == from) file.first = to;
  return Sorted(std::move(files));
}

// The built book with a text of one of its files replaced.
Files In(const std::string& file, const std::string& from, const std::string& to,
         bool all = false) {
  // Starts from the cached book and passes `all` on to `Replaced`.
  return Replaced(Built(), file, from, to, all);
}

// The whole line of the file's text holding the needle, with its end.
std::string LineWith(const std::string& file, const std::string& needle) {
  const std::string text = ContentOf(Built(), file);
  const std::size_t at = text.find(needle);
  // A needle that is absent yields a text naming it, not an empty string.
  if (at == std::string::npos) return "(no line with " + needle + ")";
  // On the file's first line `rfind` returns npos, and npos + 1 wraps to 0, so the line starts at
  // the top of the text.
  const std::size_t start = text.rfind('\n', at) + 1;
  return text.substr(start, text.find('\n', at) + 1 - start);
}

// The line inside that many lists.
std::string Nested(const std::string& line, int depth) {
  // Two levels give "<ul>\n<ul>\n" + line + "</ul>\n</ul>\n".
  std::string nested;
  for (int i = 0; i < depth; ++i) nested += "<ul>\n";
  nested += line;
  for (int i = 0; i < depth; ++i) nested += "</ul>\n";
  return nested;
}

// The entry of the filer's birth date in the contents and the index.
std::string BirthEntry() { return LineWith(kContentsEntry, "\"" + kBirthPage + "#t2042\""); }
// Both lines are found by the page-and-anchor value of topic 2042, so they are matched on content
// and not on position.
std::string BirthIndexEntry() { return LineWith(kIndexEntry, "\"" + kBirthPage + "#t2042\""); }
const std::string kBirthLocal = "<param name=\"Local\" value=\"" + kBirthPage + "#t2042\">";
// The contents' entry of the page itself: its value.
const std::string kPageValue = "value=\"" + kBirthPage + "\"";

// A project line of 300 characters as the toolkit's reader counts them: it writes each of the
// characters as a reference ("&" as "&amp;" and so on) before it counts.
Files LongLineCounting(const std::string& character, std::size_t counted) {
  // Worked example: the start is 19 characters, leaving 281. For "&" counted as 5, 56 copies count
  // as 280, and one 'x' pads the line to 300 counted characters, though only 76 are written. For
  // "x" counted as 1, 281 copies fill it exactly with no padding.
  const std::string start = "Title=Tarvalon 2013";
  const std::size_t characters = (300 - start.size()) / counted;
  std::string line = start;
  for (std::size_t i = 0; i < characters; ++i) line += character;
  line.resize(line.size() + (300 - start.size() - characters * counted), 'x');
  return In(kProjectEntry, start, line);
}

std::string Tar(const Files& files) {
  // The tar stream sits in its own scope, so `Close` and its destructor have written everything to
  // `out` before the length is read.
  wxMemoryOutputStream out;
  {
    wxTarOutputStream tar(out);
    for (const auto& [name, content] : files) {
      // Each entry is stamped with the current time, so two calls give different bytes.
      tar.PutNextEntry(wxString::FromUTF8(name.c_str()), wxDateTime::Now(),
                       static_cast<wxFileOffset>(content.size()));
      tar.Write(content.data(), content.size());
    }
    tar.Close();
  }
  std::string bytes(out.GetLength(), '\0');
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
}

// The built book with a zip inside it whose page's header claims 1.5 GB (the reader, led to it,
// grew past 4 GB or crashed), one text of a file replaced, and a file more when given one.
Files WithClaimingZip(const std::string& file = {}, const std::string& from = {},
                      const std::string& to = {}) {
  // Without a file name the book is left unchanged; otherwise one text is replaced before the
  // inner zip is added.
  Files files = file.empty() ? Built() : In(file, from, to);
  return Plus(files, "inner.zip", ClaimingSize(Zip({{"p.htm", "<html></html>"}}), kHuge));
}

std::string BigEndian(std::uint32_t value) {
  std::string bytes;
  // `>>` binds tighter than `&`, so each step takes one byte from the top down: 300 gives 0, 0, 1,
  // 44.
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xff);
  return bytes;
}

std::string PngChunk(const std::string& type, const std::string& data) {
  const std::string sums = type + data;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(sums.data());
  // The CRC is seeded with all ones and inverted after, and it covers the type and the data; the
  // length in front counts the data only.
  const std::uint32_t crc =
      Crc32(std::span<const std::uint8_t>(bytes, sums.size()), 0xffffffffu) ^ 0xffffffffu;
  return BigEndian(static_cast<std::uint32_t>(data.size())) + sums + BigEndian(crc);
}

// The archive with one byte of the named entry's packed bytes changed.
std::string WithEntryDamaged(const std::string& name) {
  // Returns an empty string if the archive cannot be read, and the archive unchanged if no entry
  // has that name.
  std::string bytes = Zip(Built());
  std::vector<helpbook::ArchiveEntry> entries;
  std::string why;
  if (!helpbook::ReadArchive(bytes, entries, why)) return {};
  for (const helpbook::ArchiveEntry& entry : entries)
    if (entry.name == name) bytes[entry.data + entry.packedSize / 2] ^= 0x5a;
  return bytes;
}

// Pages the contents do not list, each of that size, in the writer's order.
Files WithPages(std::size_t count, std::size_t size) {
  Files files = Built();
  // The x run is the size minus the head, minus 7 for "<p>" and "</p>", minus the end, so each
  // page is exactly `size` bytes. `size` must exceed these parts, or the subtraction wraps.
  const std::string page =
      helpbook::PageHead("Extra") + "<p>" +
      std::string(size - helpbook::PageHead("Extra").size() - 7 - helpbook::kPageEnd.size(), 'x') +
      "</p>" + std::string(helpbook::kPageEnd);
  for (std::size_t i = 0; i < count; ++i)
    files.emplace_back("X" + std::to_string(i) + ".html", page);
  return Sorted(std::move(files));
}

std::function<std::string()> Zipped(std::function<Files()> files) {
  // The file list is built and zipped only when the row's bytes are asked for.
  return [files = std::move(files)] { return Zip(files()); };
}

// The built book with a second book hidden in its archive, where a zip64 reader finds it.
std::function<std::string()> Hiding(std::function<Files()> hidden) {
  // Both the outer book and the hidden one are zipped only when called.
  return [hidden = std::move(hidden)] { return WithHiddenArchive(Zip(Built()), Zip(hidden())); };
}

}  // namespace

std::string InnerZip() {
  // One contents file with a single empty sitemap entry and one page, so archive checks have real
  // inner entries to find.
  return Zip({{"inhoud.hhc", "<ul><li><object type=\"text/sitemap\"></object></ul>"},
              {"index.html", "<html><body>Binnen</body></html>"}});
}

std::string PictureClaiming(std::uint32_t side) {
  // Width and height are both `side`, so 20,000 claims 400,000,000 pixels while the picture data
  // stays a few bytes.
  const std::string header =
      BigEndian(side) + BigEndian(side) + std::string("\x01\x00\x00\x00\x00", 5);
  return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) +
         PngChunk("IDAT", std::string("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9)) +
         PngChunk("IEND", "");
}

const std::vector<BadBook>& BadBooks() {
  // Built once on first call. Each row holds its name, its bytes, the expected state and rule,
  // and, when its fifth value is true, a mark that the program's start tries it too.
  static const std::vector<BadBook> books = {
      // --- a second book behind a zip64 locator in the last directory record's comment: the
      //     toolkit's reader read it, the start read the first; the viewer crashed, showed a file
      //     outside the book, or exhausted itself on the hidden book -----------------------------
      {"AHiddenBookWithContentsNested70Deep",
       Hiding([] { return In(kContentsEntry, BirthEntry(), Nested(BirthEntry(), 70)); }), kDamaged,
       kArchive, true},
      {"AHiddenBookShowingAFileOutside", Hiding([] {
         // Three places are pointed at one file, topic 2042's Local value, the contents' start
         // page and the project's default topic, so every way to a first page leads there.
         Files files =
             In(kContentsEntry, kBirthLocal, "<param name=\"Local\" value=\"/etc/hostname\">");
         files = Replaced(files, kContentsEntry, "value=\"index.html\"", "value=\"/etc/hostname\"");
         return Replaced(files, kProjectEntry, "Default topic=index.html",
                         "Default topic=/etc/hostname");
       }),
       kDamaged, kArchive, true},
      {"AHiddenBookWithA60MBPage", Hiding([] {
         // `60u << 20` is 62,914,560 bytes of 'x' inside one paragraph.
         return In(kBirthPage, "</h1>", "</h1>\n<p>" + std::string(60u << 20, 'x') + "</p>");
       }),
       kDamaged, kArchive, true},
      {"AHiddenBookWithAHugePicture", Hiding([] {
         // The picture is both added as an entry and referenced from the page, so a viewer would
         // decode it.
         return Plus(In(kBirthPage, "<h1>", "<img src=\"LOGO.png\"><h1>"), "LOGO.png",
                     PictureClaiming(20000));
       }),
       kDamaged, kArchive, true},
      // --- the viewer crashed: contents nested past its 64 levels, an index past its 128 -------
      {"ContentsNested64Deep",
       Zipped([] { return In(kContentsEntry, BirthEntry(), Nested(BirthEntry(), 64)); }),
       kOtherShape, kContents, true},
      {"ContentsNested500Deep",
       Zipped([] { return In(kContentsEntry, BirthEntry(), Nested(BirthEntry(), 500)); }),
       kOtherShape, kContents},
      {"ContentsNested20000Deep",
       Zipped([] { return In(kContentsEntry, BirthEntry(), Nested(BirthEntry(), 20000)); }),
       kOtherShape, kContents},
      {"IndexNested129Deep",
       Zipped([] { return In(kIndexEntry, BirthIndexEntry(), Nested(BirthIndexEntry(), 129)); }),
       kOtherShape, kIndex, true},
      // --- a file outside the book shown as help -------------------------------------------------
      {"ACharacterReferenceInAParametersName", Zipped([] {
         // Decoded, "&#111;" is 'o', so the parameter's name reads as Local only after references
         // are resolved.
         return In(kContentsEntry, kBirthLocal,
                   "<param name=\"L&#111;cal\" value=\"/etc/hostname\">");
       }),
       kOtherShape, kContents, true},
      {"AContentsInUtf7", Zipped([] {
         // The parameter as UTF-7 writes it: "<" +ADw-, '"' +ACI-, "/" +AC8-, ">" +AD4-.
         return Replaced(
             In(kContentsEntry, "charset=utf-8", "charset=utf-7"), kContentsEntry, kBirthLocal,
             "+ADw-param name=+ACI-Local+ACI- value=+ACI-+AC8-etc+AC8-hostname+ACI-+AD4-");
       }),
       kOtherShape, kContents, true},
      // --- memory: a picture of 20,000 x 20,000 pixels, a page of 60 MB --------------------------
      {"AHugePicture", Zipped([] {
         // The same picture as in the hidden-book row, here in the book itself.
         return Plus(In(kBirthPage, "<h1>", "<img src=\"LOGO.png\"><h1>"), "LOGO.png",
                     PictureClaiming(20000));
       }),
       kOtherShape, kEntries, true},
      {"APictureOnAPage",
       Zipped([] { return In(kBirthPage, "<h1>", "<img src=\"index.html\"><h1>"); }), kOtherShape,
       kPage},
      {"A60MBPage", Zipped([] {
         return In(kBirthPage, "</h1>", "</h1>\n<p>" + std::string(60u << 20, 'x') + "</p>");
       }),
       kOtherShape, kSize, true},
      {"APageJustPastItsBound", Zipped([] {
         const std::size_t size = ContentOf(Built(), kBirthPage).size();
         // The replacement adds 8 bytes ("\n<p>" and "</p>") plus the x run, so the page ends
         // exactly one byte past `kLargestPage`.
         return In(kBirthPage, "</h1>",
                   "</h1>\n<p>" + std::string(helpbook::kLargestPage + 1 - size - 8, 'x') + "</p>");
       }),
       kOtherShape, kSize},
      {"TheBookPastItsBound", Zipped([] { return WithPages(70, 60u << 10); }), kOtherShape, kSize},
      {"MorePagesThanItsBound", Zipped([] { return WithPages(helpbook::kMostPages, 200); }),
       kOtherShape, kSize},
      // --- the start passed them, the first help request failed ----------------------------------
      {"AnEmptyLastContentsFile", Zipped([] {
         // A "Contents file=" line with an empty value is added after the language line.
         return In(kProjectEntry, "Language=0x413 Dutch (Netherlands)\n",
                   "Language=0x413 Dutch (Netherlands)\nContents file=\n");
       }),
       kOtherShape, kProject, true},
      {"AProjectInCapitals", Zipped([] { return Renamed(Built(), kProjectEntry, "BOEK.HHP"); }),
       kOtherShape, kEntries, true},
      {"AnOddSitemapType", Zipped([] {
         return In(kContentsEntry, "type=\"text/sitemap\"", "type=\"x-text/sitemap\"", true);
       }),
       kOtherShape, kContents, true},
      {"ASitemapTypeInCapitals", Zipped([] {
         return In(kContentsEntry, "type=\"text/sitemap\"", "TYPE=\"TEXT/SITEMAP\"", true);
       }),
       kOtherShape, kContents},
      {"AZipBehindOtherBytes",
       Zipped([] { return Plus(Built(), "logo.png", "<html></html>" + InnerZip()); }), kOtherShape,
       kEntries, true},
      {"AZipBehindAPagesText",
       Zipped([] { return In(kBirthPage, "</h1>", "</h1>\n" + InnerZip()); }), kOtherShape, kPage,
       true},
      // --- the project's lines -------------------------------------------------------------------
      {"ALineOf299Characters", Zipped([] {
         // 19 + 280 gives a line of 299 characters, one under the 300-character rows below.
         return In(kProjectEntry, "Title=Tarvalon 2013",
                   "Title=Tarvalon 2013" + std::string(280, 'x'));
       }),
       kOtherShape, kProject},
      {"ALineEndedByACrAlone", Zipped([] {
         // A lone CR separates the title from an added "Index file=x" line.
         return In(kProjectEntry, "Title=Tarvalon 2013\n", "Title=Tarvalon 2013\rIndex file=x\n");
       }),
       kOtherShape, kProject, true},
      {"ALineOf300Characters", Zipped([] { return LongLineCounting("x", 1); }), kOtherShape,
       kProject, true},
      {"ALineOf300CharactersCountingAmpersands", Zipped([] { return LongLineCounting("&", 5); }),
       kOtherShape, kProject, true},
      {"ALineOf300CharactersCountingLessThanSigns", Zipped([] { return LongLineCounting("<", 4); }),
       kOtherShape, kProject, true},
      {"ALineOf300CharactersCountingGreaterThanSigns",
       Zipped([] { return LongLineCounting(">", 4); }), kOtherShape, kProject, true},
      {"ANulInTheProject", Zipped([] {
         // The length 20 keeps the NUL inside the string, which a plain `const char*` constructor
         // would stop at.
         return In(kProjectEntry, "Title=Tarvalon 2013", std::string("Title=Tarvalon\0 2013", 20));
       }),
       kOtherShape, kProject},
      {"ProjectLinesEndedByCrLf", Zipped([] { return In(kProjectEntry, "\n", "\r\n", true); }),
       kOtherShape, kProject},
      {"DefaultTopicOutside", Zipped([] {
         return In(kProjectEntry, "Default topic=index.html", "Default topic=/etc/passwd");
       }),
       kOtherShape, kProject},
      {"AnAnchorOnTheContentsFile", Zipped([] {
         return In(kProjectEntry, "Contents file=tarvalon.hhc", "Contents file=tarvalon.hhc#boven");
       }),
       kOtherShape, kProject},
      {"AnotherContentsFile", Zipped([] {
         return In(kProjectEntry, "Contents file=tarvalon.hhc", "Contents file=tarvalon.hhk");
       }),
       kOtherShape, kProject},
      {"AProjectsKeyInCapitals", Zipped([] {
         return In(kProjectEntry, "Contents file=tarvalon.hhc", "CONTENTS FILE=tarvalon.hhc");
       }),
       kOtherShape, kProject},
      {"TheProjectsPagesInAnotherOrder", Zipped([] {
         // Only the order of two page lines in the project changes; every name stays the same.
         return In(kProjectEntry, "PERSOON.html\nBURGST.html\n", "BURGST.html\nPERSOON.html\n");
       }),
       kOtherShape, kProject},
      // --- entries the book has no place for, or names the reader takes for others ---------------
      {"ASecondProjectWithADotSlash",
       [] {
         // The entry is added under a placeholder of the same length as the name then written over
         // it, "..x.hhp" and "./x.hhp" both being 7 characters.
         return WithNameWritten(
             Zip(Plus(Built(), "..x.hhp", "[OPTIONS]\nContents file=inner.zip#zip:p.htm\n")),
             "..x.hhp", "./x.hhp");
       },
       kOtherShape, kEntries, true},
      {"ASecondProjectWithALeadingSlash",
       [] {
         // "_x.hhp" and "/x.hhp" are both 6 characters.
         return WithNameWritten(
             Zip(Plus(Built(), "_x.hhp", "[OPTIONS]\nContents file=inner.zip#zip:p.htm\n")),
             "_x.hhp", "/x.hhp");
       },
       kOtherShape, kEntries, true},
      {"ABackslashInAName", Zipped([] { return Renamed(Built(), kBirthPage, "PERSOON\\.html"); }),
       kOtherShape, kEntries},
      {"APageInLowerCase", Zipped([] {
         // The page is renamed and every mention in the contents, index and project is lowered
         // too, so only the case of the name differs from the built book.
         Files files = Renamed(Built(), kBirthPage, "persoon.html");
         for (const std::string& list : {kContentsEntry, kIndexEntry, kProjectEntry})
           files = Replaced(files, list, kBirthPage, "persoon.html", true);
         return files;
       }),
       kOtherShape, kEntries},
      {"TwoEntriesOfOneName",
       Zipped([] { return Plus(Built(), kStartEntry, ContentOf(Built(), kStartEntry)); }),
       kOtherShape, kEntries},
      {"AnEntryOutOfOrder", Zipped([] {
         Files files = Built();
         // The first two entries of the sorted list are swapped, and `Zipped` keeps this order.
         std::swap(files[0], files[1]);
         return files;
       }),
       kOtherShape, kEntries},
      {"AProjectsCache", Zipped([] {
         // The cache is named after the project with ".cached" added and holds four fixed bytes.
         return Plus(Built(), kProjectEntry + ".cached", std::string("\x05\0\0\0", 4));
       }),
       kOtherShape, kEntries},
      {"APictureInAFolder",
       Zipped([] { return Plus(Built(), "plaatjes/logo.png", PictureClaiming(16)); }), kOtherShape,
       kEntries},
      {"APageTheContentsDoNotList",
       Zipped([] { return Plus(Built(), "EXTRA.html", ContentOf(Built(), kStartEntry)); }),
       kOtherShape, kEntries},
      {"WithoutTheIndex", Zipped([] { return Without(Built(), kIndexEntry); }), kOtherShape,
       kEntries},
      {"NoFiles", [] { return Zip({}); }, kOtherShape, kEntries},
      {"WithoutTheProject", Zipped([] { return Without(Built(), kProjectEntry); }), kOtherShape,
       kEntries},
      {"WithoutTheContents", Zipped([] { return Without(Built(), kContentsEntry); }), kOtherShape,
       kEntries},
      {"TheProjectInAFolder",
       Zipped([] { return Renamed(Built(), kProjectEntry, "deel/tarvalon.hhp"); }), kOtherShape,
       kEntries},
      {"ASecondProject", Zipped([] {
         return Plus(Built(), "tweede.hhp", "[OPTIONS]\nContents file=tarvalon.hhc\n");
       }),
       kOtherShape, kEntries},
      // --- archives inside the book, whatever they are called ------------------------------------
      {"AnInnerZip", Zipped([] { return WithClaimingZip(); }), kOtherShape, kEntries, true},
      {"APictureInAnInnerZip", Zipped([] {
         // The page refers to a page inside the inner zip, whose header claims `kHuge` bytes.
         return WithClaimingZip(kBirthPage, "<h1>", "<img src=\"inner.zip#zip:p.htm\"><h1>");
       }),
       kOtherShape, kEntries, true},
      {"DefaultTopicInAnInnerZip", Zipped([] {
         return WithClaimingZip(kProjectEntry, "Default topic=index.html",
                                "Default topic=inner.zip#zip:p.htm");
       }),
       kOtherShape, kEntries, true},
      {"IndexInAnInnerZipAfterACrAlone", Zipped([] {
         // The index line hides behind a lone CR, as in `ALineEndedByACrAlone`, and points into
         // the inner zip.
         return WithClaimingZip(kProjectEntry, "Title=Tarvalon 2013\n",
                                "Title=Tarvalon 2013\rIndex file=inner.zip#zip:p.htm\n");
       }),
       kOtherShape, kEntries, true},
      {"AZipCalledAPicture", Zipped([] { return Plus(Built(), "logo.png", InnerZip()); }),
       kOtherShape, kEntries},
      {"AZipCalledAPage", Zipped([] { return Plus(Built(), "EXTRA.html", InnerZip()); }),
       kOtherShape, kEntries},
      // Stored, an inner zip's bytes stand in the book as they are: the writer deflates.
      {"AStoredZip",
       [] { return ToolkitZip(Plus(Built(), "inner.zip", InnerZip()), wxZIP_METHOD_STORE); },
       kDamaged, kArchive},
      {"AnEmptyZip", Zipped([] { return Plus(Built(), "leeg.zip", Zip({})); }), kOtherShape,
       kEntries},
      {"ATar", Zipped([] {
         // A tar archive stored under a picture's name.
         return Plus(Built(), "logo.png", Tar({{"p.htm", "<html></html>"}}));
       }),
       kOtherShape, kEntries},
      // --- contents leading out of the book, or written otherwise --------------------------------
      {"APageInAnInnerZip",
       Zipped([] { return In(kContentsEntry, kPageValue, "value=\"inner.zip#zip:index.html\""); }),
       kOtherShape, kContents},
      {"ACharacterReferenceForTheNumberSign", Zipped([] {
         // "&#35;" decodes to '#', so the value reaches the inner zip only once references are
         // resolved.
         return In(kContentsEntry, kPageValue, "value=\"inner.zip&#35;zip:index.html\"");
       }),
       kOtherShape, kContents},
      {"AnEscapedNumberSign", Zipped([] {
         // "%23" is the percent-escape of '#'.
         return In(kContentsEntry, kPageValue, "value=\"inner.zip%23zip:index.html\"");
       }),
       kOtherShape, kContents},
      {"AnUnquotedValue",
       Zipped([] { return In(kContentsEntry, kPageValue, "value=" + kBirthPage); }), kOtherShape,
       kContents},
      {"AnAbsolutePath",
       Zipped([] { return In(kContentsEntry, kPageValue, "value=\"/etc/passwd\""); }), kOtherShape,
       kContents},
      {"AFileAddress",
       Zipped([] { return In(kContentsEntry, kPageValue, "value=\"file:///etc/passwd\""); }),
       kOtherShape, kContents},
      {"AWebAddress", Zipped([] {
         return In(kContentsEntry, kPageValue, "value=\"https://voorbeeld.example/\"");
       }),
       kOtherShape, kContents},
      {"UpOutOfTheBook",
       Zipped([] { return In(kContentsEntry, kPageValue, "value=\"../" + kBirthPage + "\""); }),
       kOtherShape, kContents},
      {"APageTheBookLacks",
       Zipped([] { return In(kContentsEntry, kPageValue, "value=\"ONTBREEKT.html\""); }),
       kOtherShape, kContents},
      {"AnAnchorWithAProtocol", Zipped([] {
         // The anchor holds "zip:", the form used after '#' to reach into an inner zip.
         return In(kContentsEntry, kPageValue, "value=\"" + kBirthPage + "#zip:index.html\"");
       }),
       kOtherShape, kContents},
      {"AnIdNotItsAnchors", Zipped([] {
         // The topic's ID becomes 2049 while its page anchor stays t2042.
         return In(kContentsEntry, "#t2042\"><param name=\"ID\" value=\"2042\"",
                   "#t2042\"><param name=\"ID\" value=\"2049\"");
       }),
       kOtherShape, kContents},
      {"ATopicListedTwice",
       Zipped([] { return In(kContentsEntry, BirthEntry(), BirthEntry() + BirthEntry()); }),
       kOtherShape, kContents},
      {"ContentsLinesEndedByCrLf", Zipped([] { return In(kContentsEntry, "\n", "\r\n", true); }),
       kOtherShape, kContents},
      {"APagesEntryWithAnAnchor",
       Zipped([] { return In(kContentsEntry, kPageValue, "value=\"" + kBirthPage + "#t2042\""); }),
       kOtherShape, kContents},
      {"ContentsListingNothing", Zipped([] {
         // The whole contents file is replaced by one empty list.
         return Replaced(Built(), kContentsEntry, ContentOf(Built(), kContentsEntry),
                         "<html><body><ul></ul></body></html>");
       }),
       kOtherShape, kContents},
      {"ContentsWithoutTheStartPage",
       Zipped([] { return In(kContentsEntry, LineWith(kContentsEntry, "\"index.html\""), ""); }),
       kOtherShape, kContents},
      {"ANameWithAControlCharacter", Zipped([] {
         // "&#10;" decodes to a line feed inside the topic's name.
         return In(kContentsEntry, "value=\"Geboortedatum\"", "value=\"Geboorte&#10;datum\"");
       }),
       kOtherShape, kContents},
      {"ANameOutsideTheCodePage", Zipped([] {
         // Code point 8800 lies above 255, outside any single-byte code page.
         return In(kContentsEntry, "value=\"Geboortedatum\"", "value=\"Geboorte&#8800;datum\"");
       }),
       kOtherShape, kContents},
      {"AnIndexPageOutside", Zipped([] {
         return In(kIndexEntry, "value=\"" + kBirthPage + "#t2042\"", "value=\"/etc/passwd\"");
       }),
       kOtherShape, kIndex},
      {"AnIndexOutOfOrder", Zipped([] {
         // Swapping the two lines needs them to stand next to each other in this order in the
         // built index, since their joined text is what `In` searches for.
         const std::string first = LineWith(kIndexEntry, "\"Aandelen en obligaties\"");
         const std::string second = LineWith(kIndexEntry, "\"Aanmerkelijk belang\"");
         return In(kIndexEntry, first + second, second + first);
       }),
       kOtherShape, kIndex},
      // --- pages outside the page grammar --------------------------------------------------------
      {"APageWithALink",
       Zipped([] { return In(kBirthPage, "</h1>", "</h1>\n<a href=\"/etc/hostname\">x</a>"); }),
       kOtherShape, kPage},
      {"APageInUtf7", Zipped([] { return In(kBirthPage, "charset=utf-8", "charset=utf-7"); }),
       kOtherShape, kPage},
      {"APageNested9Deep", Zipped([] {
         // Nine nested `<b>` tags around a single x.
         std::string nested = "x";
         for (int i = 0; i < 9; ++i) nested = "<b>" + nested + "</b>";
         return In(kBirthPage, "</h1>", "</h1>\n" + nested);
       }),
       kOtherShape, kPage},
      {"APageWithoutATopicsAnchor",
       Zipped([] { return In(kBirthPage, "<a name=\"t2042\"></a>", ""); }), kOtherShape, kPage},
      {"APageWithAControlCharacter", Zipped([] { return In(kBirthPage, "</h1>", "</h1>\x01"); }),
       kOtherShape, kPage},
      {"APageInLatin1", Zipped([] { return In(kBirthPage, "</h1>", "</h1>caf\xe9"); }), kOtherShape,
       kPage},
      {"APageWithAReferenceTheWriterDoesNotWrite",
       Zipped([] { return In(kBirthPage, "</h1>", "</h1>&nbsp;"); }), kOtherShape, kPage},
      {"APageWithAStyle",
       Zipped([] { return In(kBirthPage, "<h1>", "<h1 style=\"font-size:900px\">"); }), kOtherShape,
       kPage},
      {"APageWithATable", Zipped([] {
         return In(kBirthPage, "</h1>",
                   "</h1>\n<table><tr><td colspan=\"30000\">x</td></tr></table>");
       }),
       kOtherShape, kPage},
      {"APageLeftOpen", Zipped([] { return In(kBirthPage, "</h1>", ""); }), kOtherShape, kPage},
      {"AStartPageWithAPicture",
       Zipped([] { return In(kStartEntry, "<h1>", "<img src=\"LOGO.png\"><h1>"); }), kOtherShape,
       kPage},
      // --- damaged archives ----------------------------------------------------------------------
      {"CutShort",
       [] {
         std::string bytes = Zip(Built());
         // The last 7 bytes of the archive are cut off.
         bytes.resize(bytes.size() - 7);
         return bytes;
       },
       kDamaged, kArchive, true},
      {"LocalSizeLarger", [] { return ClaimingSize(Zip(Built()), kHuge); }, kDamaged, kArchive,
       true},
      {"APageDamagedInItsBytes", [] { return WithEntryDamaged(kBirthPage); }, kDamaged, kArchive,
       true},
  };
  // Every caller gets the same vector; its lambdas are run anew on each call to `bytes`.
  return books;
}
