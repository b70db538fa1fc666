// FileSystemSeam.h: the lowest write call of the line file, replaceable so tests can play a full disk.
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

}  // namespace lexigrid
