// BundledFiles.cpp: the puzzle book and puzzles that come with the game, found and copied.
#include "launch/BundledFiles.h"

#include <algorithm>
#include <random>
#include <system_error>
#include <vector>

namespace lexigrid::launch {

namespace fs = std::filesystem;

namespace {

bool Taken(const fs::path& name) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(name, ec));
}

// A name in folder that no one else picks: the copy is written there before it is put in place.
fs::path HiddenName(const fs::path& folder, const fs::path& name) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::random_device random;
  std::string suffix;
  for (int i = 0; i < 12; ++i) suffix += kDigits[random() % 16];
  return folder / ("." + name.string() + "." + suffix + ".part");
}

// Puts the finished copy at target unless something took the name meanwhile. A hard link
// never replaces a name; where the file system has none, a rename does the same job.
std::error_code PutInPlace(const fs::path& copy, const fs::path& target) {
  std::error_code ec;
  fs::create_hard_link(copy, target, ec);
  if (ec && !Taken(target)) {
    ec.clear();
    fs::rename(copy, target, ec);
  } else {
    ec.clear();
  }
  std::error_code ignored;
  fs::remove(copy, ignored);
  return ec;
}

}  // namespace

fs::path FindBundledFolder(const BundledLocations& where) {
  std::error_code ec;
  const fs::path exeFolder = where.exe.parent_path();
  if (!where.installed.empty()) {
    const fs::path installed = (exeFolder / where.installed).lexically_normal();
    if (fs::is_directory(installed, ec)) return installed;
  }
  if (!where.buildFolder.empty() && fs::equivalent(exeFolder, where.buildFolder, ec) &&
      fs::is_directory(where.sourcePuzzles, ec)) {
    return where.sourcePuzzles;
  }
  return {};
}

bool IsBundledFile(const fs::path& name) {
  const std::string ext = name.extension().string();
  return ext == ".BK" || ext == ".bk" || ext == ".PZ" || ext == ".pz";
}

std::string CopyMissingBundledFiles(const fs::path& bundled, const fs::path& folder) {
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(bundled, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path name = it->path().filename();
    std::error_code kindError;
    if (IsBundledFile(name) && it->is_regular_file(kindError)) files.push_back(name);
  }
  if (ec) return "cannot read the bundled puzzles in \"" + bundled.string() + "\": " + ec.message();
  std::sort(files.begin(), files.end());

  for (const fs::path& name : files) {
    const fs::path target = folder / name;
    if (Taken(target)) continue;
    const fs::path copy = HiddenName(folder, name);
    fs::copy_file(bundled / name, copy, ec);
    if (!ec) ec = PutInPlace(copy, target);
    if (ec) {
      std::error_code ignored;
      fs::remove(copy, ignored);
      return "cannot copy the bundled file \"" + name.string() + "\" into \"" + folder.string() +
             "\": " + ec.message();
    }
  }
  return {};
}

}  // namespace lexigrid::launch
