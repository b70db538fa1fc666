// ControlIds.h: the id of every control the game addresses, for the templates, the windows and the
// tests.
#pragma once

#include "platform/Messages.h"

namespace lexigrid::ids {

// Push buttons that end a dialog, which then returns the button's id.
inline constexpr int kOk = platform::kIdOk;
inline constexpr int kCancel = platform::kIdCancel;
inline constexpr int kDelete = 8;  // SELECT_RESTORE_PUZZLE only

// LG_BUTTON_BAR: the visible word list and the four hidden stores, row for row.
inline constexpr int kWordList = 105;
inline constexpr int kLetterStore = 106;
inline constexpr int kStartStore = 107;
inline constexpr int kEndStore = 108;
inline constexpr int kDirectionStore = 109;

// The six bar buttons, left to right; the main window makes them itself.
inline constexpr int kOpen = 301;
inline constexpr int kSave = 302;
inline constexpr int kRestore = 303;
inline constexpr int kColor = 304;
inline constexpr int kFun = 305;
inline constexpr int kExit = 306;

// LG_BUTTON_BAR: the clock display, the puzzle's title line and the frame round the board.
inline constexpr int kClock = 400;
inline constexpr int kPuzzleTitle = 600;
inline constexpr int kBoardFrame = 700;
// The main window's cell grid over the board, which takes the keyboard; made by the window.
inline constexpr int kBoardGrid = 701;

// SELECT_PUZZLE and SELECT_RESTORE_PUZZLE: the titles, and the file names row for row.
inline constexpr int kTitleList = 202;
inline constexpr int kFileNameList = 203;

// NOTE's message; COMPLETE's title and time lines.
inline constexpr int kNoteText = 500;
inline constexpr int kCompleteTitle = 500;
inline constexpr int kCompleteTime = 501;
// MORE_FUN's name line.
inline constexpr int kMoreFunName = 600;

}  // namespace lexigrid::ids
