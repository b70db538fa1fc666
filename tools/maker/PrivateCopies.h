// PrivateCopies.h: a private temporary folder of copies, so print reads files it may not write.
#pragma once

#include <filesystem>
#include <string>

namespace lexigrid::maker {

// The game opens its files for reading and writing, so it takes a read-only file for a
// missing one. Printing only reads: it copies each file into a private folder and reads the
// copy there with the game's own readers, so a read-only book, such as an installed one,
// prints all the same. The folder and everything in it go when the object does.
class PrivateCopies {
 public:
  PrivateCopies();
  ~PrivateCopies();
  PrivateCopies(const PrivateCopies&) = delete;
  PrivateCopies& operator=(const PrivateCopies&) = delete;

  // False when no private folder could be made; nothing can then be taken.
  bool ok() const { return !folder_.empty(); }
  const std::filesystem::path& folder() const { return folder_; }

  // Copies the plain file at source in as name. False, copying nothing, when source is no
  // plain file that can be read whole, or is larger (16 MiB) than any puzzle or book could
  // need; name must be a plain file name.
  bool take(const std::filesystem::path& source, const std::string& name) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace lexigrid::maker
