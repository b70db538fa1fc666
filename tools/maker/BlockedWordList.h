// BlockedWordList.h: the blocked-word lists a maker reads: the shipped one, the data folder's
// and the user's own, found and read into one set.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/maker/BlockedWords.h"

namespace lexigrid::maker {

// The name of a list, shipped beside the puzzles' data and read from the data folder.
inline constexpr char kBlockedListName[] = "blocked-words.txt";

// A list file's words, or the one line saying what is wrong with it.
struct BlockedListText {
  std::vector<std::string> words;  // upper-cased, spaces and hyphens left out
  std::string error;               // empty when every line was read
};

// Reads the text of a list named name (for the error): one word a line, '#' lines and blank
// lines skipped, a CR before a line's end ignored. Each word is three or more letters A-Z
// (lower case is taken as upper case; spaces and hyphens are left out); any other line is
// an error that names its number.
BlockedListText ParseBlockedList(std::string_view content, const std::string& name);

// Where the shipped list may be, for an executable at exe.
struct ShippedListLocations {
  std::filesystem::path exe;        // the running executable, absolute
  std::filesystem::path installed;  // the installed list, relative to the executable's folder
  std::filesystem::path buildRoot;  // the build tree: its executables use the source's list
  std::filesystem::path source;     // the source's list
};

// The installed list beside the executable, wherever the installation was moved to; else,
// for an executable inside the build tree, the source's list; else empty.
std::filesystem::path FindShippedBlockedList(const ShippedListLocations& where);

// The lists one run of a program reads, in this order.
struct BlockedListSources {
  std::filesystem::path shipped;     // must be there: a maker without it would not be safe
  std::filesystem::path dataFolder;  // the data folder's own list, read when it exists
  std::vector<std::filesystem::path> given;  // --blocked FILE, each must be there
};

// For a program of this build: the shipped list found from the running executable, and
// blocked-words.txt in the game's default data folder (from XDG_DATA_HOME and HOME).
BlockedListSources DefaultBlockedListSources();

// Every word of every list of sources in one set (adding never takes a word away), or the
// one line saying which list is missing or wrong (words then null).
struct LoadedBlockedWords {
  std::shared_ptr<const BlockedWords> words;
  std::string error;
};
LoadedBlockedWords LoadBlockedWords(const BlockedListSources& sources);

}  // namespace lexigrid::maker
