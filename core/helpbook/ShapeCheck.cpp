/*
 * Decides whether a help book's files are exactly what the writer would produce, and stops at the
 * first rule broken. CheckShape first runs CheckEntries on names and sizes alone. It then reads
 * the contents file back into a Contents model with ReadContents and requires the project and
 * index to equal the writer's text for that model. Last, it parses the start page and every listed
 * page with ReadPage and demands each topic's anchor. The fixed files are looked up only after
 * CheckEntries has shown they exist.
 */
#include "core/helpbook/ShapeCheck.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/helpbook/PageGrammar.h"

namespace helpbook {

namespace {

ShapeVerdict Fault(ShapeFault fault, std::string_view file, std::string why) {
  return {fault, std::string(file), std::move(why)};
}

// Linear search by exact name: the first match wins, and null means absent. CheckShape
// dereferences the result for fixed files only after CheckEntries has required them.
const std::string* ContentOf(const BookFiles& files, std::string_view name) {
  for (const auto& [file, content] : files)
    if (file == name) return &content;
  return nullptr;
}

}  // namespace

ShapeVerdict CheckEntries(const std::vector<ListedEntry>& entries) {
  // The bound on the entry count leaves room for the four fixed files beside at most kMostPages
  // pages.
  constexpr std::size_t kFixedFiles = 4;  // project, contents, index, start page
  if (entries.size() > kMostPages + kFixedFiles)
    return Fault(ShapeFault::kSize, {}, std::to_string(entries.size()) + " entries");
  std::size_t total = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ListedEntry& entry = entries[i];
    // A LargestEntry of 0 is taken as a name the book has no entry for; any other value bounds
    // that entry's size.
    const std::size_t largest = LargestEntry(entry.name);
    if (largest == 0) return Fault(ShapeFault::kEntries, entry.name, "no entry of a book");
    // Names must strictly ascend, so a repeated name fails here as well as one out of order.
    if (i > 0 && !(entries[i - 1].name < entry.name))
      return Fault(ShapeFault::kEntries, entry.name, "out of the writer's order");
    if (entry.size > largest)
      return Fault(ShapeFault::kSize, entry.name, std::to_string(entry.size) + " bytes");
    total += entry.size;
    // The total is checked after each addition, so the fault names the entry that first carries
    // the running total past kLargestBook.
    if (total > kLargestBook)
      return Fault(ShapeFault::kSize, entry.name,
                   "the book passes " + std::to_string(kLargestBook));
  }
  // The fixed files are sought only after the loop, so a size or order fault is reported before a
  // missing file.
  for (const std::string_view fixed : {kProjectFile, kContentsFile, kIndexFile, kStartPage}) {
    if (std::none_of(entries.begin(), entries.end(),
                     [&](const ListedEntry& entry) { return entry.name == fixed; }))
      return Fault(ShapeFault::kEntries, fixed, "missing");
  }
  return {};
}

bool ReadContents(std::string_view text, Contents& contents, std::string& why) {
  // Cleared first; on a false answer it keeps the entries read before the fault.
  contents.clear();
  std::set<std::string> files;
  std::set<int> numbers;
  bool start = true;
  // Splits the text at '\n'. A last line without one is still read, and `at` stepping past the end
  // closes the loop.
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ListEntry entry;
    if (!ReadListEntry(line, entry)) continue;  // the writer's other lines: compared below
    // std::exchange yields true only for the first parsed entry, which is skipped; every later
    // entry is checked.
    if (std::exchange(start, false)) continue;  // the start page's
    if (!IsBookText(entry.name)) {
      why = "a name of no book: " + entry.local;
      return false;
    }
    if (entry.id == -1) {
      // A page: NAME.html, once.
      if (!IsPageFile(entry.local) || !files.insert(entry.local).second ||
          contents.size() == kMostPages) {
        why = "a page the writer does not list: " + entry.local;
        return false;
      }
      contents.push_back({entry.local, entry.name, {}});
      continue;
    }
    // A topic of the page before it, at its anchor, once.
    if (contents.empty() || entry.id < 1 || entry.id > kHighestTopic ||
        entry.local != contents.back().file + "#" + TopicAnchor(entry.id) ||
        !numbers.insert(entry.id).second) {
      // Reached when the topic follows no page, has a number outside 1..kHighestTopic, does not
      // point at the last page's file with that number's anchor, or reuses a number. The `numbers`
      // set spans all pages, so numbers are unique across the whole contents.
      why = "a topic the writer does not list: " + entry.local;
      return false;
    }
    contents.back().topics.push_back({entry.id, entry.name});
  }
  // The round trip rejects whatever the loop skipped or accepted loosely: the text must equal,
  // byte for byte, what ContentsText writes for the model.
  if (ContentsText(contents) != text) {
    why = "not as the writer writes its contents";
    return false;
  }
  return true;
}

ShapeVerdict CheckShape(const BookFiles& files) {
  std::vector<ListedEntry> listed;
  // Sizes are the content lengths, so the same bounds apply as when only the archive listing is
  // known.
  for (const auto& [name, content] : files) listed.push_back({name, content.size()});
  if (ShapeVerdict entries = CheckEntries(listed); !entries.Accepted()) return entries;

  Contents contents;
  std::string why;
  // CheckEntries has required the contents file, so ContentOf finds it here.
  if (!ReadContents(*ContentOf(files, kContentsFile), contents, why))
    return Fault(ShapeFault::kContents, kContentsFile, why);
  // The pages are the contents' own.
  for (const auto& [name, content] : files) {
    // Every page file present must be a section of the contents, and the next loop requires a file
    // for every section.
    if (IsPageFile(name) && std::none_of(contents.begin(), contents.end(),
                                         [&](const Section& s) { return s.file == name; }))
      return Fault(ShapeFault::kEntries, name, "a page the contents do not list");
  }
  for (const Section& section : contents) {
    if (ContentOf(files, section.file) == nullptr)
      return Fault(ShapeFault::kContents, kContentsFile, "lists a page it lacks: " + section.file);
  }
  // The project and index are not parsed: they must equal the writer's text for the model read
  // back from the contents.
  if (*ContentOf(files, kProjectFile) != ProjectText(contents))
    return Fault(ShapeFault::kProject, kProjectFile, "not the writer's project for the contents");
  if (*ContentOf(files, kIndexFile) != IndexText(contents))
    return Fault(ShapeFault::kIndex, kIndexFile, "not the writer's index for the contents");

  PageParts parts;
  // The start page must follow the page grammar, but it has no topics, so no anchor is sought in
  // it.
  if (!ReadPage(*ContentOf(files, kStartPage), parts, why))
    return Fault(ShapeFault::kPage, kStartPage, why);
  for (const Section& section : contents) {
    if (!ReadPage(*ContentOf(files, section.file), parts, why))
      return Fault(ShapeFault::kPage, section.file, why);
    for (const SectionTopic& topic : section.topics) {
      // The anchor comes from TopicAnchor, the same mapping ReadContents used to check the topic's
      // link.
      const std::string anchor = TopicAnchor(topic.number);
      if (std::find(parts.anchors.begin(), parts.anchors.end(), anchor) == parts.anchors.end())
        return Fault(ShapeFault::kPage, section.file, "no anchor " + anchor);
    }
  }
  return {};
}

}  // namespace helpbook
