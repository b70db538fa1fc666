// TextLineFile.h: the line-oriented file through which every game file is read and written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "files/FileProbe.h"

namespace lexigrid {

class FileReplacement;

// Line rules: CR ends a line and one LF directly after a CR belongs to it; any other LF is
// data. The data end at the first Ctrl-Z (26) or at the physical end. Lines are written
// with CR LF. Reading and writing go through one 128-byte buffer.
// Every failure to open, read, write or close raises FatalFileError; callers probe first.
class TextLineFile {
 public:
  TextLineFile();
  ~TextLineFile();  // closes a file still open, without raising
  TextLineFile(const TextLineFile&) = delete;
  TextLineFile& operator=(const TextLineFile&) = delete;

  // Opens an existing file for reading from its first byte.
  void openForReading(const std::string& name);
  // Creates the file, or empties it if it exists; writing starts at its first byte.
  void openForWriting(const std::string& name);
  // Opens an existing file for writing after its data: a Ctrl-Z within its last 128 bytes
  // cuts the file at the first such marker.
  void openForAppending(const std::string& name);
  // Writes to a new file beside name; close() puts it in name's place by rename only after
  // every byte reached the disk. Until then, and on any failure, name keeps what it held.
  void openForReplacing(const std::string& name);
  // Writes into replacement's new file, which this call creates; close() makes the bytes
  // durable and closes it, and the replacement's owner decides when it takes its place.
  // replacement outlives the writing.
  void openInto(FileReplacement& replacement);

  // The open file holds more than maxBytes bytes (its size as the system reports it).
  bool largerThan(std::int64_t maxBytes);

  // One field of 0 to maxChars characters, then a skip to the next line.
  std::string readTextLine(std::size_t maxChars);
  // One integer token (blanks and control bytes before it passed over, across lines), then a
  // skip to the next line. The data ending first gives 0; a token that is not a number raises
  // FatalFileError 106.
  std::int32_t readIntegerLine();
  // As readIntegerLine, but a token that is not a number gives no value instead of raising;
  // its line is then not skipped.
  std::optional<std::int32_t> tryReadIntegerLine();
  // True when no byte is left or the next byte is the end marker.
  bool atEnd();

  // The text's bytes unchanged, then CR LF.
  void writeTextLine(std::string_view text);
  // The value in decimal ("-" when negative, no leading zeros or plus sign), then CR LF.
  void writeIntegerLine(std::int32_t value);

  // Writes out the buffer and closes.
  void close();

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace lexigrid
