// FileSite.cpp: the number a system refusal is shown as, and the plain words for each number.
#include "files/FileSite.h"

#include <cerrno>
#include <cstring>

namespace lexigrid {

namespace {

// A refusal whose own number the game's table gives another meaning (EIO is 5, "access
// denied"; EINTR is 4, "no free handle") is moved out of the table's way, so neither the
// message nor the exit status tells the player something else happened.
constexpr int kMovedLow = 150;   // 3, 4, 5 become 153, 154, 155
constexpr int kMovedHigh = 100;  // 101 to 106 become 201 to 206

bool ClashesWithTable(int errnoValue) {
  return (errnoValue >= 3 && errnoValue <= 5) || (errnoValue >= 101 && errnoValue <= 106);
}

// The system's own number of a moved refusal, or 0 when errorNumber is not one.
int MovedFrom(int errorNumber) {
  if (errorNumber >= kMovedLow + 3 && errorNumber <= kMovedLow + 5) return errorNumber - kMovedLow;
  if (errorNumber >= kMovedHigh + 101 && errorNumber <= kMovedHigh + 106)
    return errorNumber - kMovedHigh;
  return 0;
}

}  // namespace

int FileErrorNumber(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
      return 2;
    case ENOTDIR:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
    case EROFS:
      return 5;
    case ENOSPC:
    case EDQUOT:
      return 101;
    default:
      if (!ClashesWithTable(errnoValue)) return errnoValue;
      return errnoValue <= 5 ? kMovedLow + errnoValue : kMovedHigh + errnoValue;
  }
}

std::string FileErrorText(int errorNumber) {
  switch (errorNumber) {
    case 2:
      return "the file or its folder was not found";
    case 3:
      return "its folder does not exist";
    case 4:
      return "too many files are open";
    case 5:
      return "permission denied";
    case 101:
      return "the disk is full";
    case 103:
      return "the file is not open";
    case 104:
      return "the file is not open for reading";
    case 105:
      return "the file is not open for writing";
    case 106:
      return "a number field holds no number";
    default: {
      const int moved = MovedFrom(errorNumber);
      return std::strerror(moved != 0 ? moved : errorNumber);
    }
  }
}

}  // namespace lexigrid
