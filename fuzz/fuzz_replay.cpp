// fuzz_replay.cpp: any puzzle, any progress file replayed on it, then any drags: the stores stay in
// step, a replay removes only the rows its records name, and a save restores as it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzFolder.h"
#include "files/FatalFileError.h"
#include "files/ProgressFile.h"
#include "files/PuzzleFile.h"
#include "files/ReadResult.h"
#include "model/BoardGeometry.h"
#include "model/ProgressReplay.h"
#include "model/PuzzleSession.h"
#include "model/TextToInteger.h"
#include "model/WordMatching.h"

using namespace lexigrid;

namespace {

// One row of the four word stores.
struct Row {
  std::string text;
  std::string start;
  std::string end;
  std::string direction;
  friend bool operator==(const Row&, const Row&) = default;
};

std::string Entry(TextStore& store, int index) {
  std::string text;
  store.select(index);
  store.selectedText(1000, text);
  return text;
}

// The rows of the word stores, after checking that the four stores and wordsLeft agree.
std::vector<Row> Rows(GameState& state) {
  const int count = state.wordList->count();
  if (state.startStore->count() != count || state.endStore->count() != count ||
      state.directionStore->count() != count || state.wordsLeft != count) {
    fuzz::Broken("the word stores are out of step");
  }
  if (state.letterStore->count() != kCellCount) fuzz::Broken("the letter store lost a cell");
  std::vector<Row> rows;
  for (int i = 0; i < count; ++i) {
    rows.push_back({Entry(*state.wordList, i), Entry(*state.startStore, i),
                    Entry(*state.endStore, i), Entry(*state.directionStore, i)});
  }
  state.wordList->select(0);
  return rows;
}

// A stored number as matching reads it: cut to four characters.
std::int32_t Stored(const std::string& text) {
  return TextToInteger(std::string_view(text).substr(0, 4));
}

bool RowIsFind(const Row& row, const FoundWord& word) {
  return CellIdOfNumber(Stored(row.start)) == word.startCell &&
         CellIdOfNumber(Stored(row.end)) == word.endCell &&
         static_cast<std::int16_t>(Stored(row.direction)) == word.direction;
}

// Loads FUZZ.PZ into fresh stores; false when it does not read.
bool StartPuzzle(GameState& state) {
  if (LoadPuzzleFile(state, "FUZZ.PZ") != kFileRead) return false;
  StartLoadedPuzzle(state);
  return true;
}

// The input cut at the first separator: the part before it, and the rest after it (empty
// when there is none).
std::string_view Cut(std::string_view& rest, std::string_view separator) {
  const std::size_t at = rest.find(separator);
  const std::string_view part = rest.substr(0, at);
  rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + separator.size());
  return part;
}

const std::uint8_t* Bytes(std::string_view text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

}  // namespace

// Input: the puzzle file, "@@SPZ@@", the progress file, "@@DRAG@@", then drags as byte pairs
// (each byte a cell number 1..225 taken modulo 225).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::string_view puzzle = Cut(rest, "@@SPZ@@");
  const std::string_view progress = Cut(rest, "@@DRAG@@");
  const std::string_view drags = rest;
  fuzz::WriteInput("FUZZ.PZ", Bytes(puzzle), puzzle.size());
  fuzz::AddInput("FUZZ.SPZ", Bytes(progress), progress.size());

  GameState state;
  if (!StartPuzzle(state)) return 0;
  const std::vector<Row> started = Rows(state);
  // A progress file with a token that is not a number is damaged, like any other.
  switch (ReadProgressFile(state, "FUZZ.SPZ")) {
    case kFileNotFound:
      fuzz::Broken("the progress file was not found");
    case kFileCorrupted:
      if (Rows(state) != started) fuzz::Broken("a damaged progress file changed the puzzle");
      return 0;
    default:
      break;
  }
  const int records = state.foundCount;
  const std::vector<FoundWord> saved(state.found.begin(), state.found.begin() + records);
  if (ReplayFoundWords(state)) {
    // Each record must have named a row left at its point of the replay, and that row goes.
    std::vector<Row> expected = started;
    for (const FoundWord& word : saved) {
      if (word.listIndex < 0 || word.listIndex >= static_cast<int>(expected.size())) {
        fuzz::Broken("a replay accepted a record naming no row");
      }
      if (!RowIsFind(expected[static_cast<std::size_t>(word.listIndex)], word)) {
        fuzz::Broken("a replay removed a row other than the record's");
      }
      expected.erase(expected.begin() + word.listIndex);
    }
    if (Rows(state) != expected) fuzz::Broken("a replay left other rows than its records say");
    if (state.foundCount != records) fuzz::Broken("a replay changed the finds");
  } else {
    if (Rows(state) != started) fuzz::Broken("a refused replay changed the stores");
    if (state.foundCount != 0 || state.elapsedSeconds != 0)
      fuzz::Broken("a refused replay kept the finds");
  }

  // Drags on the board: a match removes exactly the row it names and records it.
  for (std::size_t i = 0; i + 1 < drags.size(); i += 2) {
    const CellId press = CellIdOfNumber(static_cast<std::uint8_t>(drags[i]) % kCellCount + 1);
    const CellId release = CellIdOfNumber(static_cast<std::uint8_t>(drags[i + 1]) % kCellCount + 1);
    std::vector<Row> before = Rows(state);
    const int finds = state.foundCount;
    state.pressCell = press;
    state.releaseCell = release;
    if (!MatchSelection(state, press, release)) {
      if (Rows(state) != before) fuzz::Broken("a miss changed the stores");
      continue;
    }
    const int index = state.wordList->selectedIndex();
    RecordFoundWord(state, {});
    if (state.foundCount != finds + 1) fuzz::Broken("a find was not recorded");
    const FoundWord& word = state.found[static_cast<std::size_t>(finds)];
    if (word.listIndex != index || !RowIsFind(before[static_cast<std::size_t>(index)], word)) {
      fuzz::Broken("a find recorded other cells than its row's");
    }
    before.erase(before.begin() + index);
    if (Rows(state) != before) fuzz::Broken("a find removed another row");
  }

  // What Save writes, Restore brings back as it was.
  if (!WriteProgress(state, "FUZZ.SPZ")) fuzz::Broken("the progress file was not written");
  GameState restored;
  if (!StartPuzzle(restored) || ReadProgressFile(restored, "FUZZ.SPZ") != kFileRead)
    fuzz::Broken("the saved puzzle did not load");
  if (!ReplayFoundWords(restored)) fuzz::Broken("a game's own save was refused on restore");
  if (Rows(restored) != Rows(state) || restored.foundCount != state.foundCount ||
      restored.elapsedSeconds != state.elapsedSeconds ||
      !std::equal(state.found.begin(), state.found.begin() + state.foundCount,
                  restored.found.begin())) {
    fuzz::Broken("a restore differs from the game saved");
  }
  return 0;
}
