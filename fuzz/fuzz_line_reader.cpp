// fuzz_line_reader.cpp: the line file over any bytes: fields, integers, the end test, and appending
// after the data.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzFolder.h"
#include "files/FatalFileError.h"
#include "files/TextLineFile.h"

using namespace lexigrid;

// The first byte picks the sequence of reads; the whole input is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteInput("LINES.TXT", data, size);
  const unsigned plan = size > 0 ? data[0] : 0;
  TextLineFile file;
  file.openForReading("LINES.TXT");
  std::size_t reads = 0;
  try {
    while (!file.atEnd()) {
      // Every read before the end takes at least one byte, so the reads are bounded.
      if (++reads > size) fuzz::Broken("a read took no byte");
      const unsigned step = (plan >> (reads % 8)) & 3u;
      if (step == 3) {
        file.readIntegerLine();
      } else {
        const std::size_t width = step == 0 ? 4 : step == 1 ? 50 : 250;
        const std::string field = file.readTextLine(width);
        if (field.size() > width) fuzz::Broken("field wider than asked");
        for (const char c : field) {
          if (c == '\r' || c == '\x1a') fuzz::Broken("line end or end marker inside a field");
        }
      }
    }
    if (!file.readTextLine(50).empty() || file.readIntegerLine() != 0 || !file.atEnd()) {
      fuzz::Broken("a read after the end gave data");
    }
    file.close();
  } catch (const FatalFileError& e) {
    if (e.errorNumber() != 106) fuzz::Broken("a fatal error other than a bad token");
  }

  // Appending: a Ctrl-Z within the last 128 bytes cuts the file at the first such marker,
  // and the new line follows what is left.
  const std::string before(reinterpret_cast<const char*>(data), size);
  const std::size_t tail = size > 128 ? size - 128 : 0;
  const std::size_t marker = before.find('\x1a', tail);
  const std::string expected = before.substr(0, marker) + "END\r\n";
  TextLineFile appended;
  appended.openForAppending("LINES.TXT");
  appended.writeTextLine("END");
  appended.close();
  std::ifstream in("LINES.TXT", std::ios::binary);
  const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (after != expected)
    fuzz::Broken("appending kept other bytes than the data before the end marker");
  return 0;
}
