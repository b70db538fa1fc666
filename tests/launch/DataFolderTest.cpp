// DataFolderTest.cpp: which folder the game plays in, and setting it up at the start.
#include "launch/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/launch/LaunchFolder.h"
#include "tests/support/Unprivileged.h"

namespace lexigrid::launch {
namespace {

namespace fs = std::filesystem;

// The variables are passed in as a value, XDG_DATA_HOME first and HOME second, so the rows never
// touch the process's real environment. A relative path counts as unset: "data" falls through to
// HOME, and a relative HOME leaves nothing to fall back on.
TEST(DefaultDataFolder, FromTheEnvironment) {
  struct Case {
    const char* name;
    Environment env;
    fs::path expected;  // empty: an error
  };
  const Case cases[] = {
      {"XDG_DATA_HOME", {"/data", "/home/ann"}, "/data/lexigrid"},
      {"XDG_DATA_HOME without HOME", {"/data", ""}, "/data/lexigrid"},
      {"HOME when XDG_DATA_HOME is empty", {"", "/home/ann"}, "/home/ann/.local/share/lexigrid"},
      {"a relative XDG_DATA_HOME is ignored",
       {"data", "/home/ann"},
       "/home/ann/.local/share/lexigrid"},
      {"neither", {"", ""}, ""},
      {"a relative HOME", {"", "ann"}, ""},
  };
  for (const Case& c : cases) {
    const FolderChoice choice = DefaultDataFolder(c.env);
    EXPECT_EQ(choice.folder, c.expected) << c.name;
    // Exactly one of folder and error is filled. For "neither" the expected folder is empty, so
    // the error must not be.
    EXPECT_EQ(choice.error.empty(), !c.expected.empty()) << c.name << ": " << choice.error;
  }
}

// Entering a data folder changes the current folder of the whole process; the base class's
// TearDown puts it back, so one test cannot move the next.
class EnterDataFolderTest : public testing::LaunchFolder {
 protected:
  void SetUp() override {
    // Must come first: write() goes through the temporary folder that the base SetUp creates.
    LaunchFolder::SetUp();
    write("bundled/LEXIGRID.BK", "book");
    write("bundled/ANIMALS.PZ", "animals");
  }
  // No given folder and an empty XDG_DATA_HOME, so the choice falls to HOME and gives
  // home/.local/share/lexigrid. Nothing creates home beforehand.
  DataFolderRequest Fresh() const {
    return DataFolderRequest{{}, {"", at("home").string()}, at("bundled")};
  }
};

TEST_F(EnterDataFolderTest, AFreshHomeGetsTheBundledBook) {
  const FolderChoice choice = EnterDataFolder(Fresh());
  ASSERT_EQ(choice.error, "");
  EXPECT_EQ(choice.folder, at("home/.local/share/lexigrid"));
  EXPECT_EQ(fs::current_path(), choice.folder);
  EXPECT_EQ(names("home/.local/share/lexigrid"),
            (std::vector<std::string>{"ANIMALS.PZ", "LEXIGRID.BK"}));

  // Started again after a game changed the book, it copies back only what went missing.
  write("home/.local/share/lexigrid/LEXIGRID.BK", "grown book");
  // One file changed and one removed tell the cases apart: copying over everything would bring
  // back "book", and skipping a folder that already exists would leave ANIMALS.PZ missing.
  fs::remove(at("home/.local/share/lexigrid/ANIMALS.PZ"));
  ASSERT_EQ(EnterDataFolder(Fresh()).error, "");
  EXPECT_EQ(read("home/.local/share/lexigrid/LEXIGRID.BK"), "grown book");
  EXPECT_EQ(read("home/.local/share/lexigrid/ANIMALS.PZ"), "animals");
}

TEST_F(EnterDataFolderTest, WithoutBundledFilesTheFolderIsStillMade) {
  DataFolderRequest request = Fresh();
  // An empty bundled path means there is nothing to copy, which is not an error.
  request.bundled.clear();
  ASSERT_EQ(EnterDataFolder(request).error, "");
  EXPECT_TRUE(names("home/.local/share/lexigrid").empty());
}

TEST_F(EnterDataFolderTest, AGivenFolderIsPlayedAsItIs) {
  write("class/LEXIGRID.BK", "the teacher's book");
  DataFolderRequest request = Fresh();
  // The home and bundled paths stay in the request, so the checks below show that a given folder
  // overrides both.
  request.given = at("class");
  const FolderChoice choice = EnterDataFolder(request);
  ASSERT_EQ(choice.error, "");
  EXPECT_EQ(fs::current_path(), at("class"));
  EXPECT_EQ(names("class"), (std::vector<std::string>{"LEXIGRID.BK"}));
  EXPECT_EQ(read("class/LEXIGRID.BK"), "the teacher's book");
  EXPECT_FALSE(fs::exists(at("home"))) << "the player's own folder was made as well";
}

TEST_F(EnterDataFolderTest, AGivenRelativeFolderIsTakenFromTheStartingFolder) {
  fs::create_directories(at("class"));
  // "class" is resolved against the current folder, so that has to be the root before the call.
  fs::current_path(root_);
  DataFolderRequest request = Fresh();
  request.given = "class";
  const FolderChoice choice = EnterDataFolder(request);
  ASSERT_EQ(choice.error, "");
  // The answer is absolute: once inside the folder, a relative "class" would mean class/class.
  EXPECT_EQ(choice.folder, at("class"));
  EXPECT_EQ(fs::current_path(), at("class"));
}

TEST_F(EnterDataFolderTest, AFolderThatCannotBeUsedIsOneLineAndNoMove) {
  write("a-file", "x");
  write("home/.local/share/lexigrid", "a file where the folder goes");
  struct Case {
    const char* name;
    DataFolderRequest request;
    // Only the start of the message; "cannot create" ends in a colon because the reason after it
    // is left open.
    std::string error;
  };
  // clang-format off
  const Case cases[] = {
      {"given folder missing", {at("missing"), {}, {}}, "the data folder \"" + at("missing").string() + "\" does not exist"},
      {"given folder is a file", {at("a-file"), {}, {}}, "the data folder \"" + at("a-file").string() + "\" is not a folder"},
      {"default folder is a file", Fresh(),
       "the data folder \"" + at("home/.local/share/lexigrid").string() + "\" is not a folder"},
      {"default folder under a file", {{}, {at("a-file/data").string(), ""}, {}},
       "cannot create the data folder \"" + at("a-file/data/lexigrid").string() + "\": "},
      {"no home", {{}, {"", ""}, {}}, "cannot find a data folder"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Set again for each case, so the last check shows whether this case moved.
    fs::current_path(root_);
    const FolderChoice choice = EnterDataFolder(c.request);
    EXPECT_EQ(choice.error.substr(0, c.error.size()), c.error) << c.name;
    EXPECT_EQ(choice.error.find('\n'), std::string::npos) << c.name;
    EXPECT_TRUE(choice.folder.empty()) << c.name;
    EXPECT_EQ(fs::current_path(), root_) << c.name;
  }
}

TEST_F(EnterDataFolderTest, AFolderThatRefusesWritesIsRefused) {
  // /proc takes no new entries from anyone, root included.
  DataFolderRequest system = Fresh();
  system.given = "/proc";
  fs::current_path(root_);
  const FolderChoice refused = EnterDataFolder(system);
  EXPECT_EQ(refused.error.find("cannot write in the data folder \"/proc\": "), 0u) << refused.error;
  EXPECT_EQ(fs::current_path(), root_);

  // Both folders exist already, so the refusal has to come from writing and not from creating.
  fs::create_directories(at("home/.local/share/lexigrid"));
  fs::create_directories(at("class"));
  for (const char* folder : {"home/.local/share/lexigrid", "class"}) {
    // Read and execute without write: the folder can still be listed and entered, so only a write
    // fails.
    fs::permissions(at(folder), fs::perms::owner_read | fs::perms::owner_exec);
  }

  // Root writes in any folder, so the tries run as a user the permissions hold back.
  DataFolderRequest given = Fresh();
  given.given = at("class");
  for (const DataFolderRequest& request : {Fresh(), given}) {
    // Results come back as text: any answer other than the expected refusal fails the prefix check
    // below.
    const std::string answer = testsupport::RunUnprivileged([&]() -> std::string {
      // Checks the premise first: if this user could write here, a refusal would prove nothing.
      if (!testing::RefusesWrites(at("class"))) return "the folder took a new file";
      const FolderChoice choice = EnterDataFolder(request);
      if (fs::current_path() != root_) return "left in " + fs::current_path().string();
      return choice.error;
    });
    EXPECT_EQ(answer.find("cannot write in the data folder"), 0u) << answer;
    EXPECT_EQ(fs::current_path(), root_);
  }
  // Neither a bundled file nor a leftover from trying the folder may remain.
  EXPECT_TRUE(names("home/.local/share/lexigrid").empty());
}

}  // namespace
}  // namespace lexigrid::launch
