// PuzzlesToPrint.cpp: each book's puzzles in its order, each puzzle file on its own, the failures as warnings.
#include "tools/maker/PuzzlesToPrint.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>

#include "files/FatalFileError.h"
#include "files/PuzzleBook.h"
#include "files/PuzzleFile.h"
#include "files/ReadResult.h"
#include "model/GameState.h"
#include "tools/maker/FolderScope.h"
#include "tools/print/PrintablePuzzle.h"

namespace lexigrid::maker {

namespace {

std::string UpperExtension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return extension;
}

// Text from a file, fit to show on a terminal: a control byte becomes '?'.
std::string Shown(const std::string& text) {
  std::string shown = text;
  for (char& c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) c = '?';
  }
  return shown;
}

std::string Failure(std::int16_t result) {
  return result == kFileNotFound ? "not found" : "corrupted";
}

class Reader {
 public:
  explicit Reader(PuzzlesToPrint& found) : found_(found) {}

  void readBook(const std::string& path) {
    const SplitPath where = SplitFolder(path);
    FolderScope scope(where.folder);
    if (!scope.ok()) return warn(path + ": its folder cannot be entered; nothing printed from it");
    try {
      const std::int16_t result = ReadBook(state_, where.name);
      if (result != kFileRead) return warn(path + ": " + Failure(result) + "; nothing printed from it");
    } catch (const FatalFileError& failure) {
      return warn(path + ": cannot be read (" + failure.message() + "); nothing printed from it");
    }
    // The entries are copied first: reading a puzzle must not disturb the book being walked.
    const std::vector<BookEntry> entries(state_.book.begin(), state_.book.begin() + state_.bookCount);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const BookEntry& entry = entries[i];
      const std::string label = path + " entry " + std::to_string(i + 1) + " \"" + entry.title +
                                "\" (" + entry.fileName + ".PZ)";
      readPuzzle(entry.fileName + ".PZ", entry.title, label);
    }
  }

  void readPuzzleFile(const std::string& path) {
    const SplitPath where = SplitFolder(path);
    FolderScope scope(where.folder);
    if (!scope.ok()) return warn(path + ": its folder cannot be entered; skipped");
    readPuzzle(where.name, std::filesystem::path(where.name).stem().string(), path);
  }

 private:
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
  }

  void warn(const std::string& text) { found_.warnings.push_back(Shown(text)); }

  PuzzlesToPrint& found_;
  GameState state_;
};

}  // namespace

bool IsBookPath(const std::string& path) { return UpperExtension(path) == ".BK"; }
bool IsPuzzlePath(const std::string& path) { return UpperExtension(path) == ".PZ"; }

PuzzlesToPrint ReadPuzzlesToPrint(const std::vector<std::string>& inputs) {
  PuzzlesToPrint found;
  Reader reader(found);
  for (const std::string& input : inputs) {
    if (IsBookPath(input)) {
      reader.readBook(input);
    } else {
      reader.readPuzzleFile(input);
    }
  }
  return found;
}

}  // namespace lexigrid::maker
