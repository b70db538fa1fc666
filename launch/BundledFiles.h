// BundledFiles.h: the puzzle book and puzzles that come with the game, found and copied.
#pragma once

#include <filesystem>
#include <string>

namespace lexigrid::launch {

// Where the bundled files may be, for an executable at exe.
struct BundledLocations {
  std::filesystem::path exe;            // the running executable, absolute
  std::filesystem::path installed;      // the installed puzzles relative to the executable's folder
  std::filesystem::path buildFolder;    // the folder the build writes the executable to
  std::filesystem::path sourcePuzzles;  // the source's puzzles/, used only from the build folder
};

// The installed puzzles beside the executable, wherever the installation was moved to; else,
// for the executable of the build tree, the source's puzzles; else empty.
std::filesystem::path FindBundledFolder(const BundledLocations& where);

// The files of a bundled folder that the game uses: the books (.BK) and puzzles (.PZ), by
// name. Other files there (scripts, word lists) stay out.
bool IsBundledFile(const std::filesystem::path& name);

// Copies into folder each bundled file of bundled that folder lacks. A name already taken in
// folder, by a file, a folder or a link, is left as it is. Each copy is written under a
// hidden name and then put in place, so a failed copy leaves no partial file. Returns the
// one line naming the file that could not be copied, or empty.
std::string CopyMissingBundledFiles(const std::filesystem::path& bundled,
                                    const std::filesystem::path& folder);

}  // namespace lexigrid::launch
