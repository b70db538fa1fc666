// Unprivileged.cpp: a child that gives up root's rights, runs a test's body and answers by pipe.
#include "tests/support/Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace lexigrid::testsupport {

namespace {

constexpr uid_t kNobody = 65534;

void WriteAll(int fd, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t n = ::write(fd, text.data() + sent, text.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

// Hands the tree to nobody, drops every right of root and runs body: the child's answer.
std::string InChild(const std::filesystem::path& tree, const std::function<std::string()>& body) {
  std::error_code ignored;
  ::lchown(tree.c_str(), kNobody, kNobody);
  for (auto it = std::filesystem::recursive_directory_iterator(tree, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    ::lchown(it->path().c_str(), kNobody, kNobody);
  }
  if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
      ::setresuid(kNobody, kNobody, kNobody) != 0) {
    return "child failed: cannot become nobody";
  }
  if (::geteuid() == 0) return "child failed: still root";
  return body();
}

}  // namespace

std::string RunUnprivileged(const std::filesystem::path& tree,
                            const std::function<std::string()>& body) {
  if (::geteuid() != 0) return body();
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "child failed: no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "child failed: no fork";
  if (child == 0) {
    ::close(pipeFds[0]);
    WriteAll(pipeFds[1], InChild(tree, body));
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
  // The tree goes back to root, so the test's own clean-up and checks work as before.
  std::error_code ignored;
  ::lchown(tree.c_str(), 0, 0);
  for (auto it = std::filesystem::recursive_directory_iterator(tree, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    ::lchown(it->path().c_str(), 0, 0);
  }
  return answer;
}

}  // namespace lexigrid::testsupport
