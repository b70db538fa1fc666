// DraftSave.h: a made puzzle saved in a book under a typed title and file name, or refused.
#pragma once

#include <filesystem>
#include <string>

#include "tools/maker/PuzzleMaker.h"

namespace lexigrid::studio {

struct DraftSave {
  std::filesystem::path book;  // in any folder; made with its header lines when missing
  std::string title;           // as typed (UTF-8), outer blanks trimmed
  std::string fileName;        // the puzzle file's base name, as typed
  // This draft was saved under fileName in book before, so it may replace its own entry;
  // any other name already there is refused.
  bool replacesOwn = false;
};

// Which field a refusal is about, for the cursor to go to.
enum class SaveField { None, Title, FileName };

struct SaveResult {
  bool ok = false;
  std::string text;  // when refused: one or two sentences for the user
  SaveField field = SaveField::None;
};

// Writes puzzle as fileName.PZ beside book and lists it under title. Refused, with both
// files as they were: a title the game cannot show or longer than 50 characters, a file name
// that is not 1..8 letters, digits, '_' or '-', a damaged or unreadable book, a book of 100
// puzzles, a name the book lists or whose file is there already (unless replacesOwn), a
// missing or read-only folder. The current folder is the same again afterwards.
SaveResult SaveDraft(const DraftSave& save, const maker::MadePuzzle& puzzle);

}  // namespace lexigrid::studio
