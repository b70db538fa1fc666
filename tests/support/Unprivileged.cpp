// Unprivileged.cpp: a child that gives up root's rights, runs a test's body and answers by pipe.
#include "tests/support/Unprivileged.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace lexigrid::testsupport {

namespace {

void WriteAll(int fd, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t n = ::write(fd, text.data() + sent, text.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

// Drops every capability of the process, effective, permitted and inheritable: it stays user
// 0, the owner of the test's files, but the permission bits now bind it as they bind any
// player on their own files. Staying the owner (rather than becoming another user) keeps
// every folder above the test's own reachable, however the machine's folders are set.
bool DropCapabilities() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capset, &header, none) != 0) return false;
  __user_cap_data_struct now[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, now) != 0) return false;
  for (const auto& part : now) {
    if (part.effective != 0 || part.permitted != 0) return false;
  }
  return true;
}

}  // namespace

std::string RunUnprivileged(const std::function<std::string()>& body) {
  if (::geteuid() != 0) return body();
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "child failed: no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "child failed: no fork";
  if (child == 0) {
    ::close(pipeFds[0]);
    WriteAll(pipeFds[1], DropCapabilities() ? body() : "child failed: cannot drop root's rights");
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string answer;
  char chunk[512];
  for (;;) {
    const ssize_t n = ::read(pipeFds[0], chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    answer.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(pipeFds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed: it died";
  return answer;
}

}  // namespace lexigrid::testsupport
