// TextLineFile.cpp: the line file: its line rules over one 128-byte buffer and a descriptor.
#include "files/TextLineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <memory>
#include <optional>

#include "files/FatalFileError.h"
#include "files/FileReplacement.h"
#include "files/FileSite.h"
#include "files/FileSystemSeam.h"
#include "model/TextToInteger.h"

namespace lexigrid {

namespace {

// Reads and writes lines through one buffer over a POSIX descriptor. An open call sets the mode;
// reads then pull bytes through peek, advance and skipLine, while writes push them through put and
// flush. Both directions share the buffer and position, so a file is in one mode at a time. A
// failed system call on an open file first abandons it, then throws FatalFileError with a number
// and a site; a call in the wrong mode throws and leaves the file open. Only close() writes out
// the last partial buffer.
constexpr std::size_t kBufferSize = 128;
constexpr int kCarriageReturn = 13;
constexpr int kLineFeed = 10;
constexpr int kEndMarker = 26;
constexpr std::size_t kTokenChars = 32;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, like any ordinary file

[[noreturn]] void Fail(int errorNumber, FileSite site) {
  throw FatalFileError(errorNumber, kFileSegment, static_cast<std::uint16_t>(site));
}

[[noreturn]] void FailFromErrno(FileSite site) { Fail(FileErrorNumber(errno), site); }

}  // namespace

struct TextLineFile::Impl {
  enum class Mode { Closed, Reading, Writing };

  Mode mode = Mode::Closed;
  int fd = -1;
  unsigned char buffer[kBufferSize] = {};
  std::size_t position = 0;  // reading: next byte of buffer; writing: bytes waiting in buffer
  std::size_t length = 0;    // reading: bytes in buffer
  bool physicalEnd = false;  // reading: the disk has no more bytes
  // Writing a replacement: the new file, which owns fd; ownReplacement when close() also
  // puts it in place (openForReplacing), else it belongs to the caller (openInto).
  FileReplacement* replacement = nullptr;
  std::unique_ptr<FileReplacement> ownReplacement;

  // Closes the descriptor and removes an unfinished replacement, raising nothing: used on
  // failures and by the destructor. Bytes still in the buffer are not written.
  void abandon() {
    // A replacement owns the descriptor, so it alone closes it; closing fd here as well would
    // close the same number twice.
    if (replacement != nullptr) {
      replacement->abandon();
    } else if (fd >= 0) {
      FileSystem().close(fd);
    }
    fd = -1;
    mode = Mode::Closed;
    position = length = 0;
    physicalEnd = false;
    replacement = nullptr;
    ownReplacement.reset();
  }

  [[noreturn]] void failFromErrno(FileSite site) {
    // The calls made by abandon() may overwrite errno, so the cause is kept across them and put
    // back before it is turned into an error number.
    const int saved = errno;
    abandon();
    errno = saved;
    FailFromErrno(site);
  }

  [[noreturn]] void fail(int errorNumber, FileSite site) {
    abandon();
    Fail(errorNumber, site);
  }

  void requireReading() {
    if (mode == Mode::Closed) Fail(103, FileSite::NotOpen);
    if (mode != Mode::Reading) Fail(104, FileSite::NotOpenForReading);
  }

  void requireWriting() {
    if (mode == Mode::Closed) Fail(103, FileSite::NotOpen);
    if (mode != Mode::Writing) Fail(105, FileSite::NotOpenForWriting);
  }

  void startReading(int openedFd) {
    fd = openedFd;
    mode = Mode::Reading;
    position = length = 0;
    physicalEnd = false;
  }

  void startWriting(int openedFd) {
    fd = openedFd;
    mode = Mode::Writing;
    position = length = 0;
  }

  // The next data byte, or -1 when the data have ended (end marker or physical end).
  // Never passes the end marker, so nothing after it is read from the buffer.
  int peek() {
    // Equal values mean the buffer is used up, which also holds right after opening, so the first
    // peek does the first read.
    if (position == length) {
      if (physicalEnd) return -1;
      ssize_t got;
      do {
        got = FileSystem().read(fd, buffer, kBufferSize);
      } while (got < 0 && errno == EINTR);
      if (got < 0) failFromErrno(FileSite::ReadBuffer);
      position = 0;
      length = static_cast<std::size_t>(got);
      if (got == 0) {
        physicalEnd = true;
        return -1;
      }
    }
    // The marker is not consumed, so each later peek meets it again and gives -1. The buffer is
    // unsigned, so a data byte of 255 cannot be taken for -1.
    const int byte = buffer[position];
    return byte == kEndMarker ? -1 : byte;
  }

