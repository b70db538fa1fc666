// BookSave.cpp: staging the puzzle, editing the book, and undoing the book when the puzzle fails.
#include "tools/maker/BookSave.h"

#include <filesystem>
#include <system_error>

#include "files/FatalFileError.h"
#include "files/TextLineFile.h"
#include "tools/maker/BookEditor.h"
#include "tools/maker/StagedWrite.h"

namespace lexigrid::maker {

// Saves a made puzzle and its book entry as one step, and can tell beforehand whether either file
// would be refused. SaveInBook stages the puzzle, takes a snapshot of the book, edits the book and
// only then gives the puzzle its name. If that last step fails, the snapshot is written back.
std::string SaveProblem(const std::string& bookName, const std::string& fileName) {
  if (std::string problem = BookProblem(bookName, fileName); !problem.empty()) return problem;
  const std::string puzzleName = fileName + ".PZ";
  std::error_code error;
  if (std::filesystem::exists(puzzleName, error) && !ProbeFile(puzzleName)) {
    return puzzleName + " cannot be written (read-only, or not a plain file)";
  }
  return {};
}

std::string SaveInBook(const std::string& bookName, const std::string& bookTitle,
                       const std::string& fileName, const MadePuzzle& puzzle) {
  const std::string puzzleName = fileName + ".PZ";
  StagedPuzzle staged(puzzleName);
  if (std::string failure = staged.write(puzzle); !failure.empty()) return failure;
  // Must come before PutBookEntry, since restore() needs the book as it stood before the edit.
  const FileSnapshot oldBook(bookName);
  try {
    const BookEdit edit = PutBookEntry(bookName, bookTitle, fileName);
    // Both failures of the edit return before putInPlace, so the puzzle does not take its name.
    if (!edit.ok) return edit.error;
  } catch (const FatalFileError& failure) {
    return WriteFailureText(bookName, failure);
  }
  if (const std::string failure = staged.putInPlace(); !failure.empty()) {
    const bool restored = oldBook.restore();
    return "could not write " + puzzleName + ": " + failure + "; " +
           (restored ? "the book was put back as it was"
                     : "the book now lists " + fileName + " but could not be put back");
  }
  return {};
}

}  // namespace lexigrid::maker
