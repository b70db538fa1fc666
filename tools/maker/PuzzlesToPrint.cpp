// PuzzlesToPrint.cpp: each book's puzzles in its order, each puzzle file alone, failures named.
#include "tools/maker/PuzzlesToPrint.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "files/FatalFileError.h"
#include "files/PuzzleBook.h"
#include "files/PuzzleFile.h"
#include "files/ReadResult.h"
#include "files/SafeFileName.h"
#include "model/GameState.h"
#include "model/TextToInteger.h"
#include "tools/maker/FileKind.h"
#include "tools/maker/FolderScope.h"
#include "tools/maker/PrivateCopies.h"
#include "tools/maker/PuzzleCheck.h"
#include "tools/print/PrintablePuzzle.h"

namespace lexigrid::maker {

namespace {

// Text from a file, fit to show on a terminal: a control byte becomes '?'.
std::string Shown(const std::string& text) {
  std::string shown = text;
  for (char& c : shown) {
    if (IsControlByte(c)) c = '?';
  }
  return shown;
}

std::string Failure(std::int16_t result) {
  return result == kFileNotFound ? "not found" : "corrupted";
}

class Reader {
 public:
  explicit Reader(PuzzlesToPrint& found) : found_(found) {}

  // Reads the book or puzzle file at path from a private copy of it, in the copies' folder.
  void read(const std::string& path) {
    const bool book = IsBookPath(path);
    // What a warning about the input itself says becomes of it.
    const std::string lost = book ? "; nothing printed from it" : "; skipped";
    const std::optional<std::filesystem::path> source = Absolute(path);
    PrivateCopies copies;
    if (!source || !copies.ok()) return warn(path + ": cannot be read" + lost);
    const std::string name = source->filename().string();
    if (!copies.take(*source, name)) return warn(path + ": not found" + lost);
    FolderScope scope(copies.folder());
    if (!scope.ok()) return warn(path + ": cannot be read" + lost);
    if (book) {
      readBookEntries(path, name, source->parent_path(), copies);
    } else {
      readPuzzle(name, std::filesystem::path(name).stem().string(), path);
    }
  }

 private:
  static std::optional<std::filesystem::path> Absolute(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) return std::nullopt;
    return absolute;
  }

  // Reads the book copied in as name from the current folder, then each of its puzzles,
  // copied from folder, the book's own; path names the book in warnings.
  void readBookEntries(const std::string& path, const std::string& name,
                       const std::filesystem::path& folder, const PrivateCopies& copies) {
    try {
      const std::int16_t result = ReadBook(state_, name);
      if (result != kFileRead) {
        return warn(path + ": " + Failure(result) + "; nothing printed from it");
      }
    } catch (const FatalFileError& failure) {
      return warn(path + ": cannot be read (" + failure.message() + "); nothing printed from it");
    }
    // The entries are copied first: reading a puzzle must not disturb the book being walked.
    const std::vector<BookEntry> entries(state_.book.begin(),
                                         state_.book.begin() + state_.bookCount);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const BookEntry& entry = entries[i];
      const std::string puzzle = entry.fileName + ".PZ";
      const std::string label =
          path + " entry " + std::to_string(i + 1) + " \"" + entry.title + "\" (" + puzzle + ")";
      // A name that is not a plain name of the book's folder is never opened, as the game
      // never opens it.
      if (!IsSafeFileName(puzzle)) {
        warn(label +
             ": names a file outside the book's folder, which the game never opens; "
             "skipped");
        continue;
      }
      copies.take(folder / puzzle, puzzle);
      readPuzzle(puzzle, entry.title, label);
    }
  }

  // Reads name from the current folder; label names it in a warning.
  void readPuzzle(const std::string& name, const std::string& title, const std::string& label) {
    try {
      const std::int16_t result = LoadPuzzleFile(state_, name);
      if (result != kFileRead) return warn(label + ": " + Failure(result) + "; skipped");
    } catch (const FatalFileError& failure) {
      return warn(label + ": cannot be read (" + failure.message() + "); skipped");
    }
    const auto words = state_.puzzleWords.begin();
    found_.puzzles.push_back(print::MakePrintPuzzle(
        title, state_.gridLine, std::vector<PuzzleWord>(words, words + state_.puzzleWordCount)));
    found_.labels.push_back(Shown(label));
    std::vector<RingRecord>& rings = found_.rings.emplace_back();
    for (auto word = words; word != words + state_.puzzleWordCount; ++word) {
      rings.push_back(
          {TextToInteger(word->start), TextToInteger(word->end), TextToInteger(word->direction)});
    }
    // Check reads the private copy, named by the label as given.
    std::vector<std::string>& problems = found_.problems.emplace_back();
    for (const std::string& problem : CheckPuzzleFile(name, NoBlockedWords(), label).problems) {
      problems.push_back(Shown(problem));
    }
  }

  void warn(const std::string& text) { found_.warnings.push_back(Shown(text)); }

  PuzzlesToPrint& found_;
  GameState state_;
};

}  // namespace

bool IsBookPath(const std::string& path) { return FileKindOf(path) == FileKind::Book; }
bool IsPuzzlePath(const std::string& path) { return FileKindOf(path) == FileKind::Puzzle; }

PuzzlesToPrint ReadPuzzlesToPrint(const std::vector<std::string>& inputs) {
  PuzzlesToPrint found;
  Reader reader(found);
  for (const std::string& input : inputs) reader.read(input);
  return found;
}

}  // namespace lexigrid::maker
