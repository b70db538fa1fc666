// BookListing.h: the entries of a book on disk, read with the game's own reader.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/BookEntry.h"

namespace lexigrid::studio {

struct BookListing {
  bool exists = false;             // false: no file at the path (a book not made yet)
  std::vector<BookEntry> entries;  // when readable, the first 100 as the game shows them
  std::string error;               // when the file is there but the game cannot read it
};

// Reads the book at path (any folder; the current folder stays as it was).
BookListing ListBook(const std::filesystem::path& book);

// True when the book lists fileName or its folder holds fileName.PZ already.
bool FileNameTaken(const std::filesystem::path& book, const BookListing& listing,
                   const std::string& fileName);

// title when no entry of listing bears it, else title followed by " 2", " 3", ... (its end
// cut so that it stays within a book's 50 characters) until one is free.
std::string UnusedTitle(const BookListing& listing, const std::string& title);

}  // namespace lexigrid::studio
