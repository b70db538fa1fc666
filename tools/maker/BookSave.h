// BookSave.h: a made puzzle written beside a book and listed in it, both files or neither.
#pragma once

#include <string>

#include "tools/maker/PuzzleMaker.h"

namespace lexigrid::maker {

// Why the book bookName or the puzzle file of fileName (plain names of the current folder)
// cannot be written, or empty when both can.
std::string SaveProblem(const std::string& bookName, const std::string& fileName);

// Writes fileName.PZ and lists it in the book bookName (plain names of the current folder)
// under bookTitle (Latin-1, 1..50 characters). The puzzle is staged whole first and takes
// its name only once the book lists it, so a failure on either file leaves both as they
// were. Empty when done, otherwise why not, in one sentence without the program's name.
std::string SaveInBook(const std::string& bookName, const std::string& bookTitle,
                       const std::string& fileName, const MadePuzzle& puzzle);

}  // namespace lexigrid::maker
