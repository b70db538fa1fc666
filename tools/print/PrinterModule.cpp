// PrinterModule.cpp: loading the printing module from beside the program or its lib folder.
#include "tools/print/PrinterModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace lexigrid::print {

namespace {

// Both set by the build: the module's file name, and its folder relative to the folder the
// installed program lies in.
constexpr const char* kModuleName = LEXIGRID_PRINT_MODULE_NAME;
constexpr const char* kInstalledFolder = LEXIGRID_PRINT_MODULE_FROM_BINDIR;

// Empty when the program's own path cannot be read; Load then tries nothing and says so in its
// error.
std::vector<std::filesystem::path> ModuleCandidates() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path folder = program.parent_path();
  // Folds ".." as text only: /usr/bin with ../lib would give /usr/lib, which also reads better in
  // the error.
  return {folder / kModuleName, (folder / kInstalledFolder / kModuleName).lexically_normal()};
}

// Only a candidate that is no regular file passes the search on to the next. One that exists but
// fails to load ends it, so its own error is reported.
LoadedPrinter Load() {
  LoadedPrinter loaded;
  const std::vector<std::filesystem::path> candidates = ModuleCandidates();
  std::string tried;
  for (const std::filesystem::path& candidate : candidates) {
    tried += (tried.empty() ? "" : ", ") + candidate.string();
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error)) continue;
    // RTLD_NOW makes an unresolved function fail here, with a message, instead of in the middle of
    // printing.
    void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* why = ::dlerror();
      loaded.error = "cannot load the printing module " + candidate.string() + ": " +
                     (why != nullptr ? why : "unknown error");
      return loaded;
    }
    void* entry = ::dlsym(handle, kPrintEntryName);
    if (entry == nullptr) {
      loaded.error = "the printing module " + candidate.string() + " has no " + kPrintEntryName;
      return loaded;
    }
    // The handle is never closed, which keeps this pointer valid.
    loaded.print = reinterpret_cast<PrintEntry>(entry);
    return loaded;
  }
  loaded.error = std::string("printing is not installed: ") + kModuleName +
                 " was not found (looked for " +
                 (tried.empty() ? std::string("the program's own folder") : tried) + ")";
  return loaded;
}

}  // namespace

LoadedPrinter LoadPrinter() {
  // Initialised once, even with several threads calling; a failure is kept too, so later calls
  // don't search again.
  static const LoadedPrinter loaded = Load();
  return loaded;
}

}  // namespace lexigrid::print
