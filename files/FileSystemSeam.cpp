// FileSystemSeam.cpp: the table of system calls, POSIX's own until a test puts in another.
#include "files/FileSystemSeam.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace lexigrid {

namespace {

// open is variadic in C, so its address does not fit the table's three-parameter entry; this
// wrapper has the exact type.
int PosixOpen(const char* name, int flags, mode_t mode) { return ::open(name, flags, mode); }

// The one table behind every accessor and swap here, built on first use, so a call made during
// static initialization still finds it filled.
FileSystemCalls& Installed() {
  static FileSystemCalls calls = PosixFileSystemCalls();
  return calls;
}

}  // namespace

FileSystemCalls PosixFileSystemCalls() {
  // Values are matched to the struct's members by position, so both orders must change together.
  return {&PosixOpen, &::read,   &::write,  &::close, &::fsync, &::fstat,
          &::stat,    &::fchmod, &::rename, &::link,  &::unlink};
}

const FileSystemCalls& FileSystem() { return Installed(); }

FileSystemCalls SwapFileSystemCalls(const FileSystemCalls& replacement) {
  // A copy, not a reference, which would show the replacement after the assignment below.
  const FileSystemCalls previous = Installed();
  Installed() = replacement;
  return previous;
}

int OpenRetrying(const char* name, int flags, mode_t mode) {
  int fd;
  do {
    fd = FileSystem().open(name, flags | O_CLOEXEC | O_NOCTTY, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

FileWriteCall SwapFileWriteCall(FileWriteCall replacement) {
  const FileWriteCall previous = Installed().write;
  // A null replacement never reaches the table through here.
  Installed().write = replacement != nullptr ? replacement : &::write;
  return previous;
}

FileWriteCall CurrentFileWriteCall() { return Installed().write; }

FileReadCall SwapFileReadCall(FileReadCall replacement) {
  const FileReadCall previous = Installed().read;
  Installed().read = replacement != nullptr ? replacement : &::read;
  return previous;
}

}  // namespace lexigrid
