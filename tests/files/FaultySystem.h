// FaultySystem.h: the files layer's system calls counted, logged and failed one at a time.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace lexigrid::testing {

enum class SysCall { Open, Read, Write, Close, Fsync, Fstat, Stat, Fchmod, Rename, Link, Unlink };
inline constexpr int kSysCallKinds = 11;

const char* SysCallName(SysCall call);

// One failure: the nth call (from 1) of a kind answers -1 with errorNumber, or, for a write
// with errorNumber 0, takes half of its bytes.
struct SysFault {
  SysCall call;
  int nth;
  int errorNumber;
};

// Installs counting calls over POSIX for its lifetime, failing at most one call.
class FaultySystem {
 public:
  FaultySystem();
  explicit FaultySystem(SysFault fault);
  ~FaultySystem();
  FaultySystem(const FaultySystem&) = delete;
  FaultySystem& operator=(const FaultySystem&) = delete;

  // How many calls of the kind were made.
  int count(SysCall call) const;
  // Every call in order, as "open NAME -> fd", "write fd", "fsync fd", "rename FROM TO"...
  const std::vector<std::string>& log() const;
  // Whether the fault was reached.
  bool hit() const;
};

}  // namespace lexigrid::testing
