// PuzzlesToPrint.cpp: each book's puzzles in its order, each puzzle file alone, failures named.
#include "tools/maker/PuzzlesToPrint.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "files/FatalFileError.h"
#include "files/PuzzleBook.h"
#include "files/PuzzleFile.h"
#include "files/ReadResult.h"
#include "files/SafeFileName.h"
#include "model/GameState.h"
#include "tools/maker/FileKind.h"
#include "tools/maker/FolderScope.h"
#include "tools/print/PrintablePuzzle.h"

namespace lexigrid::maker {

namespace {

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

// The game opens its files for reading and writing, so it takes a read-only file for a
// missing one. Printing only reads: it copies each file into a private folder and reads the
// copy there with the game's own readers, so a read-only book, such as an installed one,
// prints all the same. A file larger than any puzzle or book could need is not copied.
class PrivateCopies {
 public:
  PrivateCopies() {
    std::error_code error;
    std::string pattern =
        (std::filesystem::temp_directory_path(error) / "lexigrid-print-XXXXXX").string();
    if (!error && ::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
  }
  ~PrivateCopies() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  PrivateCopies(const PrivateCopies&) = delete;
  PrivateCopies& operator=(const PrivateCopies&) = delete;

  bool ok() const { return !folder_.empty(); }
  const std::filesystem::path& folder() const { return folder_; }

  // Copies the plain file at source in as name. False, copying nothing, when source is no
  // plain file that can be read whole; name must be a plain file name.
  bool take(const std::filesystem::path& source, const std::string& name) const {
    constexpr std::uintmax_t kLargestCopy = 16u << 20;
    std::error_code error;
    if (!std::filesystem::is_regular_file(source, error)) return false;
    const std::uintmax_t size = std::filesystem::file_size(source, error);
    if (error || size > kLargestCopy) return false;
    std::vector<char> bytes(static_cast<std::size_t>(size));
    std::ifstream in(source, std::ios::binary);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    std::ofstream out(folder_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
  }

 private:
  std::filesystem::path folder_;
};

class Reader {
 public:
  explicit Reader(PuzzlesToPrint& found) : found_(found) {}

  void readBook(const std::string& path) {
    const std::optional<std::filesystem::path> source = Absolute(path);
    PrivateCopies copies;
    if (!source || !copies.ok()) return warn(path + ": cannot be read; nothing printed from it");
    const std::string name = source->filename().string();
    if (!copies.take(*source, name)) return warn(path + ": not found; nothing printed from it");
    FolderScope scope(copies.folder());
    if (!scope.ok()) return warn(path + ": cannot be read; nothing printed from it");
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
      // A name that is not a plain name of the book's folder is never copied; the reader
      // then finds nothing under it, as the game would.
      if (IsSafeFileName(puzzle)) copies.take(source->parent_path() / puzzle, puzzle);
      readPuzzle(puzzle, entry.title, label);
    }
  }

  void readPuzzleFile(const std::string& path) {
    const std::optional<std::filesystem::path> source = Absolute(path);
    PrivateCopies copies;
    if (!source || !copies.ok()) return warn(path + ": cannot be read; skipped");
    const std::string name = source->filename().string();
    if (!copies.take(*source, name)) return warn(path + ": not found; skipped");
    FolderScope scope(copies.folder());
    if (!scope.ok()) return warn(path + ": cannot be read; skipped");
    readPuzzle(name, std::filesystem::path(name).stem().string(), path);
  }

 private:
  static std::optional<std::filesystem::path> Absolute(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) return std::nullopt;
    return absolute;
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
