#pragma once
// The mappers of a take-over: while last year's file is read, each record (a member path and its
// value text) is offered to a tree of mappers; the mapper that knows the path keeps the parsed
// value, and once the whole file has been read the tree writes what it kept into this year's
// request.
//   OvernemenGegevensBase        owns its children; offers a path to them in order
//     TableMapper                a prefix and a table of field patterns (most mappers)
//       XRCOvernmPersoon ...     the families (OwnRequestMappers.h, IncomeTaxMappers.h)
//
// The file is outside data: a value that does not parse as its field's kind marks the mapper
// damaged, and a damaged tree writes nothing at all.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/values/GomValue.h"

class XRCGOM;

// Where a mapper writes: the root and the request (filer's or partner's) its values go to.
struct TakeOverTarget {
  XRCGOM& root;
  int request = -1;  // component index of the destination request
};

// The row number in a rest such as "regels(2).wBedrag": the digits after the first '(' up to a
// ')' within the next four characters; -1 when there is none.
[[nodiscard]] int ParseIndex(std::string_view rest);
// The rest with the text between the first '(' and the next ')' removed ("regels().wBedrag");
// empty when it has no '('.
std::string StripIndex(std::string_view rest);
// The country code when a row of the country table offered for foreign rows has it (an empty
// code matches the blank first row); otherwise "XXX".
GomValue CountryCodeCheck(const GomValue& value);

// Reads a record's value text as the kind into `out`; false when a text that is not empty does
// not read as the kind (a damaged record).
[[nodiscard]] bool ReadValueText(std::string_view text, ValueKind kind, GomValue& out);

// Writes a value into the member at `path` below the request, with change log and without
// notification; an unset value, or a path that the tree does not hold, leaves everything alone.
void WriteMember(const TakeOverTarget& target, std::string_view path, const GomValue& value);
// The member's current value (read with force); Unset when the path does not resolve.
GomValue ReadMember(const TakeOverTarget& target, std::string_view path);

class OvernemenGegevensBase {
 public:
  explicit OvernemenGegevensBase(int index = -1);
  virtual ~OvernemenGegevensBase();
  OvernemenGegevensBase(const OvernemenGegevensBase&) = delete;
  OvernemenGegevensBase& operator=(const OvernemenGegevensBase&) = delete;

  // True when this mapper or one of its descendants took the pair.
  [[nodiscard, gnu::warn_unused_result]] virtual bool NeemWaardeOver(std::string_view path,
                                                                     std::string_view value);
  // Writes this mapper's values, then its children's.
  virtual void SchrijfGegevens(const TakeOverTarget& target);
  // Builds the children (and theirs).
  virtual void MaakOnderdelen();

  int Index() const { return index_; }
  // The decimal index below 100, else empty.
  const std::string& IndexText() const { return indexText_; }
  // Whether this mapper or a descendant was offered a value it could not read.
  [[nodiscard]] bool IsDamaged() const;
  std::span<const std::unique_ptr<OvernemenGegevensBase>> Children() const { return children_; }
  // Appends a child (children are offered values in the order they were added).
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *child;
    children_.push_back(std::move(child));
    return added;
  }

 protected:
  void MarkDamaged() { damaged_ = true; }

 private:
  int index_;
  std::string indexText_;
  bool damaged_ = false;
  std::vector<std::unique_ptr<OvernemenGegevensBase>> children_;
};

// --- table-driven mappers --------------------------------------------------------------------

enum class Collect { kAssign, kSum, kSubtract };

// A field: the pattern compared with the rest after the prefix ('#' stands for the index, a
// "regels()" pattern for any row, summed), the kind the value is read as, the slot it goes to
// and where the slot is written ("=": the pattern's own path; empty: not as a plain member).
struct FieldRule {
  std::string_view pattern;
  ValueKind kind;
  int slot;
  Collect collect = Collect::kAssign;
  std::string_view destination = "=";
};

// A row of a block written from the slots of an indexed mapper: only when its description is
// not empty; -1 for a slot the row does not have.
struct RowWrite {
  std::string_view block;  // the block below the request
  int description;
  int amount;
  int country = -1;
  int tax = -1;
  bool negativeAsZero = false;
};

class TableMapper;
// Writes what the tables cannot say (runs after the plain members and rows).
using ExtraWrite = void (*)(TableMapper& mapper, const TakeOverTarget& target);

struct MapperSpec {
  std::string_view name;  // the class name, for listings and tests
  std::string_view prefix;
  bool indexed = false;
  std::span<const FieldRule> fields;
  std::span<const RowWrite> rows = {};
  ExtraWrite extra = nullptr;
  // Where the plain members are written relative to the request ("" for the request itself).
  std::string_view destinationPrefix = {};
};

class TableMapper : public OvernemenGegevensBase {
 public:
  explicit TableMapper(const MapperSpec& spec, int index = -1);

  [[nodiscard, gnu::warn_unused_result]] bool NeemWaardeOver(std::string_view path,
                                                             std::string_view value) override;
  void SchrijfGegevens(const TakeOverTarget& target) override;

  const MapperSpec& Spec() const { return spec_; }
  // The value collected in a slot (Unset when no record supplied it).
  const GomValue& Value(int slot) const;
  GomValue& ValueRef(int slot);

 protected:
  // Writes the plain members, the rows and the extra; the children follow in SchrijfGegevens.
  void WriteOwn(const TakeOverTarget& target);

 private:
  [[nodiscard]] bool TakeField(std::string_view rest, std::string_view value);
  void Keep(const FieldRule& rule, std::string_view text);

  const MapperSpec& spec_;
  std::vector<GomValue> values_;
};

// A pattern matched against a rest: '#' replaced by the index text's first character, "regels()"
// against the rest without its row number.
[[nodiscard]] bool PatternMatches(std::string_view pattern, std::string_view rest,
                                  const std::string& indexText);
