// DraftSaveTest.cpp: what a save refuses before it writes, each refusal leaving the folder as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/Unprivileged.h"
#include "tools/maker/PuzzleCheck.h"
#include "tools/maker/PuzzleMaker.h"
#include "tools/maker/WordList.h"
#include "tools/studio/DraftSave.h"

namespace lexigrid::studio {
namespace {

// Saves drafts with SaveDraft into a fresh temporary folder, then checks the result it returns
// against the files on disk. SmallPuzzle makes the valid puzzle that the tests save, so a refusal
// must come from the title, the name or the folder. A save writes two files side by side, the book
// that lists the puzzle and the puzzle itself under its file name, and a refused save must leave
// neither behind.
maker::MadePuzzle SmallPuzzle() {
  maker::MakeRequest request;
  request.words = maker::MakeWordList({"apple", "banana", "cherry"}).words;
  const maker::MakeOutcome made = maker::MakePuzzle(request);
  EXPECT_TRUE(made.ok);
  return made.puzzle;
}

struct FieldCase {
  const char* name;
  const char* title;
  const char* fileName;
  SaveField field;
};

TEST(SaveDraft, RefusesATitleOrNameTheGameCannotUseAndWritesNothing) {
  // clang-format off
  const FieldCase kCases[] = {
    {"empty title", "", "FRUIT", SaveField::Title},
    {"a title past Latin-1", "Früchte 水果", "FRUIT", SaveField::Title},
    {"a control character", "Fruit\tweek", "FRUIT", SaveField::Title},
    {"51 characters", "Fruit week of the year, for the class of Ms Smith 1", "FRUIT", SaveField::Title},
    {"empty file name", "Fruit", "", SaveField::FileName},
    {"twelve characters", "Fruit", "FRUITWEEKEND", SaveField::FileName},
    {"a dot", "Fruit", "FRUIT.PZ", SaveField::FileName},
  };
  // clang-format on
  const maker::MadePuzzle puzzle = SmallPuzzle();
  // A new folder for each case keeps a file wrongly written by one case from being blamed on the
  // next.
  for (const FieldCase& c : kCases) {
    testsupport::TempFolder folder("studio-save");
    const SaveResult result = SaveDraft({folder.root() / "LEXIGRID.BK", c.title, c.fileName}, puzzle);
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_EQ(c.field, result.field) << c.name;
    EXPECT_TRUE(folder.names().empty()) << c.name;
  }
}

TEST(SaveDraft, WritesAPuzzleThatPassesTheCheckUnderALatin1Title) {
  testsupport::TempFolder folder("studio-save");
  const SaveResult result = SaveDraft({folder.root() / "LEXIGRID.BK", "Frühstück", "FRUIT"}, SmallPuzzle());
  ASSERT_TRUE(result.ok) << result.text;
  EXPECT_EQ(maker::kCheckClean, maker::CheckPuzzleFile(folder.path("FRUIT.PZ")).status);
  // Each ü is two bytes in the UTF-8 title and the one byte FC in the book. The literal is split
  // before "ck" because a hex escape runs on through every hex digit, and c is one.
  EXPECT_NE(std::string::npos, folder.read("LEXIGRID.BK").find("Fr\xFChst\xFC" "ck\r\nFRUIT\r\n"));
  // A folder that is not there is said so.
  const SaveResult missing = SaveDraft({folder.root() / "gone" / "LEXIGRID.BK", "Fruit", "FRUIT"}, SmallPuzzle());
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(std::string::npos, missing.text.find("does not exist")) << missing.text;
}

TEST(SaveDraft, AReadOnlyFolderIsRefusedAndKeepsItsFiles) {
  testsupport::TempFolder folder("studio-save");
  const std::string book = "Lexigrid v1.0 Puzzle Book File\r\nCopyright 2026 Lexigrid Team\r\n";
  // The book is written while the folder still allows it; the permission goes afterwards.
  folder.write("LEXIGRID.BK", book);
  std::filesystem::permissions(folder.root(), std::filesystem::perms::owner_write |
                                                  std::filesystem::perms::group_write |
                                                  std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  const maker::MadePuzzle puzzle = SmallPuzzle();
  // Under root the save runs as nobody, for whom the folder is as read-only as for a player.
  const std::string said = testsupport::RunUnprivileged([&] {
    const SaveResult result = SaveDraft({folder.root() / "LEXIGRID.BK", "Fruit", "FRUIT"}, puzzle);
    // A save that wrongly succeeds returns "saved", which does not contain "Cannot save", so the
    // check below fails and prints it.
    return result.ok ? std::string("saved") : result.text;
  });
  // Taking files out of a folder needs write permission on it, so that is given back before the
  // checks and before the folder is cleared away.
  std::filesystem::permissions(folder.root(), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
  EXPECT_NE(std::string::npos, said.find("Cannot save")) << said;
  // The name list also shows that no half-written puzzle or temporary file stayed behind.
  EXPECT_EQ((std::vector<std::string>{"LEXIGRID.BK"}), folder.names());
  EXPECT_EQ(book, folder.read("LEXIGRID.BK"));
}

}  // namespace
}  // namespace lexigrid::studio
