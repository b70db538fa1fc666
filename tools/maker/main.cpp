// main.cpp: the lexigrid-maker program.
#include <iostream>
#include <string>
#include <vector>

#include "tools/maker/MakerCommand.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return lexigrid::maker::RunMaker(args, std::cout, std::cerr);
}
