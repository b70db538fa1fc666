// FileSite.cpp: the number a system refusal is shown as, and the plain words for each number.
#include "files/FileSite.h"

#include <cerrno>
#include <cstring>

namespace lexigrid {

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
      return errnoValue;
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
    default:
      return std::strerror(errorNumber);
  }
}

}  // namespace lexigrid
