// TextLineFile.h: the line-oriented file through which every game file is read and written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lexigrid {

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

  // One field of 0 to maxChars characters, then a skip to the next line.
  std::string readTextLine(std::size_t maxChars);
  // One integer token (blanks and control bytes before it passed over, across lines), then a
  // skip to the next line. The data ending first gives 0; a token that is not a number raises
  // FatalFileError 106.
  std::int32_t readIntegerLine();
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

// The file exists and can be opened for reading and writing. A file without any write
// permission bit counts as read-only and gives false for every user, root included.
// A name that is not a plain file name of this folder (see SafeFileName.h) gives false.
bool ProbeFile(const std::string& name);

// The file now exists and is empty. False for a read-only file and for an unsafe name.
bool CreateEmptyFile(const std::string& name);

// The probe before openForReplacing, which never empties what it may replace: an existing
// file is left as it is and must be a writable file (a read-only one gives false); for a
// missing one the folder must accept a new file of that name, and no file is left behind.
// An unsafe name gives false.
bool PrepareForReplacing(const std::string& name);

}  // namespace lexigrid
