// DraftSave.cpp: the studio's checks before a save, then the maker's save of puzzle and book.
#include "tools/studio/DraftSave.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "files/SafeFileName.h"
#include "model/BookEntry.h"
#include "tools/maker/BookSave.h"
#include "tools/maker/FolderScope.h"
#include "tools/maker/Latin1Text.h"
#include "tools/studio/BookListing.h"
#include "tools/studio/FileNameFromTitle.h"

namespace lexigrid::studio {

namespace {

// A refusal without a field concerns the book or its folder, where moving the cursor would not
// help.
SaveResult Refused(std::string text, SaveField field = SaveField::None) {
  return {false, std::move(text), field};
}

}  // namespace

// The checks run from the typed fields to the folder, then the book, then the names in it, and
// SaveInBook comes last. Each refusal returns at once, so the user hears of one problem at a time.
SaveResult SaveDraft(const DraftSave& save, const maker::MadePuzzle& puzzle) {
  // The length is tested after the conversion because the limit counts Latin-1 bytes: é is two
  // bytes as typed in UTF-8 but one in the book. An empty optional means the text has no Latin-1
  // form, and it must be tested before title is dereferenced.
  const std::optional<std::string> title = maker::Latin1FromTyped(save.title);
  if (!title || title->empty() || title->size() > kBookTitleChars ||
      std::any_of(title->begin(), title->end(), IsControlByte)) {
    return Refused("The title must be 1 to 50 characters the game can show (letters of "
                   "Western European languages, digits and punctuation).",
                   SaveField::Title);
  }
  if (!IsUsableFileName(save.fileName)) {
    return Refused("The file name must be 1 to 11 letters, digits, '_' or '-'.", SaveField::FileName);
  }
  const std::filesystem::path folder = save.book.parent_path();
  std::error_code error;
  // With the error_code form, a folder that cannot be examined gives false instead of throwing,
  // and is refused like a missing one.
  if (!std::filesystem::is_directory(folder, error)) {
    return Refused("The folder " + folder.string() + " does not exist. Nothing was changed.");
  }
  const BookListing listing = ListBook(save.book);
  // A book that does not exist yet has no error and no entries, so it passes here and the save can
  // create it.
  if (!listing.error.empty()) {
    return Refused("Cannot save in " + save.book.string() + ": " + listing.error +
                   ". Nothing was changed.");
  }
  if (!save.replacesOwn && FileNameTaken(save.book, listing, save.fileName)) {
    return Refused("The name " + save.fileName + " is taken in " + folder.string() +
                       ": the book lists it or " + save.fileName +
                       ".PZ is there already. Choose another file name; nothing was changed.",
                   SaveField::FileName);
  }
  // Entered only now because the checks above use save.book as given; a relative path would point
  // elsewhere once the current folder has changed.
  const maker::FolderScope scope(folder);
  if (!scope.ok()) return Refused("Cannot enter the folder " + folder.string() + ".");
  const std::string bookName = save.book.filename().string();
  if (const std::string problem = maker::SaveProblem(bookName, save.fileName); !problem.empty()) {
    return Refused("Cannot save: " + problem + ". Nothing was changed.");
  }
  // The maker's sentence says itself what became of the files when the puzzle could not
  // take its place after the book was written.
  if (const std::string failure = maker::SaveInBook(bookName, *title, save.fileName, puzzle);
      !failure.empty()) {
    return Refused("Cannot save: " + failure + ".");
  }
  return {true, {}, SaveField::None};
}

}  // namespace lexigrid::studio
