// GameState.h: the one record of all game state, owned by the application for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/BoardLayout.h"
#include "model/BookEntry.h"
#include "model/FoundWord.h"
#include "model/MemoryTextStore.h"
#include "model/PixelTypes.h"
#include "model/PuzzleWord.h"
#include "model/TextStore.h"

namespace lexigrid {

using CellId = std::int16_t;  // 300 + 15 * column + row; valid ids 300..524

inline constexpr int kMaxBookEntries = 100;
inline constexpr int kMaxPuzzleWords = 100;
// As many finds as a puzzle may have words, so no find can run past the table.
inline constexpr int kMaxFoundWords = kMaxPuzzleWords;
inline constexpr int kGridLineMax = 250;

// Every piece of the game reads and writes these fields directly. Tables numbered from 1 in
// the game's own terms are 0-based here: entry i lives at [i - 1].
// The device contexts held while drawing belong to the front end, not to this record.
struct GameState {
  GameState() = default;
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  std::string appTitle;      // "Lexigrid v1.0", set at start-up
  std::string bookBaseName;  // at most 16 characters, set at start-up
  std::int16_t bookCount = 0;
  std::array<BookEntry, kMaxBookEntries> book{};
  std::string gridLine;  // at most 250 characters; the first 225 are the letters, row by row
  std::int16_t puzzleWordCount = 0;
  std::array<PuzzleWord, kMaxPuzzleWords> puzzleWords{};
  std::array<FoundWord, kMaxFoundWords> found{};
  bool clockRunning = false;
  std::int32_t elapsedSeconds = 0;
  std::string clockText;    // at most 9 characters: the last result of FormatElapsed
  BoardLayout layout;       // firstCell and boardFrame, all zero until ChooseLayout
  std::string noteText;     // the NOTE dialog's message, kept by ShowNote
  std::string noteCaption;  // the NOTE dialog's caption
  // The five stores. In-memory until the front end binds its list boxes in their place.
  std::unique_ptr<TextStore> wordList = std::make_unique<MemoryTextStore>();  // control 105
  std::int16_t wordsLeft = 0;
  std::unique_ptr<TextStore> letterStore = std::make_unique<MemoryTextStore>();     // control 106
  std::unique_ptr<TextStore> startStore = std::make_unique<MemoryTextStore>();      // control 107
  std::unique_ptr<TextStore> endStore = std::make_unique<MemoryTextStore>();        // control 108
  std::unique_ptr<TextStore> directionStore = std::make_unique<MemoryTextStore>();  // control 109
  Point16 pressPoint;
  Point16 releasePoint;
  std::string currentFileName;  // at most 14 characters
  bool puzzleActive = false;
  bool unsavedProgress = false;
  bool loadOk = false;
  std::string currentTitle;  // at most 50 characters
  Point16 ringStart;
  Point16 ringEnd;
  bool reversedMatch = false;
  CellId pressCell = 0;
  CellId releaseCell = 0;
  bool startNewLine = true;
  bool dragging = false;
  Line16 nextLine;   // from: the anchor (the press point); to: the pointer at the latest move
  Line16 shownLine;  // the line now on the screen; both points the press point before any move
  std::int16_t foundCount = 0;
  Colour ringColour = Rgb(0, 255, 255);
  std::int16_t ringColourIndex = 1;  // 1..8, the entry of ringColour in the ring colour cycle
  bool selectionValid = false;
  BookKind bookKind = BookKind::None;
};

}  // namespace lexigrid
