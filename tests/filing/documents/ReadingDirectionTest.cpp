// Reading a data document back (kind 4): it is read from a file of the data documents' kind,
// checked against the template, merged into it and stored into the model.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tests/filing/documents/DocumentTestSupport.h"

namespace {

namespace fs = std::filesystem;

// The template for the tests: naam is bound to the name with at most 20 characters and must occur
// once, and bsn is bound to the number with exactly 9 characters. The fixed element extra may
// occur twice but is never present in the data files.
constexpr char kTemplate[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<v maxOccurs=\"1\"><naam isGOMref=\"1\" maxLength=\"20\" minOccurs=\"1\" maxOccurs=\"1\">"
    "/aangever.sNaam</naam><bsn isGOMref=\"1\" length=\"9\" maxOccurs=\"1\">/aangever.soFi.sNr"
    "</bsn><extra maxOccurs=\"2\"><x maxOccurs=\"1\">vast</x></extra></v>";

// Each test gets its own temporary folder for the data files, removed again in TearDown before the
// base fixture tears down.
class ReadingDirection : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    // The process id in the folder name keeps test processes running side by side from writing
    // into each other's files.
    folder = fs::temp_directory_path() / ("tarvalon-documents-" + std::to_string(getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    DocumentTest::TearDown();
  }
  // The file is written in binary mode so the bytes, including UTF-8 sequences, reach the disk
  // exactly as given.
  std::string File(const std::string& name, std::string_view content) {
    const fs::path path = folder / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }
  // Kind 4 reads data documents back. The template is handed in under the name viatempl.txt, so no
  // built archive is needed.
  std::unique_ptr<XmlDocumentController> Document(int kind = 4) {
    return Make(kind, ServicesWith({{"viatempl.txt", kTemplate}}));
  }
  // Every call overwrites the same gegevens.xml, so a test that needs two data files at once must
  // write the second under another name.
  std::string Data(std::string_view naam, std::string_view bsn) {
    return File("gegevens.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><v><naam>" +
                                    std::string(naam) + "</naam><bsn>" + std::string(bsn) +
                                    "</bsn></v>");
  }

  fs::path folder;
};

// The document reads only when it is of kind 4, the path names an existing file ending in .xml in
// any case, and the file parses with a UTF-8 declaration. Afterwards HasElement answers for the
// read data: extra is in the template but not in the file, so it is absent.
TEST_F(ReadingDirection, OnlyAFileOfTheDataKindIsRead) {
  const std::string data = Data("Ren\xc3\xa9", "123456782");
  EXPECT_FALSE(Document(0)->ReloadFromFile(data)) << "a message document reads nothing";
  auto document = Document();
  EXPECT_FALSE(document->ReloadFromFile(""));
  EXPECT_FALSE(document->ReloadFromFile((folder / "missing.xml").string()));
  EXPECT_FALSE(document->ReloadFromFile(File("gegevens.txt", "<v/>")));
  EXPECT_FALSE(document->ReloadFromFile(File("kapot.xml", "<v><naam>")));
  EXPECT_FALSE(document->ReloadFromFile(
      File("latin.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><v/>")));
  EXPECT_FALSE(document->ReloadFromFile(folder.string() + "/sub.xml")) << "no such file";
  EXPECT_TRUE(document->ReloadFromFile(File("HOOFD.XML", "<v/>"))) << "extension in any case";
  EXPECT_TRUE(document->ReloadFromFile(data));
  EXPECT_TRUE(document->HasElement("bsn"));
  EXPECT_TRUE(document->HasElement("v"));
  EXPECT_FALSE(document->HasElement("extra"));
}

// The occurrence index counts from 1, so 0 and 2 both give the empty text. An element with
// children yields its inner markup unindented, with entities decoded and not escaped again.
TEST_F(ReadingDirection, ValuesAreFoundByElementName) {
  auto document = Document();
  ASSERT_TRUE(document->ReloadFromFile(Data("A &amp; B", "123456782")));
  EXPECT_EQ(document->GetValueByPath("naam", 1), "A & B") << "texts are not escaped";
  EXPECT_EQ(document->GetValueByPath("v", 1), "<naam>A & B</naam><bsn>123456782</bsn>");
  EXPECT_EQ(document->GetValueByPath("naam", 2), "");
  EXPECT_EQ(document->GetValueByPath("naam", 0), "");
  EXPECT_EQ(document->GetValueByPath("geen", 1), "");
}

// The two-byte sequence read from the file is written as a single byte while the declaration still
// names UTF-8. Each reload replaces the previous data, so every refusal below is caused by the
// file just read.
TEST_F(ReadingDirection, TheDocumentIsWrittenInTheCodePageWhenItFitsTheTemplate) {
  auto document = Document();
  ASSERT_TRUE(document->ReloadFromFile(Data("Ren\xc3\xa9", "123456782")));
  std::string text;
  EXPECT_TRUE(document->WriteToString(text));
  EXPECT_EQ(text,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<v>\n  <naam>Ren\xe9</naam>\n  <bsn>123456782</bsn>\n</v>\n");
  ASSERT_TRUE(document->ReloadFromFile(Data("Ren\xc3\xa9", "12345678")));
  EXPECT_FALSE(document->WriteToString(text)) << "a value that breaks its facets";
  ASSERT_TRUE(document->ReloadFromFile(
      File("twee.xml", "<v><naam>a</naam><naam>b</naam><bsn>123456782</bsn></v>")));
  EXPECT_FALSE(document->WriteToString(text)) << "one naam at most";
  ASSERT_TRUE(document->ReloadFromFile(File("onbekend.xml", "<v><ander/></v>")));
  EXPECT_FALSE(document->WriteToString(text)) << "an element the template does not know";
}

TEST_F(ReadingDirection, ValidateStoresTheValuesIntoTheModel) {
  auto document = Document();
  ASSERT_TRUE(document->ReloadFromFile(Data("Ren\xc3\xa9", "123456782")));
  EXPECT_TRUE(document->Validate());
  EXPECT_EQ(ReadForced("/aangever.sNaam").Text(), "Ren\xe9");
  EXPECT_EQ(ReadForced("/aangever.soFi.sNr").Text(), "123456782");
}

// The name is valid, yet it is not stored either, because a facet failure in any element stops the
// whole store.
TEST_F(ReadingDirection, AValueThatBreaksItsFacetsStoresNothing) {
  auto document = Document();
  ASSERT_TRUE(document->ReloadFromFile(Data("Jan", "12345")));
  EXPECT_FALSE(document->Validate());
  EXPECT_TRUE(ReadForced("/aangever.sNaam").IsEmpty());
}

// The nine digits meet the length facet, so the refusal comes from the member's own check. Its
// queued error is expected to be gone afterwards.
TEST_F(ReadingDirection, AValueTheMemberRefusesFailsAndItsMessageIsDropped) {
  auto document = Document();
  ASSERT_TRUE(document->ReloadFromFile(Data("Jan", "123456789")));  // fails the eleven-test
  EXPECT_FALSE(document->Validate());
  EXPECT_TRUE(ReadForced("/aangever.soFi.sNr").IsEmpty());
  EXPECT_TRUE(sink->queued.empty()) << "the refusal's error is drained, not shown";
}

// Each call makes a fresh document that has read nothing. WriteToString then fails and clears the
// output string, which is why the "x" placed in it beforehand is expected to be gone.
TEST_F(ReadingDirection, NothingToValidateWithoutADataDocument) {
  EXPECT_FALSE(Document()->Validate());
  std::string text = "x";
  EXPECT_FALSE(Document()->WriteToString(text));
  EXPECT_EQ(text, "");
}

}  // namespace
