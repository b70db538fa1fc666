// main.cpp: the lexigrid-maker program.
#include <iostream>
#include <string>
#include <vector>

#include "tools/maker/MakerCommand.h"

// Answers --version itself and hands any other argument list to RunMaker, whose result becomes the
// exit status; a leading -h arrives there as --help.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--version") {
    std::cout << "lexigrid-maker " << LEXIGRID_VERSION << "\n";
    return 0;
  }
  if (!args.empty() && args[0] == "-h") args[0] = "--help";
  return lexigrid::maker::RunMaker(args, std::cout, std::cerr);
}
