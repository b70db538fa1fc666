// ThemedLists.cpp: listing the themed word files, and a file's title line and words.
#include "tools/studio/ThemedLists.h"

#include <algorithm>
#include <system_error>

#include "tools/maker/WordList.h"

namespace lexigrid::studio {

// Lists a folder's themed files, and splits the content of one into title and words.
// ReadThemedList() takes content already read, not a path, so the two functions share nothing but
// their caller.
std::vector<std::filesystem::path> ThemedListFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    // increment() sets error anew, so a failed is_regular_file() skips this entry only; a failed
    // step ends the loop with the files found so far.
    if (it->path().extension() == ".txt" && it->is_regular_file(error)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

ThemedList ReadThemedList(std::string_view content) {
  ThemedList list;
  if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
  if (content.starts_with("#")) {
    const std::size_t end = content.find_first_of("\r\n");
    // end counts the '#' too: "# Pets" has end 6, giving the 5 characters " Pets", trimmed to
    // "Pets".
    std::string_view title = content.substr(1, end == std::string_view::npos ? end : end - 1);
    const std::size_t first = title.find_first_not_of(" \t");
    const std::size_t last = title.find_last_not_of(" \t");
    if (first != std::string_view::npos) list.title = title.substr(first, last - first + 1);
  }
  list.words = maker::WordFileLines(content);
  return list;
}

}  // namespace lexigrid::studio
