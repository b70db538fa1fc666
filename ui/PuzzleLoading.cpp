// PuzzleLoading.cpp: reading a book and starting the chosen puzzle in the window.
#include <string>

#include "files/PuzzleBook.h"
#include "files/PuzzleFile.h"
#include "files/ReadResult.h"
#include "model/BoardGeometry.h"
#include "platform/Messages.h"
#include "ui/BoardWindow.h"

namespace lexigrid {
namespace {

constexpr int kClockControl = 400;
constexpr int kLetterCount = kGridColumns * kGridRows;

}  // namespace

bool BoardWindow::OpenBook() {
  const std::string name =
      state_.bookBaseName + (state_.bookKind == BookKind::PuzzleBook ? ".BK" : ".SBK");
  switch (ReadBook(state_, name)) {
    case kFileNotFound:
      ShowNote("Puzzle Book not found!", "ERROR", platform::kBeepQuestion);
      return false;
    case kFileCorrupted:
      ShowNote("Puzzle Book has been corrupted!", "ERROR", platform::kBeepQuestion);
      return false;
    default:
      return true;
  }
}

void BoardWindow::StartPuzzle() {
  state_.loadOk = false;
  if (state_.clockRunning) {
    StopClock();
    setItemText(kClockControl, "00:00");
  }
  switch (LoadPuzzleFile(state_, state_.currentFileName + ".PZ")) {
    case kFileNotFound:
      ShowNote("Puzzle file not found!", "ERROR", platform::kBeepQuestion);
      return;
    case kFileCorrupted:
      ShowNote("Puzzle file has been corrupted!", "ERROR", platform::kBeepQuestion);
      return;
    default:
      break;
  }
  state_.wordsLeft = state_.puzzleWordCount;
  // One entry per cell, row by row; a letter line that stops short leaves blank cells.
  for (int p = 0; p < kLetterCount; ++p) {
    const std::size_t at = static_cast<std::size_t>(p);
    const char letter = at < state_.gridLine.size() ? state_.gridLine[at] : ' ';
    state_.letterStore->append(std::string(1, letter));
  }
  for (int k = 0; k < state_.wordsLeft; ++k) {
    const PuzzleWord& word = state_.puzzleWords[static_cast<std::size_t>(k)];
    state_.wordList->append(word.text);
    state_.startStore->append(word.start);
    state_.endStore->append(word.end);
    state_.directionStore->append(word.direction);
  }
  state_.puzzleActive = true;
  state_.loadOk = true;
  state_.unsavedProgress = false;
  state_.foundCount = 0;
  state_.clockRunning = true;
  StartClock();
}

}  // namespace lexigrid
