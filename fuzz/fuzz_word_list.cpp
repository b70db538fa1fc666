// fuzz_word_list.cpp: the maker's word input on any bytes, and on an input that never ends:
// it stops at its bounds, and no refusal hands the terminal a control byte.
#include <cstddef>
#include <cstdint>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>

#include "FuzzFolder.h"
#include "tools/maker/WordFile.h"
#include "tools/maker/WordList.h"

using namespace lexigrid;

namespace {

// The input's bytes again and again without end, as a device or a pipe that never closes.
class EndlessBuffer : public std::streambuf {
 public:
  EndlessBuffer(const char* bytes, std::size_t size) : bytes_(bytes, size) {}

 protected:
  int_type underflow() override {
    char* begin = bytes_.data();
    setg(begin, begin, begin + bytes_.size());
    return traits_type::to_int_type(*begin);
  }

 private:
  std::string bytes_;
};

bool HasControlByte(const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

}  // namespace

// Input: a byte saying whether the rest repeats without end (bit 0), then the word file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const char* bytes = reinterpret_cast<const char*>(data + 1);
  const std::size_t length = size - 1;
  maker::WordFileRead read;
  if ((data[0] & 1) != 0) {
    EndlessBuffer endless(bytes, length);
    std::istream input(&endless);
    read = maker::ReadWordStream(input, "standard input");
    if (read.error.empty()) fuzz::Broken("an endless input was read as a word list");
    return 0;
  }
  std::istringstream input(std::string(bytes, length));
  read = maker::ReadWordStream(input, "standard input");
  if (!read.error.empty()) fuzz::Broken("a short input was refused");
  if (read.lines != maker::WordFileLines(std::string_view(bytes, length)))
    fuzz::Broken("the words read differ from the file's lines");
  const maker::WordListResult list = maker::MakeWordList(read.lines, read.lines.size() <= 100);
  for (const std::string& refusal : list.refusals) {
    if (HasControlByte(refusal)) fuzz::Broken("a refusal holds a control byte");
  }
  return 0;
}
