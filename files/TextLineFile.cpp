// TextLineFile.cpp: the line file over POSIX descriptors, its 128-byte buffer, and the probes
// before opening.
#include "files/TextLineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <random>

#include "files/FatalFileError.h"
#include "files/FileSite.h"
#include "files/FileSystemSeam.h"
#include "files/SafeFileName.h"
#include "model/TextToInteger.h"

namespace lexigrid {

namespace {

constexpr std::size_t kBufferSize = 128;
constexpr int kCarriageReturn = 13;
constexpr int kLineFeed = 10;
constexpr int kEndMarker = 26;
constexpr std::size_t kTokenChars = 32;
constexpr int kOpenFlags = O_CLOEXEC | O_NOCTTY;
constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask, like any ordinary file

FileWriteCall gWriteCall = &::write;
FileReadCall gReadCall = &::read;

[[noreturn]] void Fail(int errorNumber, FileSite site) {
  throw FatalFileError(errorNumber, kFileSegment, static_cast<std::uint16_t>(site));
}

[[noreturn]] void FailFromErrno(FileSite site) { Fail(FileErrorNumber(errno), site); }

int OpenRetrying(const char* name, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(name, flags | kOpenFlags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// A file without any write permission bit is read-only for every user, root included.
bool IsReadOnly(const struct stat& info) { return (info.st_mode & 0222) == 0; }

// The folder part of name, with its trailing '/', or "" for a name of the current folder.
std::string FolderOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace

FileWriteCall SwapFileWriteCall(FileWriteCall replacement) {
  const FileWriteCall previous = gWriteCall;
  gWriteCall = replacement != nullptr ? replacement : &::write;
  return previous;
}

FileWriteCall CurrentFileWriteCall() { return gWriteCall; }

FileReadCall SwapFileReadCall(FileReadCall replacement) {
  const FileReadCall previous = gReadCall;
  gReadCall = replacement != nullptr ? replacement : &::read;
  return previous;
}

struct TextLineFile::Impl {
  enum class Mode { Closed, Reading, Writing };

  Mode mode = Mode::Closed;
  int fd = -1;
  unsigned char buffer[kBufferSize] = {};
  std::size_t position = 0;  // reading: next byte of buffer; writing: bytes waiting in buffer
  std::size_t length = 0;    // reading: bytes in buffer
  bool physicalEnd = false;  // reading: the disk has no more bytes
  std::string replacedName;  // writing through openForReplacing: the file to put in place
  std::string tempName;      // ... and the new file beside it

  // Closes the descriptor and removes an unfinished replacement, raising nothing: used on
  // failures and by the destructor. Bytes still in the buffer are not written.
  void abandon() {
    if (fd >= 0) ::close(fd);
    if (!tempName.empty()) ::unlink(tempName.c_str());
    fd = -1;
    mode = Mode::Closed;
    position = length = 0;
    physicalEnd = false;
    replacedName.clear();
    tempName.clear();
  }

  [[noreturn]] void failFromErrno(FileSite site) {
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
    if (position == length) {
      if (physicalEnd) return -1;
      ssize_t got;
      do {
        got = gReadCall(fd, buffer, kBufferSize);
      } while (got < 0 && errno == EINTR);
      if (got < 0) failFromErrno(FileSite::ReadBuffer);
      position = 0;
      length = static_cast<std::size_t>(got);
      if (got == 0) {
        physicalEnd = true;
        return -1;
      }
    }
    const int byte = buffer[position];
    return byte == kEndMarker ? -1 : byte;
  }

  void advance() { ++position; }

  // Passes the rest of the line, its CR and one LF right after it; stops at the end of data.
  void skipLine() {
    for (int byte = peek(); byte >= 0; byte = peek()) {
      advance();
      if (byte == kCarriageReturn) {
        if (peek() == kLineFeed) advance();
        return;
      }
    }
  }

  void flush() {
    if (position == 0) return;
    const ssize_t written = gWriteCall(fd, buffer, position);
    if (written < 0) failFromErrno(FileSite::WriteBuffer);
    if (static_cast<std::size_t>(written) != position) fail(101, FileSite::WriteBuffer);
    position = 0;
  }

  void put(std::string_view bytes) {
    for (const char c : bytes) {
      buffer[position++] = static_cast<unsigned char>(c);
      if (position == kBufferSize) flush();
    }
  }
};

TextLineFile::TextLineFile() : impl_(new Impl) {}

TextLineFile::~TextLineFile() {
  impl_->abandon();
  delete impl_;
}

void TextLineFile::openForReading(const std::string& name) {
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
  const int fd = OpenRetrying(name.c_str(), O_RDWR);
  if (fd < 0) FailFromErrno(FileSite::OpenForAppending);
  impl_->startWriting(fd);
  const off_t size = ::lseek(fd, 0, SEEK_END);
  if (size < 0) impl_->failFromErrno(FileSite::AppendTailRead);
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
      if (::lseek(fd, 0, SEEK_END) < 0) impl_->failFromErrno(FileSite::AppendCut);
      break;
    }
  }
}

namespace {

// Creates a new, empty file in name's folder under a name of its own and returns its
// descriptor, or -1 with errno set. The new file lies in the old one's folder, so a rename
// never crosses file systems, and its name (".lexigrid-XXXXXX.tmp") is no name the game
// gives its own files.
int CreateFileBeside(const std::string& name, std::string& tempName) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::minstd_rand pick(seed());
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    std::string suffix(6, 'a');
    for (char& c : suffix) c = kLetters[pick() % (sizeof kLetters - 1)];
    tempName = FolderOf(name) + ".lexigrid-" + suffix + ".tmp";
    fd = OpenRetrying(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL, kNewFileMode);
    if (fd < 0 && errno != EEXIST) break;
  }
  return fd;
}

}  // namespace

