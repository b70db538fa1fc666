// BlockedWordList.cpp: finding and reading the blocked-word lists.
#include "tools/maker/BlockedWordList.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "launch/DataFolder.h"
#include "tools/maker/WordFile.h"
#include "tools/maker/WordList.h"

namespace lexigrid::maker {

namespace fs = std::filesystem;

namespace {

// Locates the lists of blocked words, reads them one after another and builds a single
// BlockedWords from the result. DefaultBlockedListSources settles the paths, and LoadBlockedWords
// passes each to ReadList, which bounds the size and leaves the lines to ParseBlockedList. Errors
// travel as text, empty meaning success, and the first one stops further reading. The minimum
// below counts the letters left after GridLetters, not the characters of the line.
constexpr std::size_t kShortestBlocked = 3;

// True when inner lies in folder or below it, both taken as they are on disk.
bool Inside(const fs::path& inner, const fs::path& folder) {
  std::error_code ec;
  const fs::path a = fs::weakly_canonical(inner, ec);
  if (ec) return false;
  const fs::path b = fs::weakly_canonical(folder, ec);
  if (ec || b.empty()) return false;
  const fs::path relative = a.lexically_relative(b);
  // Comparing whole path parts keeps /build2/x out of /build: the relative path is ../build2/x,
  // which a plain prefix test would take as inside. The folder itself gives "." and counts as
  // inside.
  return !relative.empty() && *relative.begin() != "..";
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The words of the list at path, added to words; the error line, or empty. A pipe (a shell's
// <(...)) is read as a file is, and no more of any list than a list may hold.
std::string ReadList(const fs::path& path, std::vector<std::string>& words) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return path.string() + ": no such list of blocked words";
  if (fs::is_directory(status)) return path.string() + ": a folder, not a list of blocked words";
  // Bounded as a word file is, so a huge file is refused at once instead of read whole.
  if (fs::is_regular_file(status) && fs::file_size(path, ec) > kMaxWordFileBytes && !ec)
    return path.string() + ": larger than any list of blocked words";
  std::ifstream in(path, std::ios::binary);
  // One byte more than allowed, so that a pipe, which has no size to ask for beforehand, still
  // shows that it is too long.
  std::string content(kMaxWordFileBytes + 1, '\0');
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  // A list shorter than the buffer ends with both eof and fail set, which is the normal case. Fail
  // without eof means the file did not open or the read broke off.
  if (in.bad() || (!in && !in.eof()))
    return path.string() + ": the list of blocked words cannot be read";
  content.resize(static_cast<std::size_t>(in.gcount()));
  if (content.size() > kMaxWordFileBytes)
    return path.string() + ": larger than any list of blocked words";
  BlockedListText list = ParseBlockedList(content, path.string());
  if (!list.error.empty()) return list.error;
  words.insert(words.end(), list.words.begin(), list.words.end());
  return {};
}

}  // namespace

BlockedListText ParseBlockedList(std::string_view content, const std::string& name) {
  BlockedListText list;
  std::size_t number = 0;
  while (!content.empty()) {
    const std::size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    // A last line without a newline is still read; the empty view then ends the loop.
    content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Only a '#' in the first column marks a comment, and a line holding just spaces is not blank
    // here.
    if (line.empty() || line.front() == '#') continue;
    const std::string letters = GridLetters(line);
    if (letters.size() < kShortestBlocked) {
      list.error = name + " line " + std::to_string(number) +
                   ": a blocked word is three or more letters A-Z";
      // Drops the words already read, so a list with an error adds none.
      list.words.clear();
      return list;
    }
    list.words.push_back(letters);
  }
  return list;
}

fs::path FindShippedBlockedList(const ShippedListLocations& where) {
  std::error_code ec;
  if (!where.installed.empty()) {
    // With the executable at /opt/g/bin/m and ../share/b.txt as the installed path, this gives
    // /opt/g/share/b.txt. The ".." is folded in the text alone, without looking at the disk.
    const fs::path installed = (where.exe.parent_path() / where.installed).lexically_normal();
    if (fs::is_regular_file(installed, ec)) return installed;
  }
  // The source's list counts only for executables in the build tree, so one installed elsewhere
  // without its list gets an empty path, which LoadBlockedWords reports as an error.
  if (!where.buildRoot.empty() && Inside(where.exe, where.buildRoot) &&
      fs::is_regular_file(where.source, ec)) {
    return where.source;
  }
  return {};
}

BlockedListSources DefaultBlockedListSources() {
  BlockedListSources sources;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  sources.shipped = FindShippedBlockedList(
      {exe, LEXIGRID_INSTALLED_BLOCKED, LEXIGRID_BUILD_ROOT, LEXIGRID_SOURCE_BLOCKED});
  const launch::FolderChoice folder =
      launch::DefaultDataFolder({Env("XDG_DATA_HOME"), Env("HOME")});
  // Without a usable data folder the path stays empty, and LoadBlockedWords skips it.
  if (folder.error.empty()) sources.dataFolder = folder.folder / kBlockedListName;
  return sources;
}

LoadedBlockedWords LoadBlockedWords(const BlockedListSources& sources) {
  LoadedBlockedWords loaded;
  if (sources.shipped.empty()) {
    loaded.error = std::string("the shipped list of blocked words (") + kBlockedListName +
                   ") was not found beside the program";
    return loaded;
  }
  std::vector<std::string> words;
  loaded.error = ReadList(sources.shipped, words);
  std::error_code ec;
  if (loaded.error.empty() && !sources.dataFolder.empty() &&
      fs::exists(fs::symlink_status(sources.dataFolder, ec))) {
    loaded.error = ReadList(sources.dataFolder, words);
  }
  for (const fs::path& given : sources.given) {
    if (loaded.error.empty()) loaded.error = ReadList(given, words);
  }
  // A word found in several lists is harmless, since BlockedWords skips repeats.
  if (loaded.error.empty()) loaded.words = std::make_shared<const BlockedWords>(words);
  return loaded;
}

}  // namespace lexigrid::maker
