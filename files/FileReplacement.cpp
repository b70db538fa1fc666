// FileReplacement.cpp: the new file beside its target, its rename into place, and stray clean-up.
#include "files/FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string_view>

#include "files/FileSystemSeam.h"

namespace lexigrid {

namespace {

constexpr std::string_view kPrefix = ".lexigrid-";
constexpr std::string_view kSuffix = ".tmp";
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, like any ordinary file

// A fresh name beside target for this process: ".lexigrid-PID-XXXXXX.tmp".
std::string NameBeside(const std::string& target, std::minstd_rand& pick) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix(6, 'a');
  for (char& c : suffix) c = kLetters[pick() % (sizeof kLetters - 1)];
  return FolderOf(target) + std::string(kPrefix) + std::to_string(::getpid()) + "-" + suffix +
         std::string(kSuffix);
}

std::minstd_rand Picker() {
  std::random_device seed;
  return std::minstd_rand(seed());
}

// Calls make(name) with fresh names beside target until one is not taken: the name used,
// or empty with errno set.
template <typename Make>
std::string MakeBeside(const std::string& target, Make&& make) {
  std::minstd_rand pick = Picker();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = NameBeside(target, pick);
    if (make(name)) return name;
    if (errno != EEXIST) return {};
  }
  return {};
}

// The writer's process number in a replacement's name, or 0 when the name is none of ours.
pid_t WriterOf(std::string_view name) {
  if (name.size() < kPrefix.size() + kSuffix.size() + 9) return 0;
  if (name.substr(0, kPrefix.size()) != kPrefix) return 0;
  if (name.substr(name.size() - kSuffix.size()) != kSuffix) return 0;
  name.remove_prefix(kPrefix.size());
  name.remove_suffix(kSuffix.size());
  const std::size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos || name.size() - dash != 7) return 0;
  pid_t pid = 0;
  for (const char c : name.substr(0, dash)) {
    if (c < '0' || c > '9' || pid > 100000000) return 0;
    pid = pid * 10 + (c - '0');
  }
  return pid;
}

bool WriterIsGone(pid_t pid) {
  if (pid == ::getpid()) return true;
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

void UnlinkQuietly(const std::string& name) {
  const int saved = errno;
  FileSystem().unlink(name.c_str());
  errno = saved;
}

bool WriteAllTo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = FileSystem().write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Copies the bytes and permissions of name into a new file beside it: the copy's name, or
// empty with errno set and no copy left.
std::string CopyBeside(const std::string& name) {
  const int in = OpenRetrying(name.c_str(), O_RDONLY);
  if (in < 0) return {};
  std::string bytes;
  char chunk[4096];
  ssize_t got;
  struct stat info;
  bool ok = FileSystem().fstat(in, &info) == 0;
  while (ok && (got = FileSystem().read(in, chunk, sizeof chunk)) != 0) {
    if (got < 0 && errno == EINTR) continue;
    ok = got > 0;
    if (ok) bytes.append(chunk, static_cast<std::size_t>(got));
  }
  const int readError = errno;
  FileSystem().close(in);
  if (!ok) {
    errno = readError;
    return {};
  }
  int fd = -1;
  std::string copy = MakeBeside(name, [&](const std::string& candidate) {
    fd = OpenRetrying(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL, kNewFileMode);
    return fd >= 0;
  });
  if (copy.empty()) return {};
  ok = FileSystem().fchmod(fd, info.st_mode & 07777) == 0 && WriteAllTo(fd, bytes) &&
       FileSystem().fsync(fd) == 0;
  const int writeError = errno;
  if (FileSystem().close(fd) != 0 && errno != EINTR) ok = false;
  if (!ok) {
    FileSystem().unlink(copy.c_str());
    errno = writeError;
    return {};
  }
  return copy;
}

}  // namespace

std::string FolderOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

FileReplacement::FileReplacement(std::string target) : target_(std::move(target)) {}

FileReplacement::~FileReplacement() { abandon(); }

bool FileReplacement::create() {
  abandon();
  newName_ = MakeBeside(target_, [&](const std::string& name) {
    fd_ = OpenRetrying(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, kNewFileMode);
    return fd_ >= 0;
  });
  if (newName_.empty()) return false;
  // The replacement keeps the old file's permissions; a target the system cannot answer for
  // (other than by its absence) is not replaced with guessed ones.
  struct stat old;
  const bool kept = FileSystem().stat(target_.c_str(), &old) == 0
                        ? FileSystem().fchmod(fd_, old.st_mode & 07777) == 0
                        : errno == ENOENT;
  if (!kept) {
    const int saved = errno;
    abandon();
    errno = saved;
    return false;
  }
  return true;
}

