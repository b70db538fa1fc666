// FileSystemSeam.h: every system call the files layer makes, in one table that tests replace.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>

namespace lexigrid {

// Each entry has the meaning of the POSIX call of its name: a result of -1 (or a negative
// count) comes with errno set. open takes the mode even when the flags create nothing.
struct FileSystemCalls {
  int (*open)(const char* name, int flags, mode_t mode);
  ssize_t (*read)(int fd, void* bytes, std::size_t count);
  ssize_t (*write)(int fd, const void* bytes, std::size_t count);
  int (*close)(int fd);
  int (*fsync)(int fd);
  int (*fstat)(int fd, struct stat* info);
  int (*stat)(const char* name, struct stat* info);
  int (*fchmod)(int fd, mode_t mode);
  int (*rename)(const char* from, const char* to);
  int (*link)(const char* from, const char* to);
  int (*unlink)(const char* name);
};

// The POSIX calls themselves.
FileSystemCalls PosixFileSystemCalls();

// The table in use: the POSIX calls until a test installs its own.
const FileSystemCalls& FileSystem();

// Installs replacement and returns the table it replaced.
FileSystemCalls SwapFileSystemCalls(const FileSystemCalls& replacement);

// open through the table, tried again while interrupted: the descriptor, or -1 with errno.
// Every descriptor the files layer opens is close-on-exec and never a controlling terminal.
int OpenRetrying(const char* name, int flags, mode_t mode = 0);

// Has the meaning of POSIX write(): the bytes taken, or -1 with errno set.
using FileWriteCall = ssize_t (*)(int fd, const void* bytes, std::size_t count);

// The table's write entry alone: installs replacement (nullptr puts write back) and returns
// the call it replaced.
FileWriteCall SwapFileWriteCall(FileWriteCall replacement);

// The installed write call.
FileWriteCall CurrentFileWriteCall();

// Has the meaning of POSIX read(): the bytes read, 0 at the end, or -1 with errno set.
using FileReadCall = ssize_t (*)(int fd, void* bytes, std::size_t count);

// The table's read entry alone: installs replacement (nullptr puts read back) and returns
// the call it replaced.
FileReadCall SwapFileReadCall(FileReadCall replacement);

}  // namespace lexigrid
