// MakerCommand.h: the lexigrid-maker command line: new, check and show.
#pragma once

#include <filesystem>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "tools/maker/BlockedWordList.h"

namespace lexigrid::maker {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // refused words, words that did not fit, problems found
inline constexpr int kExitUsage = 2;   // a usage error, or a file that cannot be read

// Runs the maker on args (the words after the program's name). "--words -" reads the words
// from input. Results and problems go to out, usage errors and failures to err. Relative
// paths are taken from the current folder, which is the same again when this returns.
int RunMaker(const std::vector<std::string>& args, std::istream& input, std::ostream& out,
             std::ostream& err);
// The same, with standard input as input.
int RunMaker(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The lists of blocked words a command reads (the shipped one, the data folder's, and given),
// or null words after saying on err why they cannot be read.
LoadedBlockedWords LoadMakerBlockedWords(const std::vector<std::filesystem::path>& given,
                                         std::ostream& err);

// The --help text.
std::string MakerUsage();

}  // namespace lexigrid::maker
