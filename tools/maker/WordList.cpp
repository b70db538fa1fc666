// WordList.cpp: normalising and refusing the words of a puzzle.
#include "tools/maker/WordList.h"

#include <algorithm>

#include "tools/maker/Latin1Text.h"
#include "tools/maker/WordNesting.h"

namespace lexigrid::maker {

namespace {

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

// A word as a refusal names it: in quotes, with control bytes written out (PrintableText),
// and a text far longer than any word (a binary file's line) cut after its first 50 bytes.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kShownBytes = kMaxShownChars;
  if (text.size() > kShownBytes + 10) {
    return '"' + PrintableText(text.substr(0, kShownBytes)) + "\"... (" +
           std::to_string(text.size()) + " bytes)";
  }
  return '"' + PrintableText(text) + '"';
}

}  // namespace

std::string GridLetters(std::string_view shown) {
  std::string letters;
  for (const char ch : shown) {
    if (ch >= 'A' && ch <= 'Z') {
      letters += ch;
    } else if (ch >= 'a' && ch <= 'z') {
      letters += static_cast<char>(ch - 'a' + 'A');
    } else if (ch != ' ' && ch != '-') {
      return {};
    }
  }
  return letters;
}

WordListResult MakeWordList(const std::vector<std::string>& given, bool refusePairs) {
  WordListResult result;
  for (const std::string& text : given) {
    const std::string shown = Trimmed(text);
    if (shown.empty()) {
      result.refusals.push_back("an empty word is not a word");
      continue;
    }
    if (shown.size() > kMaxShownChars) {
      result.refusals.push_back(Quoted(shown) + " is longer than 50 characters");
      continue;
    }
    const std::string letters = GridLetters(shown);
    if (letters.empty()) {
      result.refusals.push_back(Quoted(shown) +
                                " cannot be written in the letters A-Z (only letters A-Z, "
                                "spaces and hyphens are allowed)");
      continue;
    }
    if (letters.size() < kMinLetters || letters.size() > kMaxLetters) {
      result.refusals.push_back(Quoted(shown) + " has " + std::to_string(letters.size()) +
                                " letters; a word needs 3 to 15");
      continue;
    }
    result.words.push_back({shown, letters});
  }
  if (!refusePairs) return result;

  // Pairs: a duplicate, or a word reading more than once inside another (forward or
  // backward), would make a word readable twice. Each refusal names both words.
  const auto& words = result.words;
  std::vector<bool> refused(words.size(), false);
  auto readsTwice = [&](std::size_t inner, std::size_t outer) {
    const std::size_t readings = ReadingsWithin(words[inner].letters, words[outer].letters).size();
    if (readings < 2) return false;
    result.refusals.push_back(Quoted(words[inner].shown) + " reads " + std::to_string(readings) +
                              " times inside " + Quoted(words[outer].shown) +
                              "; no grid can show it exactly once");
    return true;
  };
  for (std::size_t i = 0; i < words.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (refused[j]) continue;
      const std::string first = Quoted(words[i].shown);
      const std::string second = Quoted(words[j].shown);
      switch (ClashOf(words[i].letters, words[j].letters)) {
        case Clash::None:
          continue;
        case Clash::Same:
          result.refusals.push_back(first + " repeats " + second);
          break;
        case Clash::Reversed:
          result.refusals.push_back(first + " is " + second + " read backward");
          break;
        case Clash::FirstInSecond:
          if (!readsTwice(i, j)) continue;
          break;
        case Clash::SecondInFirst:
          if (!readsTwice(j, i)) continue;
          break;
      }
      refused[i] = true;
      break;
    }
  }
  if (!result.refusals.empty()) {
    std::vector<MakerWord> kept;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (!refused[i]) kept.push_back(words[i]);
    }
    result.words = std::move(kept);
  }
  return result;
}

std::vector<std::string> WordFileLines(std::string_view content) {
  // Editors on some systems start a text with a UTF-8 byte-order mark: it is not part of the
  // first word.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    content.remove_prefix(kByteOrderMark.size());
  }
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin <= content.size()) {
    // A line ends at LF, CR LF or a lone CR, whichever the editor wrote.
    std::size_t end = content.find_first_of("\r\n", begin);
    if (end == std::string_view::npos) end = content.size();
    const std::string trimmed = Trimmed(content.substr(begin, end - begin));
    if (!trimmed.empty() && trimmed.front() != '#') lines.push_back(trimmed);
    begin = end + 1;
    if (end < content.size() && content[end] == '\r' && begin < content.size() &&
        content[begin] == '\n') {
      ++begin;
    }
  }
  return lines;
}

}  // namespace lexigrid::maker
