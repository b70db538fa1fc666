// fuzz_maker.cpp: the maker's check and show on any bytes: a known exit status, and the current
// folder kept.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "FuzzFolder.h"
#include "tools/maker/MakerCommand.h"

using namespace lexigrid;

// Input: one byte choosing the file kind that show reads, then the file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const char* const kNames[] = {"FUZZ.PZ", "FUZZ.BK", "FUZZ.SBK", "FUZZ.SPZ"};
  const std::string shown = kNames[data[0] % 4];
  fuzz::WriteInput(shown, data + 1, size - 1);
  if (shown != "FUZZ.PZ") std::filesystem::copy_file(shown, "FUZZ.PZ");
  const std::filesystem::path folder = std::filesystem::current_path();
  std::ostringstream out;
  std::ostringstream err;
  const int checked = maker::RunMaker({"check", "FUZZ.PZ"}, out, err);
  if (checked != maker::kExitOk && checked != maker::kExitFailed && checked != maker::kExitUsage) {
    fuzz::Broken("check gave an unknown exit status");
  }
  if (checked == maker::kExitOk && !out.str().empty())
    fuzz::Broken("a clean check named a problem");
  if (checked == maker::kExitFailed && out.str().empty())
    fuzz::Broken("a failed check named no problem");
  const int shownStatus = maker::RunMaker({"show", shown}, out, err);
  if (shownStatus != 0 && shownStatus != 1)
    fuzz::Broken("show gave an unknown exit status for a file it can read");
  if (std::filesystem::current_path() != folder) fuzz::Broken("the maker left the current folder");
  return 0;
}