void TextLineFile::openForReplacing(const std::string& name) {
  if (impl_->mode != Impl::Mode::Closed) close();
  std::string tempName;
  const int fd = CreateFileBeside(name, tempName);
  if (fd < 0) FailFromErrno(FileSite::OpenForReplacing);
  impl_->startWriting(fd);
  impl_->replacedName = name;
  impl_->tempName = tempName;
  // The replacement keeps the old file's permissions.
  struct stat old;
  if (::stat(name.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) {
    impl_->failFromErrno(FileSite::OpenForReplacing);
  }
}

std::string TextLineFile::readTextLine(std::size_t maxChars) {
  impl_->requireReading();
  std::string field;
  for (int byte = impl_->peek(); field.size() < maxChars && byte >= 0 && byte != kCarriageReturn;
       byte = impl_->peek()) {
    field.push_back(static_cast<char>(byte));
    impl_->advance();
  }
  impl_->skipLine();
  return field;
}

std::int32_t TextLineFile::readIntegerLine() {
  impl_->requireReading();
  int byte = impl_->peek();
  while (byte >= 0 && byte <= 32) {
    impl_->advance();
    byte = impl_->peek();
  }
  std::string token;
  while (byte > 32) {
    if (token.size() < kTokenChars) token.push_back(static_cast<char>(byte));
    impl_->advance();
    byte = impl_->peek();
  }
  if (token.empty()) return 0;
  const std::optional<std::int32_t> value = ParseNumberToken(token);
  if (!value) impl_->fail(106, FileSite::IntegerToken);
  impl_->skipLine();
  return *value;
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
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  impl_->put(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
  impl_->put("\r\n");
}

void TextLineFile::close() {
  Impl& file = *impl_;
  if (file.mode == Impl::Mode::Closed) Fail(103, FileSite::NotOpen);
  if (file.mode == Impl::Mode::Writing) file.flush();
  if (!file.tempName.empty() && ::fsync(file.fd) != 0) file.failFromErrno(FileSite::Sync);
  const int fd = file.fd;
  file.fd = -1;
  if (::close(fd) != 0 && errno != EINTR) file.failFromErrno(FileSite::Close);
  if (!file.tempName.empty()) {
    if (::rename(file.tempName.c_str(), file.replacedName.c_str()) != 0) {
      file.failFromErrno(FileSite::Rename);
    }
    // Make the rename itself durable; the new contents are already safe, so a folder that
    // refuses this changes nothing the game relies on.
    const std::string folder = FolderOf(file.replacedName);
    const int folderFd =
        OpenRetrying(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (folderFd >= 0) {
      ::fsync(folderFd);
      ::close(folderFd);
    }
    file.tempName.clear();
  }
  file.abandon();
}

bool ProbeFile(const std::string& name) {
  if (!IsSafeFileName(name)) return false;
  struct stat info;
  if (::stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || IsReadOnly(info)) return false;
  const int fd = OpenRetrying(name.c_str(), O_RDWR);
  if (fd < 0) return false;
  return ::close(fd) == 0 || errno == EINTR;
}

bool CreateEmptyFile(const std::string& name) {
  if (!IsSafeFileName(name)) return false;
  struct stat info;
  if (::stat(name.c_str(), &info) == 0 && (!S_ISREG(info.st_mode) || IsReadOnly(info)))
    return false;
  const int fd = OpenRetrying(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, kNewFileMode);
  if (fd < 0) return false;
  return ::close(fd) == 0 || errno == EINTR;
}

bool PrepareForReplacing(const std::string& name) {
  if (!IsSafeFileName(name)) return false;
  struct stat info;
  if (::stat(name.c_str(), &info) != 0) {
    if (errno != ENOENT) return false;
    // Nothing to keep: show that the folder takes a new file under this name, and take the
    // trial file away again, so a failed save leaves no file where there was none.
    const int fd = OpenRetrying(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, kNewFileMode);
    if (fd < 0) return false;
    ::close(fd);
    return ::unlink(name.c_str()) == 0;
  }
  if (!S_ISREG(info.st_mode) || IsReadOnly(info)) return false;
  // Opening for writing without O_TRUNC tests the rights and leaves the contents alone.
  const int fd = OpenRetrying(name.c_str(), O_WRONLY);
  if (fd < 0) return false;
  if (::close(fd) != 0 && errno != EINTR) return false;
  // The replacement is made beside the old file, so the folder must take a new file too.
  std::string trialName;
  const int trial = CreateFileBeside(name, trialName);
  if (trial < 0) return false;
  ::close(trial);
  return ::unlink(trialName.c_str()) == 0;
}

}  // namespace lexigrid
