// TempFolder.h: a fresh temporary folder for one test, its files as bytes, and the current folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lexigrid::testsupport {

// Made empty under the system's temporary folder, named lexigrid-<tag>-XXXXXX so a folder left
// by a crashed run shows which tests made it. Destroying it gives back write permission to
// everything inside (tests make files and folders read-only) and removes it all.
class TempFolder {
 public:
  explicit TempFolder(std::string_view tag = "test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }
  // name is relative to the folder and may hold subfolders.
  std::string path(const std::string& name) const { return (root_ / name).string(); }
  // Exactly these bytes; missing subfolders are made.
  void write(const std::string& name, std::string_view bytes) const;
  // The file's bytes; a missing file reads as empty.
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  // The names in the folder (or in its subfolder), sorted, hidden ones included.
  std::vector<std::string> names(const std::string& subfolder = "") const;

 private:
  std::filesystem::path root_;
};

// Makes folder the current folder for its lifetime, then puts the previous one back.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::filesystem::path& folder);
  ~CurrentFolder();
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

// The same byte helpers for any path, relative ones from the current folder. A file that
// cannot be written, or read by ReadBytes, fails the test; ReadBytesOrEmpty reads it as empty.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
std::string ReadBytes(const std::filesystem::path& file);
std::string ReadBytesOrEmpty(const std::filesystem::path& file);
std::vector<std::string> SortedNames(const std::filesystem::path& folder);

}  // namespace lexigrid::testsupport
