// GivenFileOpening.cpp: a given file's folder and base name, and its title from the books beside it.
#include "launch/GivenFileOpening.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "files/PuzzleBook.h"
#include "files/ReadResult.h"
#include "files/SafeFileName.h"
#include "model/BookEntry.h"
#include "model/GameState.h"

namespace lexigrid::launch {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBookBaseChars = 16;
constexpr const char* kPlayersBook = "LEXIGRID.BK";

}  // namespace

// Judges the name alone and does not look whether the file exists. Callers must test error first,
// since name may already be filled in when the plan is refused.
OpeningPlan PlanOpening(const GivenFile& file) {
  OpeningPlan plan;
  const bool puzzle = file.kind == GivenFile::Kind::Puzzle;
  const fs::path path(file.path);
  const std::string name = path.filename().string();
  const std::string extension = puzzle ? ".PZ" : ".BK";
  // The comparison is exact, while ParseCommandLine takes either case: "cats.pz" arrives here as a
  // puzzle and is refused.
  if (!name.ends_with(extension)) {
    plan.error = "cannot open \"" + file.path + "\": the game reads " +
                 (puzzle ? "puzzle files named NAME.PZ" : "books named NAME.BK") +
                 ", with the extension in capitals";
    return plan;
  }
  // "CATS.PZ" has 7 characters and the extension 3, which leaves "CATS". A file named just ".PZ"
  // leaves an empty name, refused below.
  plan.name = name.substr(0, name.size() - extension.size());
  const std::size_t most = puzzle ? kBookFileNameChars : kBookBaseChars;
  if (plan.name.empty() || plan.name.size() > most || !IsSafeFileName(name)) {
    plan.error = "cannot open \"" + file.path + "\": its name before " + extension + " must be 1 to " +
                 std::to_string(most) + " characters";
    return plan;
  }
  std::error_code ec;
  // Made absolute before the parent is taken, as a bare "CATS.PZ" has an empty parent path. This
  // must run before the game moves to another folder.
  plan.folder = fs::absolute(path, ec).parent_path();
  if (ec) plan.error = "cannot open \"" + file.path + "\": " + ec.message();
  return plan;
}

// Reads the current folder, so the puzzle's folder must have been entered already. The first entry
// whose fileName matches exactly, case included, gives the title.
std::string TitleFromBooks(const std::string& fileName) {
  std::vector<std::string> books;
  std::error_code ec;
  for (fs::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.ends_with(".BK") && name != kPlayersBook) books.push_back(name);
  }
  // Directory order is unspecified; sorting makes the same book win on each run when several list
  // the puzzle.
  std::sort(books.begin(), books.end());
  // Put in front after the sort, and left out of the scan above so that it is not read twice. It
  // is tried even if the folder lacks it.
  books.insert(books.begin(), kPlayersBook);
  for (const std::string& book : books) {
    // A new state for each book keeps one book's entries from being searched again under the next.
    GameState state;
    if (ReadBook(state, book) != kFileRead) continue;
    for (int i = 0; i < state.bookCount; ++i) {
      if (state.book[static_cast<std::size_t>(i)].fileName == fileName) {
        return state.book[static_cast<std::size_t>(i)].title;
      }
    }
  }
  return fileName;
}

}  // namespace lexigrid::launch
