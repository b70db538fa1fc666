// FileNameFromTitle.cpp: a title's letters as a file name, and a number when the name is taken.
#include "tools/studio/FileNameFromTitle.h"

#include <algorithm>

#include "model/BookEntry.h"

namespace lexigrid::studio {

std::string SuggestFileName(std::string_view title,
                            const std::function<bool(const std::string&)>& taken) {
  std::string base;
  for (const char c : title) {
    if (base.size() == kSuggestedNameChars) break;
    if (c >= 'a' && c <= 'z') {
      base += static_cast<char>(c - 'a' + 'A');
    } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      base += c;
    }
  }
  if (base.empty()) base = "PUZZLE";
  if (!taken(base)) return base;
  // A book holds at most 100 puzzles, so a free number is found well before this ends.
  for (int number = 2; number < 100000; ++number) {
    const std::string suffix = std::to_string(number);
    const std::string name = base.substr(0, kSuggestedNameChars - suffix.size()) + suffix;
    if (!taken(name)) return name;
  }
  return base;
}

bool IsUsableFileName(std::string_view name) {
  if (name.empty() || name.size() > kBookFileNameChars) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

}  // namespace lexigrid::studio
