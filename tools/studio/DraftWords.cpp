// DraftWords.cpp: splitting the field into words, and finding the line each problem names.
#include "tools/studio/DraftWords.h"

#include <algorithm>

namespace lexigrid::studio {

namespace {

// Only spaces and tabs count as blanks. The result is a view into text, so it lives no longer than
// text does: "  cat" followed by a tab gives first 2, last 4 and the three characters between.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Every line of the field, line breaks of any kind.
std::vector<std::string_view> FieldLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    // A carriage return with a line feed behind it is one break; counted as two, it would shift
    // the number of every later line.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // A break at the very end adds no empty line after it.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Blank lines and lines whose first character after the blanks is # hold no word. They still keep
// their place in the numbering.
bool IsWordLine(std::string_view line) {
  const std::string_view word = Trimmed(line);
  return !word.empty() && word.front() != '#';
}

// The line holding exactly shown, or -1.
int LineOf(const std::vector<std::string_view>& lines, std::string_view shown) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The comparison is exact, capitals included, and a word typed twice is found at its first
    // line.
    if (IsWordLine(lines[i]) && Trimmed(lines[i]) == shown) return static_cast<int>(i);
  }
  return -1;
}

// The maker names a word by its shown text in double quotes; the first one it names is the
// one the sentence is about.
int NamedLine(const std::vector<std::string_view>& lines, const std::string& sentence) {
  // For a sentence starting with "CAT", quotes included, open is 0 and close is 4, so the three
  // characters from 1 on are looked up. A sentence without a complete pair of quotes belongs to no
  // line and gives -1.
  const std::size_t open = sentence.find('"');
  if (open == std::string::npos) return -1;
  const std::size_t close = sentence.find('"', open + 1);
  if (close == std::string::npos) return -1;
  return LineOf(lines, std::string_view(sentence).substr(open + 1, close - open - 1));
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

// The lines stay views into text, while the words given to the maker are copies. Problems carry
// the line they concern, or -1 when they are about the list as a whole.
DraftWords ReadDraftWords(std::string_view text, std::optional<std::size_t> pick) {
  DraftWords draft;
  const std::vector<std::string_view> lines = FieldLines(text);
  std::vector<std::string> given;
  for (const std::string_view line : lines) {
    if (IsWordLine(line)) given.emplace_back(Trimmed(line));
  }
  // Set before any check, so the count is right even for a list that is refused.
  draft.count = given.size();
  if (given.empty()) {
    draft.problems.push_back({"the word list is empty: type one word or phrase a line", -1});
    return draft;
  }
  // Checked first: looking for words inside each other in a long list takes a while, and
  // a list this long is refused whatever the pairs.
  if (!pick && given.size() > maker::kMaxWords) {
    draft.problems.push_back({std::to_string(given.size()) +
                                  " words, but a puzzle holds at most 100 (use some of the words)",
                              -1});
    return draft;
  }
  // Only a pick smaller than the list makes it a pool. Picking 10 of 10 words uses them all and is
  // treated like no pick.
  const bool pool = pick && *pick < given.size();
  maker::WordListResult list = maker::MakeWordList(given, !pool);
  for (const std::string& refusal : list.refusals) {
    draft.problems.push_back({refusal, NamedLine(lines, refusal)});
  }
  // Added to the maker's refusals, not put in their place, so the user sees both kinds at once.
  if (pick && *pick > given.size()) {
    draft.problems.push_back({"Use " + std::to_string(*pick) +
                                  " of the words, but the list holds only " +
                                  std::to_string(given.size()),
                              -1});
  }
  // Words are handed over only when nothing was wrong; with even one problem, draft.words stays
  // empty.
  if (draft.problems.empty()) draft.words = std::move(list.words);
  return draft;
}

// The text is split again by the same rules as in ReadDraftWords, so it must be the text the words
// came from for the line numbers to fit.
std::vector<WordProblem> OutcomeProblems(std::string_view text, const maker::MakeOutcome& outcome,
                                         std::size_t wanted, maker::Level level) {
  const std::vector<std::string_view> lines = FieldLines(text);
  std::vector<WordProblem> problems;
  // A problem the maker states itself is the whole answer; the advice below is for grids where
  // words were left over.
  if (!outcome.problem.empty()) {
    problems.push_back({outcome.problem, NamedLine(lines, outcome.problem)});
    return problems;
  }
  // With 20 wanted and 3 unplaced, 17 fitted. std::min makes the result 0, not a huge unsigned
  // number, should more be unplaced than wanted.
  const std::size_t fitted = wanted - std::min(wanted, outcome.unplaced.size());
  std::string sentence = outcome.reason.empty()
                             ? "could not place every word: " + std::to_string(fitted) +
                                   " of the " + std::to_string(wanted) + " fitted"
                             : outcome.reason;
  sentence += "; try ";
  // Left out when nothing fitted, since advice to use 0 words helps nobody.
  if (fitted > 0) sentence += "using " + std::to_string(fitted) + " of the words, ";
  // Hard has no level above it to suggest.
  sentence += level == maker::Level::Hard ? "fewer or shorter words, or Shuffle"
                                          : "fewer or shorter words, Shuffle, or a harder level";
  problems.push_back({sentence, -1});
  for (const std::string& word : outcome.unplaced) {
    // The summary stands first, then one entry for each left-out word, tied to its own line so
    // that the field can point at it.
    problems.push_back({Quoted(word) + " was left out", LineOf(lines, word)});
  }
  return problems;
}

// Cells are appended to what the caller already has in the vector, which is not cleared here.
std::vector<WordProblem> BlockedWarnings(const std::vector<maker::BlockedReading>& shown,
                                         std::vector<int>& cells) {
  std::vector<WordProblem> warnings;
  std::vector<std::string> seen;
  for (const maker::BlockedReading& reading : shown) {
    // Done before the test for repeats: a blocked word spelled in two places has the cells of both
    // marked but gets a single warning.
    for (int i = 0; i < reading.where.length; ++i) cells.push_back(reading.where.cellAt(i));
    if (std::find(seen.begin(), seen.end(), reading.word) != seen.end()) continue;
    seen.push_back(reading.word);
    warnings.push_back({"the grid spells the blocked word " + reading.word +
                            " outside your words; Shuffle makes another grid",
                        -1});
  }
  return warnings;
}

}  // namespace lexigrid::studio
