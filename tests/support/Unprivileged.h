// Unprivileged.h: running a piece of a test as a user without root's rights, so checks of
// refused permissions mean the same under root (as in CI) as for any player.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace lexigrid::testsupport {

// Runs body and gives what it returns. Under root, body runs in a child process as the user
// and group nobody (65534), after the tree (a test's own temporary folder, its parents
// left alone) was handed to that user; the child's answer comes back through a pipe. A child
// that cannot drop its rights or dies answers "child failed: ...".
std::string RunUnprivileged(const std::filesystem::path& tree,
                            const std::function<std::string()>& body);

}  // namespace lexigrid::testsupport
