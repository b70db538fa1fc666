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

// Gives tree and everything in it (links themselves, not what they name) to owner: false when
// any of it could not be given.
bool GiveTree(const std::filesystem::path& tree, uid_t owner) {
  bool given = ::lchown(tree.c_str(), owner, owner) == 0;
  std::error_code ignored;
  for (auto it = std::filesystem::recursive_directory_iterator(tree, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    given = ::lchown(it->path().c_str(), owner, owner) == 0 && given;
  }
  return given;
}

// Hands the tree to nobody, drops every right of root and runs body: the child's answer.
std::string InChild(const std::filesystem::path& tree, const std::function<std::string()>& body) {
  if (!GiveTree(tree, kNobody)) return "child failed: cannot hand the tree to nobody";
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
  if (!GiveTree(tree, 0)) return "child failed: cannot give the tree back to root";
  return answer;
}

}  // namespace lexigrid::testsupport
