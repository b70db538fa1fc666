// FuzzFolder.cpp: the scratch folder of the fuzz targets.
#include "FuzzFolder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace lexigrid::fuzz {

namespace {

char gFolder[] = "/tmp/lexigrid-fuzz-XXXXXX";
std::filesystem::path gStartFolder;

void RemoveScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(gFolder, ignored);
}

void EnterScratchFolder() {
  static bool entered = false;
  if (entered) return;
  gStartFolder = std::filesystem::current_path();
  if (::mkdtemp(gFolder) == nullptr || ::chdir(gFolder) != 0) Broken("no scratch folder");
  std::atexit(&RemoveScratchFolder);
  entered = true;
}

}  // namespace

void WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  EnterScratchFolder();
  // Earlier inputs may have left other files (a book or progress file written back).
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::error_code ignored;
    std::filesystem::remove_all(entry.path(), ignored);
  }
  AddInput(name, data, size);
}

void AddInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out.good()) Broken("input not written");
}

void Broken(const char* what) {
  std::fprintf(stderr, "property broken: %s\n", what);
  // libFuzzer writes the input that broke it into the folder the run started in.
  std::error_code ignored;
  if (!gStartFolder.empty()) std::filesystem::current_path(gStartFolder, ignored);
  RemoveScratchFolder();
  std::abort();
}

}  // namespace lexigrid::fuzz
