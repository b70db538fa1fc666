// FileSystemSeam.h: the lowest read and write calls of the line file, replaceable by tests.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace lexigrid {

// Has the meaning of POSIX write(): the bytes taken, or -1 with errno set.
using FileWriteCall = ssize_t (*)(int fd, const void* bytes, std::size_t count);

// Every byte the files layer sends to the disk goes through the installed call (POSIX write
// at start). Installs replacement (nullptr puts write back) and returns the call it replaced.
FileWriteCall SwapFileWriteCall(FileWriteCall replacement);

// The installed call.
FileWriteCall CurrentFileWriteCall();

// Has the meaning of POSIX read(): the bytes read, 0 at the end, or -1 with errno set.
using FileReadCall = ssize_t (*)(int fd, void* bytes, std::size_t count);

// Every byte the line file reads from the disk comes through the installed call (POSIX read
// at start). Installs replacement (nullptr puts read back) and returns the call it replaced.
FileReadCall SwapFileReadCall(FileReadCall replacement);

}  // namespace lexigrid
