// PrivateCopies.cpp: making, filling and removing print's private folder of copies.
#include "tools/maker/PrivateCopies.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

#include "files/FileBounds.h"

namespace lexigrid::maker {

PrivateCopies::PrivateCopies() {
  std::error_code error;
  std::string pattern =
      (std::filesystem::temp_directory_path(error) / "lexigrid-print-XXXXXX").string();
  if (!error && ::mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
}

PrivateCopies::~PrivateCopies() {
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

bool PrivateCopies::take(const std::filesystem::path& source, const std::string& name) const {
  // A file larger than any game file is copied only that far and one byte more: the game's
  // reader then calls the copy corrupted, as it would the file itself, without a huge file
  // being read whole.
  constexpr std::uintmax_t kLargestCopy = kMaxGameFileBytes + 1;
  if (!ok()) return false;
  std::error_code error;
  if (!std::filesystem::is_regular_file(source, error)) return false;
  const std::uintmax_t size = std::filesystem::file_size(source, error);
  if (error) return false;
  std::vector<char> bytes(static_cast<std::size_t>(std::min(size, kLargestCopy)));
  std::ifstream in(source, std::ios::binary);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  std::ofstream out(folder_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return static_cast<bool>(out);
}

}  // namespace lexigrid::maker
