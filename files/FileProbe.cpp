// FileProbe.cpp: the probes before opening, each opening and closing what it tries.
#include "files/FileProbe.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "files/FileReplacement.h"
#include "files/FileSystemSeam.h"
#include "files/SafeFileName.h"

namespace lexigrid {

namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, like any ordinary file

// A file without any write permission bit is read-only for every user, root included.
bool IsReadOnly(const struct stat& info) { return (info.st_mode & 0222) == 0; }

bool OpensAndCloses(const std::string& name, int flags, mode_t mode = 0) {
  const int fd = OpenRetrying(name.c_str(), flags, mode);
  if (fd < 0) return false;
  return FileSystem().close(fd) == 0 || errno == EINTR;
}

}  // namespace

bool ProbeFile(const std::string& name) {
  if (!IsSafeFileName(name)) return false;
  struct stat info;
  if (FileSystem().stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || IsReadOnly(info))
    return false;
  return OpensAndCloses(name, O_RDWR);
}

bool CreateEmptyFile(const std::string& name) {
  if (!IsSafeFileName(name)) return false;
  struct stat info;
  if (FileSystem().stat(name.c_str(), &info) == 0 && (!S_ISREG(info.st_mode) || IsReadOnly(info)))
    return false;
  return OpensAndCloses(name, O_WRONLY | O_CREAT | O_TRUNC, kNewFileMode);
}

bool PrepareForReplacing(const std::string& name) {
  if (!IsSafeFileName(name)) return false;
  struct stat info;
  if (FileSystem().stat(name.c_str(), &info) != 0) {
    // Nothing to keep; the replacement is made beside it as for any other file.
    return errno == ENOENT && FolderTakesNewFile(name);
  }
  if (!S_ISREG(info.st_mode) || IsReadOnly(info)) return false;
  // Opening for writing without O_TRUNC tests the rights and leaves the contents alone.
  if (!OpensAndCloses(name, O_WRONLY)) return false;
  // The replacement is made beside the old file, so the folder must take a new file too.
  return FolderTakesNewFile(name);
}

bool FileIsMissing(const std::string& name) {
  struct stat info;
  return FileSystem().stat(name.c_str(), &info) != 0 && errno == ENOENT;
}

}  // namespace lexigrid
