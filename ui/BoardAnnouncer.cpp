// BoardAnnouncer.cpp: the main window's announcements to the screen reader.
#include "ui/BoardAnnouncer.h"

#include "model/BoardGeometry.h"

namespace lexigrid {

// Turns each board event into a short English text and passes it through Say() to the window's
// board grid. It keeps no text of its own: a letter is read from the game state during the call.
BoardAnnouncer::BoardAnnouncer(const GameState& state, KeyboardWindow& window)
    : state_(state), window_(window) {}

void BoardAnnouncer::WordStarted(int column, int row) {
  const std::size_t at = static_cast<std::size_t>(LetterIndexAt(column, row));
  std::string text = "Word started at ";
  // A blank cell, or one past the end of gridLine, is told by its place alone. Column 2, row 0
  // holding K gives "Word started at K, row 1, column 3."
  if (at < state_.gridLine.size() && state_.gridLine[at] != ' ') {
    text += state_.gridLine[at];
    text += ", ";
  }
  text += "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ".";
  Say(text);
}

void BoardAnnouncer::WordFound(std::string_view word, int wordsLeft) {
  std::string text = "Found ";
  text += word;
  if (wordsLeft <= 0) {
    text += ", the last word: the puzzle is complete.";
  } else if (wordsLeft == 1) {
    text += ". 1 word left.";
  } else {
    text += ". " + std::to_string(wordsLeft) + " words left.";
  }
  Say(text);
}

void BoardAnnouncer::NothingMatched() { Say("No word there."); }

void BoardAnnouncer::WordDropped() { Say("Word dropped."); }

void BoardAnnouncer::PuzzleComplete() { Say("Puzzle complete: every word is found."); }

void BoardAnnouncer::Say(const std::string& text) { window_.boardGrid().announce(text); }

}  // namespace lexigrid
