// ThemedLists.h: the bundled themed word lists that Surprise me draws from.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lexigrid::studio {

// One list: its first line "# Title" gives the title, the other lines are its words.
struct ThemedList {
  std::string title;
  std::vector<std::string> words;
};

// The lists (*.txt) of folder, sorted by name; none when the folder cannot be read.
std::vector<std::filesystem::path> ThemedListFiles(const std::filesystem::path& folder);

// A word file's title and words. The title is the first line's text after '#' when that line
// is a comment, otherwise empty; the words are the file's word lines.
ThemedList ReadThemedList(std::string_view content);

}  // namespace lexigrid::studio
