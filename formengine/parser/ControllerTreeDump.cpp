/*
 * Renders a built controller tree as indented text, using a sink that records bindings and notes
 * instead of applying them. RecordingBuildSink keeps each binding, under its binding name, and
 * each note in call order per controller address. DumpArea serves as the parse target: it records
 * its scope as a note and counts finishes. DumpControllerTree then walks depth first from the
 * root, writing one line per controller with its class and recorded pairs.
 */
#include "formengine/parser/ControllerTreeDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "formengine/controllers/GroupControllers.h"

namespace {

std::string ClassName(const BaseController& controller) {
  // typeid on a reference to a polymorphic class yields the dynamic type, so each line names the
  // concrete controller class.
  const char* mangled = typeid(controller).name();
  int status = 0;
  // The demangler returns a malloc'd buffer, which std::free releases. A nonzero status keeps the
  // mangled name.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled != nullptr ? std::string(demangled.get()) : std::string(mangled);
}

// Control characters as C escapes, so that one controller stays on one line.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // A newline, a quote or a backslash is escaped, so a value cannot break the line or end its
    // quotes early.
    if (c == '\n') {
      out += "\\n";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else {
      out += c;
    }
  }
  return out + '"';
}

void DumpNode(const BaseController& node, const RecordingBuildSink& sink, int depth,
              std::string& out) {
  // Two spaces per level of depth; the root starts at column 0.
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += ClassName(node);
  for (const auto& [name, value] : sink.NotesOf(node)) {
    out += ' ';
    out += name;
    out += '=';
    out += Quoted(value);
  }
  out += '\n';
  // Children() may be null for a controller without a child list, and null entries inside a list
  // are skipped.
  if (const BaseController::ChildList* children = node.Children()) {
    for (const auto& child : *children) {
      if (child != nullptr) DumpNode(*child, sink, depth + 1, out);
    }
  }
}

}  // namespace

void RecordingBuildSink::Bind(BaseController& controller, ScriptBinding binding,
                              std::string_view path) {
  // Bindings and notes share one list per controller, so the dump shows them interleaved in the
  // order the builder issued them.
  notes_[&controller].emplace_back(std::string(ScriptBindingName(binding)), std::string(path));
}

void RecordingBuildSink::Note(BaseController& controller, std::string_view name,
                              std::string_view value) {
  notes_[&controller].emplace_back(std::string(name), std::string(value));
}

bool RecordingBuildSink::ConditionHolds(std::string_view path) {
  // The transparent comparator lets a string_view be looked up without building a string.
  return trueConditions.contains(path);
}

const std::vector<std::pair<std::string, std::string>>& RecordingBuildSink::NotesOf(
    const BaseController& controller) const {
  // A controller that was never noted gets this shared empty list, so the returned reference
  // always stays valid.
  static const std::vector<std::pair<std::string, std::string>> kNone;
  const auto found = notes_.find(&controller);
  return found != notes_.end() ? found->second : kNone;
}

DumpArea::DumpArea(RecordingBuildSink& sink, int areaKind, bool screenReader)
    : sink_(sink), areaKind_(areaKind), screenReader_(screenReader) {
  panel_ = AddChild(std::make_unique<PanelController>(), true);
}

void DumpArea::SetScope(std::string_view path) { sink_.Note(*this, "area-scope", path); }

bool DumpArea::Finish() {
  // Counted so that callers can check how many screens or sections the script completed.
  ++finishCount_;
  return true;  // nothing to lay out
}

std::string DumpControllerTree(const BaseController& root, const RecordingBuildSink& sink) {
  std::string out;
  DumpNode(root, sink, 0, out);
  return out;
}
