// FileShow.cpp: the fields of a puzzle file, a book or a saved progress file as the game sees them.
#include "tools/maker/FileShow.h"

#include <cstddef>
#include <string>

#include "files/FatalFileError.h"
#include "files/ProgressFile.h"
#include "files/PuzzleBook.h"
#include "files/PuzzleFile.h"
#include "files/ReadResult.h"
#include "model/BoardGeometry.h"
#include "model/GameState.h"
#include "tools/maker/FileKind.h"
#include "tools/maker/FolderScope.h"
#include "tools/maker/Latin1Text.h"

namespace lexigrid::maker {

namespace {

// Runs the game's reader that fits a file's extension and prints the outcome, then the fields it
// left in a GameState. ShowFile picks the kind, enters the file's folder and hands the plain name
// to one of three Show functions. Each of them prints the result line first and goes on to the
// fields only after a successful read. ResultName and StatusOf turn the same result code into the
// printed word and the exit status.
const char* ResultName(std::int16_t result) {
  if (result == kFileRead) return "read";
  if (result == kFileNotFound) return "not found";
  return "corrupted";
}

// Any code other than read and not found counts as corrupted, here as in ResultName, so the
// printed word and the status agree.
int StatusOf(std::int16_t result) {
  if (result == kFileRead) return 0;
  if (result == kFileNotFound) return 2;
  return 1;
}

int ShowPuzzle(GameState& state, const std::string& name, std::ostream& out) {
  const std::int16_t result = LoadPuzzleFile(state, name);
  out << "result: " << ResultName(result) << '\n';
  if (result != kFileRead) return StatusOf(result);
  out << "gridLine: " << Utf8FromLatin1(state.gridLine) << '\n';
  for (int row = 0; row < kGridRows; ++row) {
    const auto first = static_cast<std::size_t>(LetterIndexAt(0, row));
    // A gridLine may be shorter than a full grid: substr throws when its start lies past the end,
    // so a row that begins there is printed empty, and a row cut short prints the letters it has.
    const std::string letters =
        state.gridLine.size() > first ? state.gridLine.substr(first, kGridColumns) : "";
    out << "row " << row + 1 << ": " << Utf8FromLatin1(letters) << '\n';
  }
  out << "puzzleWordCount: " << state.puzzleWordCount << '\n';
  // Bounded by the count the reader set, not by the size of puzzleWords; the printed numbers start
  // at 1 while the index starts at 0.
  for (int i = 0; i < state.puzzleWordCount; ++i) {
    const PuzzleWord& word = state.puzzleWords[static_cast<std::size_t>(i)];
    out << "word " << i + 1 << " text: " << Utf8FromLatin1(word.text) << '\n';
    out << "word " << i + 1 << " start: " << Utf8FromLatin1(word.start) << '\n';
    out << "word " << i + 1 << " end: " << Utf8FromLatin1(word.end) << '\n';
    out << "word " << i + 1 << " direction: " << Utf8FromLatin1(word.direction) << '\n';
  }
  return 0;
}

int ShowBook(GameState& state, const std::string& name, std::ostream& out) {
  const std::int16_t result = ReadBook(state, name);
  out << "result: " << ResultName(result) << '\n';
  if (result != kFileRead) return StatusOf(result);
  out << "bookCount: " << state.bookCount << '\n';
  for (int i = 0; i < state.bookCount; ++i) {
    const BookEntry& entry = state.book[static_cast<std::size_t>(i)];
    out << "entry " << i + 1 << " title: " << Utf8FromLatin1(entry.title) << '\n';
    out << "entry " << i + 1 << " fileName: " << Utf8FromLatin1(entry.fileName) << '\n';
  }
  return 0;
}

int ShowProgress(GameState& state, const std::string& name, std::ostream& out) {
  const std::int16_t result = ReadProgressFile(state, name);
  out << "result: " << ResultName(result) << '\n';
  if (result != kFileRead) return StatusOf(result);
  out << "elapsedSeconds: " << state.elapsedSeconds << '\n';
  out << "foundCount: " << state.foundCount << '\n';
  // These are the stored numbers as they stand: only the label i + 1 is shifted, so listIndex and
  // the cells print unchanged.
  for (int i = 0; i < state.foundCount; ++i) {
    const FoundWord& found = state.found[static_cast<std::size_t>(i)];
    out << "found " << i + 1 << " listIndex: " << found.listIndex << '\n';
    out << "found " << i + 1 << " startCell: " << found.startCell << '\n';
    out << "found " << i + 1 << " endCell: " << found.endCell << '\n';
    out << "found " << i + 1 << " direction: " << found.direction << '\n';
  }
  return 0;
}

}  // namespace

int ShowFile(const std::string& path, std::ostream& out, std::ostream& err) {
  const FileKind kind = FileKindOf(path);
  if (kind == FileKind::Unknown) {
    err << "lexigrid-maker: " << path << ": not a .PZ, .BK, .SBK or .SPZ file\n";
    return 2;
  }
  // Indexed by the enum's value, so the order must follow FileKind: Puzzle, Book, SavedBook,
  // Progress. Unknown would be index 4, past the end, and has already returned above.
  static const char* const kKindNames[] = {"puzzle file", "puzzle book", "saved book",
                                           "saved progress file"};
  out << "file: " << path << '\n';
  out << "kind: " << kKindNames[static_cast<int>(kind)] << '\n';
  const SplitPath where = SplitFolder(path);
  // Stays in force until the function returns, so the readers below find the plain name in the
  // file's own folder.
  FolderScope scope(where.folder);
  if (!scope.ok()) {
    out << "result: not found\n";
    return 2;
  }
  GameState state;
  try {
    switch (kind) {
      case FileKind::Puzzle:
        return ShowPuzzle(state, where.name, out);
      case FileKind::Progress:
        return ShowProgress(state, where.name, out);
      // Book and SavedBook both come here, as one reader serves the two.
      default:
        return ShowBook(state, where.name, out);
    }
  } catch (const FatalFileError& failure) {
    // The game itself would stop here with this message.
    out << "result: stopped: " << failure.message() << '\n';
    return 1;
  }
}

}  // namespace lexigrid::maker
