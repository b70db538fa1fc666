// Unprivileged.h: running a piece of a test as a user without root's rights, so checks of
// refused permissions mean the same under root (as in CI) as for any player.
#pragma once

#include <functional>
#include <string>

namespace lexigrid::testsupport {

// Runs body and gives what it returns. Under root, body runs in a child process that keeps
// user 0 but has given up every capability, so permission bits refuse it as they refuse a
// player; the child's answer comes back through a pipe. A child that cannot drop its rights
// or dies answers "child failed: ...".
std::string RunUnprivileged(const std::function<std::string()>& body);

}  // namespace lexigrid::testsupport