  // Valid only after peek gave a byte; otherwise position could pass length and the refill test in
  // peek would miss it.
  void advance() { ++position; }

  // Passes the rest of the line, its CR and one LF right after it; stops at the end of data.
  void skipLine() {
    for (int byte = peek(); byte >= 0; byte = peek()) {
      advance();
      if (byte == kCarriageReturn) {
        // This peek may refill the buffer, so a CR in its last byte and an LF at the start of the
        // next read still count as one line end.
        if (peek() == kLineFeed) advance();
        return;
      }
    }
  }

  void flush() {
    if (position == 0) return;
    ssize_t written;
    do {
      written = FileSystem().write(fd, buffer, position);
    } while (written < 0 && errno == EINTR);
    if (written < 0) failFromErrno(FileSite::WriteBuffer);
    // A short write is not continued: it counts as failure 101 and the file is abandoned.
    if (static_cast<std::size_t>(written) != position) fail(101, FileSite::WriteBuffer);
    position = 0;
  }

  void put(std::string_view bytes) {
    for (const char c : bytes) {
      buffer[position++] = static_cast<unsigned char>(c);
      // Flushing as soon as the buffer is full keeps the next store in range. From an empty
      // buffer, 300 bytes flush at 128 and 256 and leave 44 waiting.
      if (position == kBufferSize) flush();
    }
  }
};

TextLineFile::TextLineFile() : impl_(new Impl) {}

TextLineFile::~TextLineFile() {
  // close() can throw, which a destructor must not, so unflushed bytes are dropped here.
  impl_->abandon();
  delete impl_;
}

void TextLineFile::openForReading(const std::string& name) {
  // Closing the earlier file can raise, and then the new name is never opened.
  if (impl_->mode != Impl::Mode::Closed) close();
  const int fd = OpenRetrying(name.c_str(), O_RDONLY);
  if (fd < 0) FailFromErrno(FileSite::OpenForReading);
  impl_->startReading(fd);
}

void TextLineFile::openForWriting(const std::string& name) {
  if (impl_->mode != Impl::Mode::Closed) close();
  const int fd = OpenRetrying(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, kNewFileMode);
  if (fd < 0) FailFromErrno(FileSite::OpenForWriting);
  impl_->startWriting(fd);
}

void TextLineFile::openForAppending(const std::string& name) {
  if (impl_->mode != Impl::Mode::Closed) close();
  // Read access is needed for the look at the tail. Without O_CREAT a missing file is an error.
  const int fd = OpenRetrying(name.c_str(), O_RDWR);
  if (fd < 0) FailFromErrno(FileSite::OpenForAppending);
  // The descriptor is handed over before the tail work, so that a failure below closes it.
  impl_->startWriting(fd);
  const off_t size = ::lseek(fd, 0, SEEK_END);
  if (size < 0) impl_->failFromErrno(FileSite::AppendTailRead);
  // A size of 300 gives 172, so bytes 172 to 299 are read; a size of 50 gives 0 and the whole file
  // is read.
  const off_t tailStart =
      size > static_cast<off_t>(kBufferSize) ? size - static_cast<off_t>(kBufferSize) : 0;
  unsigned char tail[kBufferSize];
  ssize_t got;
  do {
    got = ::pread(fd, tail, static_cast<std::size_t>(size - tailStart), tailStart);
  } while (got < 0 && errno == EINTR);
  if (got < 0) impl_->failFromErrno(FileSite::AppendTailRead);
  for (ssize_t i = 0; i < got; ++i) {
    if (tail[i] == kEndMarker) {
      if (::ftruncate(fd, tailStart + i) != 0) impl_->failFromErrno(FileSite::AppendCut);
      // Cutting does not move the file offset, so without this seek the next write would leave a
      // gap of zeros after the cut.
      if (::lseek(fd, 0, SEEK_END) < 0) impl_->failFromErrno(FileSite::AppendCut);
      break;
    }
  }
}

void TextLineFile::openForReplacing(const std::string& name) {
  if (impl_->mode != Impl::Mode::Closed) close();
  auto replacement = std::make_unique<FileReplacement>(name);
  openInto(*replacement);
  // Moving the pointer does not move the object, so the address openInto stored stays valid.
  impl_->ownReplacement = std::move(replacement);
}

void TextLineFile::openInto(FileReplacement& replacement) {
  if (impl_->mode != Impl::Mode::Closed) close();
  if (!replacement.create()) FailFromErrno(FileSite::OpenForReplacing);
  impl_->startWriting(replacement.fd());
  impl_->replacement = &replacement;
}

bool TextLineFile::largerThan(std::int64_t maxBytes) {
  // Either open mode will do; while writing, bytes still waiting in the buffer are not in the
  // size.
  if (impl_->mode == Impl::Mode::Closed) Fail(103, FileSite::NotOpen);
  struct stat info;
  if (FileSystem().fstat(impl_->fd, &info) != 0) impl_->failFromErrno(FileSite::SizeLook);
  return info.st_size > maxBytes;
}

std::string TextLineFile::readTextLine(std::size_t maxChars) {
  impl_->requireReading();
  std::string field;
  // With maxChars 4, the line "ABCDEF" gives "ABCD" and skipLine passes the rest. An empty line
  // and the end of data both give an empty field; atEnd() tells them apart.
  for (int byte = impl_->peek(); field.size() < maxChars && byte >= 0 && byte != kCarriageReturn;
       byte = impl_->peek()) {
    field.push_back(static_cast<char>(byte));
    impl_->advance();
  }
  impl_->skipLine();
  return field;
}

std::int32_t TextLineFile::readIntegerLine() {
  const std::optional<std::int32_t> value = tryReadIntegerLine();
  // Unlike the try form, this closes the file before raising.
  if (!value) impl_->fail(106, FileSite::IntegerToken);
  return *value;
}

std::optional<std::int32_t> TextLineFile::tryReadIntegerLine() {
  impl_->requireReading();
  int byte = impl_->peek();
  // CR and LF fall in this range, so blank lines are passed too. The end marker does not, because
  // peek has already turned it into -1.
  while (byte >= 0 && byte <= 32) {
    impl_->advance();
    byte = impl_->peek();
  }
  std::string token;
  while (byte > 32) {
    // Characters past the 32nd are passed but not kept, so a token of 40 is judged by its first
    // 32.
    if (token.size() < kTokenChars) token.push_back(static_cast<char>(byte));
    impl_->advance();
    byte = impl_->peek();
  }
  if (token.empty()) return 0;
  const std::optional<std::int32_t> value = ParseNumberToken(token);
  if (value) impl_->skipLine();
  return value;
}

bool TextLineFile::atEnd() {
  impl_->requireReading();
  return impl_->peek() < 0;
}

void TextLineFile::writeTextLine(std::string_view text) {
  impl_->requireWriting();
  impl_->put(text);
  impl_->put("\r\n");
}

void TextLineFile::writeIntegerLine(std::int32_t value) {
  impl_->requireWriting();
  // The longest value, -2147483648, takes 11 characters, so to_chars cannot run out of room.
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  impl_->put(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
  impl_->put("\r\n");
}

void TextLineFile::close() {
  Impl& file = *impl_;
  if (file.mode == Impl::Mode::Closed) Fail(103, FileSite::NotOpen);
  if (file.mode == Impl::Mode::Writing) file.flush();
  if (file.replacement == nullptr) {
    const int fd = file.fd;
    // Cleared first, so that abandon() on the failure path cannot close this number again.
    file.fd = -1;
    if (FileSystem().close(fd) != 0 && errno != EINTR) file.failFromErrno(FileSite::Close);
    file.abandon();
    return;
  }
  FileReplacement& replacement = *file.replacement;
  file.fd = -1;
  // The order matters: the bytes are synced and the file closed before any rename, and a failure
  // at either step leaves the name untouched.
  if (!replacement.sync()) file.failFromErrno(FileSite::Sync);
  if (!replacement.closeFile()) file.failFromErrno(FileSite::Close);
  if (file.ownReplacement && !replacement.putInPlace()) file.failFromErrno(FileSite::Rename);
  // What openInto made stays for its owner to put in place.
  if (!file.ownReplacement) file.replacement = nullptr;
  file.abandon();
}

}  // namespace lexigrid
