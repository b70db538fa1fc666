// GameNotes.h: every note the main window shows the player: its text, caption and beep.
#pragma once

#include <string_view>

#include "platform/Messages.h"

namespace lexigrid {

struct GameNote {
  std::string_view text;
  std::string_view caption;
  unsigned beep;  // platform::kBeepDefault or kBeepQuestion
};

// Asked before a puzzle with unsaved progress is replaced or the game closes.
inline constexpr GameNote kPuzzleWillBeLost{"Current puzzle will be lost!", "WARNING",
                                            platform::kBeepQuestion};
inline constexpr GameNote kPuzzleSaved{"Puzzle has been saved!", "NOTE", platform::kBeepDefault};
inline constexpr GameNote kUnableToSave{"Unable to save puzzle!", "ERROR", platform::kBeepQuestion};
inline constexpr GameNote kBookNotFound{"Puzzle Book not found!", "ERROR", platform::kBeepQuestion};
inline constexpr GameNote kBookCorrupted{"Puzzle Book has been corrupted!", "ERROR",
                                         platform::kBeepQuestion};
// A puzzle file or its saved progress file.
inline constexpr GameNote kPuzzleFileNotFound{"Puzzle file not found!", "ERROR",
                                              platform::kBeepQuestion};
inline constexpr GameNote kPuzzleFileCorrupted{"Puzzle file has been corrupted!", "ERROR",
                                               platform::kBeepQuestion};

}  // namespace lexigrid
