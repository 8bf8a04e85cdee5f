/*
 * Builds a fresh product tree before each test and reaches its members by path. SetUp picks the
 * real tax model or a FakeTaxModel, keeping a pointer to the fake for Model(). Read, ReadForced
 * and Write all go through one MemberRef::Write call: the reads pass an empty value, and Write and
 * ReadForced use forced mode.
 */
#include "tests/product/root/ProductTreeFixture.h"

#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "tests/support/GomPaths.h"

// Looks the person up as 0 for the filer and 1 for the partner; a page with no entry in the map
// gets the base TaxModelReads answer.
PageState FakeTaxModel::Page(XRCAangifte& person, RequestPage page) {
  const auto found = pages.find({Who(person), page});
  return found != pages.end() ? found->second : TaxModelReads::Page(person, page);
}

void ProductTreeTest::SetUp() {
  context = std::make_unique<ModelTestContext>();
  host = &context->host;
  sink = &context->sink;
  if (realTaxModel) {
    root = std::make_unique<XRCGOM>();
  } else {
    auto fake = std::make_unique<FakeTaxModel>();
    model = fake.get();
    root = std::make_unique<XRCGOM>(std::move(fake));
  }
  host->root = root.get();
  CalcCache::Instance().Reserve(CalcCache::kProductCapacity);
  ASSERT_TRUE(root->Reinitialise(true));
  // Cleared after Reinitialise, so a test sees only the messages and notifications its own steps
  // cause.
  sink->Clear();
  host->notified.clear();
}

void ProductTreeTest::TearDown() {
  // The root goes before the context, whose host still points at it.
  root.reset();
  context.reset();
}

FakeTaxModel& ProductTreeTest::Model() {
  CalcCache::Instance().InvalidateAll();
  // With the real model there is no fake: the test fails, and a static unused fake is returned so
  // callers still get a reference.
  if (model == nullptr) {
    ADD_FAILURE() << "this fixture reads the real tax model";
    static FakeTaxModel unused;
    return unused;
  }
  return *model;
}

int ProductTreeTest::ComponentIndex(std::string_view path) {
  const PathResolution found = ResolvePath(path);
  // A member path gives the index of its component, so a path ending in ".cAntwoord" gives the
  // question component's index.
  return found.IsMember() || found.IsComponent() ? found.component : -1;
}

namespace {

std::pair<int, int> MemberOf(std::string_view path) {
  const MemberRef member = ResolveMember(path);
  if (!member.Exists()) return {-1, -1};
  return {member.ComponentIndex(), member.MemberIndex()};
}

GomValue Access(std::string_view path, const GomValue& value, bool force) {
  const auto [component, member] = MemberOf(path);
  EXPECT_GE(member, 0) << path << " does not resolve";
  return MemberRef(component, member)
      .Write(value, force ? MemberWriteMode::kForced : MemberWriteMode::kUser);
}

}  // namespace

GomValue ProductTreeTest::Read(std::string_view path) { return Access(path, GomValue(), false); }
GomValue ProductTreeTest::ReadForced(std::string_view path) {
  return Access(path, GomValue(), true);
}
void ProductTreeTest::Write(std::string_view path, const GomValue& value) {
  Access(path, value, true);
}

bool ProductTreeTest::Applies(std::string_view path) {
  const int index = ComponentIndex(path);
  EXPECT_GE(index, 0) << path;
  return index >= 0 && ComponentAt(index)->IsApplicable();
}

void ProductTreeTest::Edit(std::string_view path, std::string_view text) { EditAtPath(path, text); }