bool FileReplacement::writeAll(std::string_view bytes) {
  if (fd_ < 0) {
    errno = EBADF;
    return false;
  }
  return WriteAllTo(fd_, bytes);
}

bool FileReplacement::sync() {
  if (fd_ < 0) {
    errno = EBADF;
    return false;
  }
  return FileSystem().fsync(fd_) == 0;
}

bool FileReplacement::closeFile() {
  if (fd_ < 0) {
    errno = EBADF;
    return false;
  }
  const int fd = fd_;
  fd_ = -1;
  // Linux closes the descriptor even when close reports EINTR.
  return FileSystem().close(fd) == 0 || errno == EINTR;
}

bool FileReplacement::finish() { return sync() && closeFile(); }

bool FileReplacement::keepOld() {
  struct stat info;
  if (FileSystem().stat(target_.c_str(), &info) != 0) {
    if (errno != ENOENT) return false;
    keptOld_ = true;  // nothing to keep: undo removes the target
    return true;
  }
  oldName_ = MakeBeside(target_, [&](const std::string& name) {
    return FileSystem().link(target_.c_str(), name.c_str()) == 0;
  });
  if (oldName_.empty() && (errno == EPERM || errno == ENOTSUP || errno == EMLINK)) {
    // A file system without hard links: the old file is kept as a copy instead.
    oldName_ = CopyBeside(target_);
  }
  keptOld_ = !oldName_.empty();
  return keptOld_;
}

namespace {

void SyncFolderOf(const std::string& name) {
  const std::string folder = FolderOf(name);
  const int fd = OpenRetrying(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  FileSystem().fsync(fd);
  FileSystem().close(fd);
}

}  // namespace

bool FileReplacement::putInPlace() {
  if (newName_.empty() || fd_ >= 0) {
    errno = EBADF;
    return false;
  }
  if (FileSystem().rename(newName_.c_str(), target_.c_str()) != 0) return false;
  placed_ = true;
  SyncFolderOf(target_);
  return true;
}

bool FileReplacement::putInPlaceIfFree() {
  if (newName_.empty() || fd_ >= 0) {
    errno = EBADF;
    return false;
  }
  if (FileSystem().link(newName_.c_str(), target_.c_str()) != 0) {
    struct stat taken;
    const int linkError = errno;
    if (linkError == EEXIST || ::lstat(target_.c_str(), &taken) == 0) {
      errno = EEXIST;
      return false;
    }
    if (FileSystem().rename(newName_.c_str(), target_.c_str()) != 0) return false;
    placed_ = true;
    newName_.clear();
  } else {
    placed_ = true;
    UnlinkQuietly(newName_);
    newName_.clear();
  }
  SyncFolderOf(target_);
  return true;
}

bool FileReplacement::undo() {
  if (!placed_ || !keptOld_) {
    errno = EINVAL;
    return false;
  }
  const bool undone = oldName_.empty()
                          ? FileSystem().unlink(target_.c_str()) == 0
                          : FileSystem().rename(oldName_.c_str(), target_.c_str()) == 0;
  if (!undone) return false;
  oldName_.clear();
  keptOld_ = false;
  SyncFolderOf(target_);
  return true;
}

void FileReplacement::abandon() {
  const int saved = errno;
  if (fd_ >= 0) FileSystem().close(fd_);
  fd_ = -1;
  if (!placed_ && !newName_.empty()) FileSystem().unlink(newName_.c_str());
  if (!oldName_.empty()) FileSystem().unlink(oldName_.c_str());
  newName_.clear();
  oldName_.clear();
  keptOld_ = false;
  placed_ = false;
  errno = saved;
}

void RemoveStrayReplacements(const std::string& folder) {
  DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = ::readdir(listing)) {
    const pid_t writer = WriterOf(entry->d_name);
    if (writer > 0 && WriterIsGone(writer)) UnlinkQuietly(folder + entry->d_name);
  }
  ::closedir(listing);
}

bool FolderTakesNewFile(const std::string& name) {
  int fd = -1;
  const std::string trial = MakeBeside(name, [&](const std::string& candidate) {
    fd = OpenRetrying(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL, kNewFileMode);
    return fd >= 0;
  });
  if (trial.empty()) return false;
  FileSystem().close(fd);
  // A trial file that stays (the unlink refused) is a stray that the next save clears.
  return FileSystem().unlink(trial.c_str()) == 0;
}

}  // namespace lexigrid
