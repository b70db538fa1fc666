// TempFolder.cpp: making, filling, reading and removing a test's temporary folder.
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace lexigrid::testsupport {

namespace fs = std::filesystem;

TempFolder::TempFolder(std::string_view tag) {
  // mkdtemp replaces the six X's inside pattern itself, so this must be a writable string; after
  // the call it holds the folder's real path.
  std::string pattern =
      (fs::temp_directory_path() / ("lexigrid-" + std::string(tag) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a temporary folder " << pattern;
    // root_ stays empty here, and the destructor takes an empty root_ to mean there is nothing to
    // remove.
    return;
  }
  root_ = pattern;
}

TempFolder::~TempFolder() {
  if (root_.empty()) return;
  std::error_code ignored;
  // The root needs its rights back first, since it cannot be listed without them. In the loop each
  // folder is likewise opened up when it is visited, before increment() descends into it.
  fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (auto it = fs::recursive_directory_iterator(root_, ignored);
       it != fs::recursive_directory_iterator(); it.increment(ignored)) {
    // permissions() follows links, so a link is skipped; otherwise the mode of its target, perhaps
    // outside the folder, would change.
    if (!it->is_symlink(ignored)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
  fs::remove_all(root_, ignored);
}

void TempFolder::write(const std::string& name, std::string_view bytes) const {
  std::error_code ignored;
  fs::create_directories(fs::path(path(name)).parent_path(), ignored);
  WriteBytes(path(name), bytes);
}

std::string TempFolder::read(const std::string& name) const { return ReadBytesOrEmpty(path(name)); }

bool TempFolder::exists(const std::string& name) const { return fs::exists(path(name)); }

std::vector<std::string> TempFolder::names(const std::string& subfolder) const {
  return SortedNames(subfolder.empty() ? root_ : root_ / subfolder);
}

CurrentFolder::CurrentFolder(const fs::path& folder) : previous_(fs::current_path()) {
  fs::current_path(folder);
}

CurrentFolder::~CurrentFolder() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  EXPECT_TRUE(out.good()) << file << " cannot be written";
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  EXPECT_TRUE(in.good()) << file << " cannot be read";
  std::ostringstream bytes;
  // For an empty file this inserts nothing and sets failbit on bytes, but str() still gives an
  // empty string.
  bytes << in.rdbuf();
  return bytes.str();
}

std::string ReadBytesOrEmpty(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> SortedNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // directory_iterator promises no order, so the names are sorted to let tests compare them with a
  // fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace lexigrid::testsupport
