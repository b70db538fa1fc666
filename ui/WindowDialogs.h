// WindowDialogs.h: the notes and dialogs the main window's pieces show over it.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/GameNotes.h"

namespace lexigrid {

// Each dialog is modal and owned by the main window; each call returns when it has ended.
class WindowDialogs {
 public:
  virtual ~WindowDialogs() = default;

  // The NOTE dialog: 1 for "Ok", 2 for "Cancel", Escape or a dialog that cannot be run.
  virtual std::int16_t ShowNote(std::string_view message, std::string_view caption,
                                unsigned beepType) = 0;
  std::int16_t ShowNote(const GameNote& note) {
    return ShowNote(note.text, note.caption, note.beep);
  }
  // The selection dialog (kSelectPuzzleTemplate or kSelectRestoreTemplate): its end id.
  virtual int RunSelectDialog(std::string_view templateName) = 0;
  // The congratulation on the puzzle just completed.
  virtual void ShowCompletion() = 0;
  // A beep, then the offer of more puzzles.
  virtual void ShowMoreFun() = 0;
};

}  // namespace lexigrid
