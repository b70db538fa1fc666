// BundledFiles.cpp: the puzzle book and puzzles that come with the game, found and copied.
#include "launch/BundledFiles.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "files/FileReplacement.h"

namespace lexigrid::launch {

namespace fs = std::filesystem;

namespace {

bool Taken(const fs::path& name) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(name, ec));
}

// Copies source to target through a new file beside target, put in place only while no one
// else has taken the name. The error, or none.
std::error_code CopyWhole(const fs::path& source, const fs::path& target) {
  std::ifstream in(source, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in || in.bad()) return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
  FileReplacement copy(target.string());
  if (copy.create() && copy.writeAll(bytes.str()) && copy.finish() && copy.putInPlaceIfFree()) {
    return {};
  }
  // A name taken meanwhile is someone's own file, left as it is.
  if (errno == EEXIST) return {};
  return std::error_code(errno, std::generic_category());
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
    errno = 0;
    ec = CopyWhole(bundled / name, target);
    if (ec) {
      return "cannot copy the bundled file \"" + name.string() + "\" into \"" + folder.string() +
             "\": " + ec.message();
    }
  }
  return {};
}

}  // namespace lexigrid::launch
