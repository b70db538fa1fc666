// PuzzleSave.cpp: both files of a save staged beside their names, then put in place together.
#include "files/PuzzleSave.h"

#include "files/FatalFileError.h"
#include "files/FileReplacement.h"
#include "files/ProgressFile.h"
#include "files/PuzzleBook.h"
#include "files/TextLineFile.h"

namespace lexigrid {

bool SavePuzzle(GameState& state, const std::string& progressName,
                const std::string& savedBookName) {
  RemoveStrayReplacements(FolderOf(progressName));
  if (FolderOf(savedBookName) != FolderOf(progressName))
    RemoveStrayReplacements(FolderOf(savedBookName));

  // Everything that can refuse the save is asked before either file changes. A book that
  // cannot be read to its end now (a refused open, read or close after its probe) refuses
  // the save like one that cannot be probed: nothing has been written yet.
  BookEntryPlan plan;
  try {
    plan = PlanBookEntry(state, savedBookName, state.currentTitle, state.currentFileName);
  } catch (const FatalFileError&) {
    return false;
  }
  if (!plan.accepted) return false;
  if (!PrepareForReplacing(progressName)) return false;
  if (plan.rewrite && !PrepareForReplacing(savedBookName)) return false;

  // Both new files are written whole and synced; until the renames below, neither old file
  // has changed, and the replacements take their new files away on any failure.
  FileReplacement progress(progressName);
  {
    TextLineFile file;
    file.openInto(progress);
    WriteProgressLines(file, state);
    file.close();
  }
  FileReplacement book(savedBookName);
  if (plan.rewrite) {
    TextLineFile file;
    file.openInto(book);
    WriteBookLines(file, *plan.rewrite);
    file.close();
  }

  if (!plan.rewrite) return progress.putInPlace();
  // The book lists the puzzle only with its new progress beside it: when the book cannot be
  // put in place, the old progress file (or none) comes back.
  if (!progress.keepOld() || !progress.putInPlace()) return false;
  if (!book.putInPlace()) {
    progress.undo();
    return false;
  }
  return true;
}

}  // namespace lexigrid
