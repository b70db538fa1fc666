// FaultySystem.cpp: counting and failing calls behind the files layer's system-call table.
#include "FaultySystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "files/FileSystemSeam.h"

namespace lexigrid::testing {

namespace {

// One table is installed at a time, so its record is the test's own.
struct Record {
  // Starts at zero for each kind, so the first call counts as 1, matching SysFault::nth.
  std::array<int, kSysCallKinds> counts{};
  std::optional<SysFault> fault;
  bool hit = false;
  // Set by Fails and taken back by the same Write call, so one write at most is cut.
  bool cutWrite = false;  // the write being made takes half its bytes
  std::vector<std::string> log;
  // The table that was in place before, put back by the destructor.
  FileSystemCalls previous{};
};
// Null unless a FaultySystem is alive. The calls below use it unchecked, so they may run only
// while their table is installed.
Record* gRecord = nullptr;

// Counts the call; true when it is the one to fail (errno then set).
bool Fails(SysCall call) {
  // Calls that fail are counted too. With nth 2, the first call passes, the second fails and the
  // third, at n = 3, passes again.
  const int n = ++gRecord->counts[static_cast<std::size_t>(call)];
  if (!gRecord->fault || gRecord->fault->call != call || gRecord->fault->nth != n) return false;
  gRecord->hit = true;
  // A cut write is no failure: the answer is false, so Write goes on to the real call with fewer
  // bytes.
  if (call == SysCall::Write && gRecord->fault->errorNumber == 0) {
    gRecord->cutWrite = true;
    return false;
  }
  errno = gRecord->fault->errorNumber;
  return true;
}

// A call that Fails turns down returns before it gets here, so it is counted but leaves no line.
void Log(std::string line) { gRecord->log.push_back(std::move(line)); }

int Open(const char* name, int flags, mode_t mode) {
  if (Fails(SysCall::Open)) return -1;
  const int fd = ::open(name, flags, mode);
  Log("open " + std::string(name) + " -> " + std::to_string(fd));
  return fd;
}

ssize_t Read(int fd, void* bytes, std::size_t count) {
  if (Fails(SysCall::Read)) return -1;
  return ::read(fd, bytes, count);
}

ssize_t Write(int fd, const void* bytes, std::size_t count) {
  if (Fails(SysCall::Write)) return -1;
  Log("write " + std::to_string(fd));
  // The flag is cleared before writing so that the next write is whole. A cut write of 10 bytes
  // passes on 5, one of 5 passes on 2, and the caller sees the short count as the result.
  const bool cut = gRecord->cutWrite;
  gRecord->cutWrite = false;
  return ::write(fd, bytes, cut ? count / 2 : count);
}

int Close(int fd) {
  if (Fails(SysCall::Close)) {
    ::close(fd);  // Linux frees the descriptor whatever close reports
    return -1;
  }
  Log("close " + std::to_string(fd));
  return ::close(fd);
}

int Fsync(int fd) {
  if (Fails(SysCall::Fsync)) return -1;
  Log("fsync " + std::to_string(fd));
  return ::fsync(fd);
}

int Fstat(int fd, struct stat* info) {
  if (Fails(SysCall::Fstat)) return -1;
  return ::fstat(fd, info);
}

int Stat(const char* name, struct stat* info) {
  if (Fails(SysCall::Stat)) return -1;
  return ::stat(name, info);
}

int Fchmod(int fd, mode_t mode) {
  if (Fails(SysCall::Fchmod)) return -1;
  return ::fchmod(fd, mode);
}

int Rename(const char* from, const char* to) {
  // When this fails the real rename is not made, so both names stay as they were on the disk.
  if (Fails(SysCall::Rename)) return -1;
  Log("rename " + std::string(from) + " " + std::string(to));
  return ::rename(from, to);
}

int Link(const char* from, const char* to) {
  if (Fails(SysCall::Link)) return -1;
  return ::link(from, to);
}

int Unlink(const char* name) {
  if (Fails(SysCall::Unlink)) return -1;
  return ::unlink(name);
}

}  // namespace

// The names stand in the order of SysCall, whose value is the index: Rename is 8 and gives
// "rename". A new kind needs its name here and a larger kSysCallKinds.
const char* SysCallName(SysCall call) {
  static const char* const kNames[kSysCallKinds] = {"open",   "read",  "write", "close",
                                                    "fsync",  "fstat", "stat",  "fchmod",
                                                    "rename", "link",  "unlink"};
  return kNames[static_cast<std::size_t>(call)];
}

FaultySystem::FaultySystem() {
  // The record must exist before the table is swapped in, since any call made through it counts at
  // once.
  gRecord = new Record;
  gRecord->previous = SwapFileSystemCalls(
      {&Open, &Read, &Write, &Close, &Fsync, &Fstat, &Stat, &Fchmod, &Rename, &Link, &Unlink});
}

// The other constructor installs the table first; the fault is set before any call can be counted
// by the test.
FaultySystem::FaultySystem(SysFault fault) : FaultySystem() { gRecord->fault = fault; }

FaultySystem::~FaultySystem() {
  // The old table goes back before the record is deleted, so no call can reach a record that is
  // gone.
  SwapFileSystemCalls(gRecord->previous);
  delete gRecord;
  gRecord = nullptr;
}

int FaultySystem::count(SysCall call) const {
  return gRecord->counts[static_cast<std::size_t>(call)];
}

// The list belongs to the record, so the reference ends with this object.
const std::vector<std::string>& FaultySystem::log() const { return gRecord->log; }

// A test that raises nth step by step can tell from false that it has gone past the last call of
// that kind.
bool FaultySystem::hit() const { return gRecord->hit; }

}  // namespace lexigrid::testing
