// BookListing.cpp: reading a book in its folder, and what a new puzzle's name may not be.
#include "tools/studio/BookListing.h"

#include <algorithm>
#include <system_error>

#include "files/PuzzleBook.h"
#include "files/ReadResult.h"
#include "model/GameState.h"
#include "tools/maker/FolderScope.h"

namespace lexigrid::studio {

BookListing ListBook(const std::filesystem::path& book) {
  BookListing listing;
  std::error_code error;
  // The link itself is looked at, not its target, so a link pointing nowhere counts as existing
  // and goes on to the reader instead of passing for a book not made yet.
  listing.exists = std::filesystem::exists(std::filesystem::symlink_status(book, error));
  if (!listing.exists) return listing;
  const maker::FolderScope scope(book.parent_path());
  if (!scope.ok()) {
    listing.error = "cannot enter the folder " + book.parent_path().string();
    return listing;
  }
  GameState state;
  const std::int16_t result = ReadBook(state, book.filename().string());
  if (result == kFileNotFound) {
    listing.error =
        book.filename().string() + " cannot be read or written (read-only, or not a plain file)";
  } else if (result == kFileCorrupted) {
    listing.error =
        book.filename().string() + " is damaged: it is not a puzzle book the game can read";
  } else {
    // Only the first bookCount elements of state.book are copied; whatever lies behind them is not
    // part of this book.
    listing.entries.assign(state.book.begin(), state.book.begin() + state.bookCount);
  }
  return listing;
}

bool FileNameTaken(const std::filesystem::path& book, const BookListing& listing,
                   const std::string& fileName) {
  for (const BookEntry& entry : listing.entries) {
    if (entry.fileName == fileName) return true;
  }
  std::error_code error;
  // Catches a puzzle file that no entry mentions, such as one left behind by "Remove, keep". A
  // dangling link of that name counts as taken too.
  return std::filesystem::exists(
      std::filesystem::symlink_status(book.parent_path() / (fileName + ".PZ"), error));
}

std::string UnusedTitle(const BookListing& listing, const std::string& title) {
  auto taken = [&](const std::string& candidate) {
    for (const BookEntry& entry : listing.entries) {
      if (entry.title == candidate) return true;
    }
    return false;
  };
  if (!taken(title)) return title;
  // Ends without a limit of its own: each number gives a different candidate and the listing is
  // finite, so one of them must be free.
  for (std::size_t number = 2;; ++number) {
    const std::string suffix = " " + std::to_string(number);
    // Room for the suffix comes off the end of the title: with 50 characters and " 2", the first
    // 48 stay and the result is 50 again. std::min keeps the unsigned subtraction from wrapping.
    const std::string candidate =
        title.substr(0, kBookTitleChars - std::min(suffix.size(), kBookTitleChars)) + suffix;
    if (!taken(candidate)) return candidate;
  }
}

}  // namespace lexigrid::studio
