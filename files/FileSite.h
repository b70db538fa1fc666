// FileSite.h: what a fatal file error names: the failing call's place and the error's number.
#pragma once

#include <cstdint>
#include <string>

namespace lexigrid {

// Every place lies in segment kFileSegment; the enumerator's value is its offset.
inline constexpr std::uint16_t kFileSegment = 0x0001;

enum class FileSite : std::uint16_t {
  OpenForReading = 0x0100,
  OpenForWriting = 0x0110,
  OpenForAppending = 0x0120,
  AppendTailRead = 0x0124,    // the look at the last 128 bytes
  AppendCut = 0x0128,         // cutting the file at its end marker
  OpenForReplacing = 0x0130,  // creating the new file beside the old one
  SizeLook = 0x0140,          // asking the system for an open file's size
  ReadBuffer = 0x0200,
  IntegerToken = 0x0210,
  WriteBuffer = 0x0300,
  Close = 0x0400,
  Sync = 0x0410,
  Rename = 0x0420,
  NotOpen = 0x0500,  // an operation on a closed file
  NotOpenForReading = 0x0510,
  NotOpenForWriting = 0x0520,
};

// The number shown for a refusal that the system reports as errnoValue: 2 not found, 3 no
// path, 4 no free handle, 5 access denied, 101 disk full; any other refusal keeps errno's own,
// unless the numbers above give that another meaning: errno 3 to 5 are shown as 153 to 155
// and 101 to 106 as 201 to 206 (EIO as 155, not as 5).
int FileErrorNumber(int errnoValue);

// What a file error number means, in a few plain words ("the disk is full"): the numbers
// above, 103 to 105 for a call on a file not open for it, 106 for a number field that is not
// a number, and the system's own text for any other (for a moved number, the text of the
// refusal it stands for).
std::string FileErrorText(int errorNumber);

}  // namespace lexigrid
