// FileReplacement.h: a file's new contents written beside it and put in its place by one rename.
#pragma once

#include <string>
#include <string_view>

namespace lexigrid {

// The one way the game and its tools change a file in place: the new bytes go to a new file
// in the target's folder (".lexigrid-PID-XXXXXX.tmp", a name the game gives none of its own
// files) and take the target's name by rename only once they are on the disk, so a failure
// or a kill at any moment leaves the target as it was, or no file where there was none.
// Every call goes through the file system seam; failures report false with errno set.
class FileReplacement {
 public:
  // target: the file to replace, a name of the current folder or a path.
  explicit FileReplacement(std::string target);
  // Closes and removes a new file (and a kept old one) not put in place, raising nothing.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Creates the new, empty file beside the target, with the target's permissions when the
  // target exists.
  bool create();
  // The new file's descriptor, open for writing from create() until finish(); else -1.
  int fd() const { return fd_; }
  const std::string& target() const { return target_; }
  const std::string& newName() const { return newName_; }

  // Writes all of bytes to the new file, at its end.
  bool writeAll(std::string_view bytes);

  // Makes every byte written durable (fsync); the new file stays open.
  bool sync();
  // Closes the new file.
  bool closeFile();
  // sync(), then closeFile().
  bool finish();

  // Before putInPlace: keeps the target's present file under a second name beside it, so
  // undo() can bring it back. A missing target keeps nothing and succeeds.
  bool keepOld();

  // Renames the finished new file over the target, then makes the rename itself durable (a
  // folder that refuses that changes nothing the game relies on).
  bool putInPlace();

  // Puts the finished new file at the target only while no file, folder or link holds that
  // name: a hard link never replaces a name; where the file system has none, a rename does.
  bool putInPlaceIfFree();

  // After putInPlace with keepOld: the kept file goes back to the target's name, or the
  // target is removed when there was none.
  bool undo();

  // Closes and removes whatever is not in place, raising nothing.
  void abandon();

 private:
  std::string target_;
  std::string newName_;
  std::string oldName_;  // keepOld's copy of the target, empty when none
  bool keptOld_ = false;
  bool placed_ = false;
  int fd_ = -1;
};

// The folder part of name, with its trailing '/', or "" for a name of the current folder.
std::string FolderOf(const std::string& name);

// Removes from folder ("" for the current one) the new files of replacements whose writer
// is gone (a save killed midway), and this process's own, none of which is in flight when a
// save starts. Failures are passed over: a stray file is harmless, only untidy.
void RemoveStrayReplacements(const std::string& folder);

// Whether the folder of name takes a new file: one is made beside name and removed again.
// name itself is never created.
bool FolderTakesNewFile(const std::string& name);

}  // namespace lexigrid
