// PrintCommand.cpp: print's arguments, reading its puzzles and handing them to the module.
#include "tools/maker/PrintCommand.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>

#include "tools/maker/BlockedReadings.h"
#include "tools/maker/FileKind.h"
#include "tools/maker/Latin1Text.h"
#include "tools/maker/MakerCommand.h"
#include "tools/maker/PuzzlesToPrint.h"
#include "tools/print/PrintJob.h"
#include "tools/print/PrinterModule.h"

namespace lexigrid::maker {

namespace {

// Filled by ParsePrint. Once that returns an empty string, inputs holds at least one path and
// output is set, which is why RunPrint dereferences output without a test.
struct PrintOptions {
  std::vector<std::string> inputs;
  std::optional<std::string> output;
  bool answers = false;
  print::Paper paper = print::Paper::A4;
  std::vector<std::filesystem::path> blocked;  // --blocked FILE, added to the shipped list
};

// The game's own files, which an output must never overwrite.
bool IsGameFile(const std::string& path) { return FileKindOf(path) != FileKind::Unknown; }

// Declared ahead of its body because ParsePrint calls it as its last check.
std::string OutputProblem(const std::string& path);

// Reads print's arguments into options; the text of the usage error, or empty.
std::string ParsePrint(const std::vector<std::string>& args, PrintOptions& options) {
  // Set by a bare "--", after which every argument is an input, so a file whose name starts with a
  // dash can still be given: "print -o OUT.pdf -- -X.PZ". The loop starts at 1 because args[0] is
  // "print" itself.
  bool inputsOnly = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string arg = args[i];
    // A lone "-" and an empty argument are taken as inputs here and left to the check of the
    // inputs after the loop.
    if (inputsOnly || arg.empty() || arg[0] != '-' || arg == "-") {
      options.inputs.push_back(arg);
      continue;
    }
    if (arg == "--") {
      inputsOnly = true;
      continue;
    }
    if (arg == "--answers") {
      options.answers = true;
      continue;
    }
    std::optional<std::string> inlineValue;
    // Only long options are split, and at the first '=': "--paper=a4" becomes "--paper" with the
    // value "a4", and "--output=a=b.pdf" keeps "a=b.pdf". "-o=x.pdf" stays whole and ends as an
    // unknown option.
    if (const auto eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0) {
      inlineValue = arg.substr(eq + 1);
      arg.resize(eq);
    }
    // The name is judged before the value is looked for, so a mistyped last option is called
    // unknown rather than short of a value.
    if (arg != "-o" && arg != "--output" && arg != "--paper" && arg != "--blocked") {
      return "unknown option " + arg;
    }
    if (!inlineValue && i + 1 >= args.size()) return arg + " needs a value";
    // Without an inline value the next argument is consumed, even one that starts with a dash; ++i
    // keeps the loop from reading it again as an option or input.
    const std::string value = inlineValue ? *inlineValue : args[++i];
    // Each --blocked adds a file to the list, while a repeated --paper or -o replaces the earlier
    // value.
    if (arg == "--blocked") {
      options.blocked.emplace_back(value);
    } else if (arg == "--paper") {
      std::string paper = value;
      // Lowering a copy lets "A4" and "Letter" pass while the error can still quote the value as
      // typed. The lambda takes unsigned char because tolower is undefined for negative values
      // other than EOF.
      std::transform(paper.begin(), paper.end(), paper.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (paper == "a4") {
        options.paper = print::Paper::A4;
      } else if (paper == "letter") {
        options.paper = print::Paper::Letter;
      } else {
        return "--paper is a4 or letter, not \"" + value + "\"";
      }
    } else {
      if (value.empty()) return arg + " needs a file name";
      options.output = value;
    }
  }
  // Checks on the command as a whole wait until all arguments are read, so options and inputs may
  // come in any order.
  if (options.inputs.empty()) return "print needs a book (.BK) or puzzle files (.PZ)";
  for (const std::string& input : options.inputs) {
    if (!IsBookPath(input) && !IsPuzzlePath(input)) {
      return "print takes books (.BK) and puzzle files (.PZ), not \"" + input + "\"";
    }
  }
  if (!options.output) return "print needs -o OUT.pdf";
  if (IsGameFile(*options.output)) {
    return "-o \"" + *options.output + "\" names one of the game's files; give a .pdf name";
  }
  return OutputProblem(*options.output);
}

// Why print may not write to path, or empty: the document takes the place of a regular file
// or a new name only, never of a device, FIFO, socket or folder (which a rename would turn
// into a plain file) nor of a link that leads nowhere.
std::string OutputProblem(const std::string& path) {
  // stat follows links, so a link to a regular file is accepted and a link to a folder is refused
  // as a folder.
  struct stat info;
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISREG(info.st_mode)) return {};
    const char* what = S_ISDIR(info.st_mode)    ? "a folder"
                       : S_ISFIFO(info.st_mode) ? "a FIFO"
                       : S_ISSOCK(info.st_mode) ? "a socket"
                                                : "a device";
    return "-o \"" + PrintableText(path) + "\" is " + what + ", not a file; give a .pdf name";
  }
  // Saved at once, because the lstat below may overwrite errno.
  const int reason = errno;
  // stat failed but the name itself exists, so it is a link whose target cannot be reached.
  if (::lstat(path.c_str(), &info) == 0) {
    return "-o \"" + PrintableText(path) + "\" is a link that leads nowhere; give a .pdf name";
  }
  // ENOENT means the name is free to use. It also covers a missing parent folder, which is left
  // for the writing to report.
  if (reason != ENOENT) {
    return "cannot write \"" + PrintableText(path) + "\": " + std::strerror(reason);
  }
  return {};
}

// Adds a plain "s" for any count but one: "1 page", "0 pages", "3 puzzles".
std::string Counted(std::size_t count, const std::string& thing) {
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

}  // namespace

// Arguments, blocked words and puzzles are dealt with before the printer module is loaded, so a
// command with nothing to print ends without it. Warnings go to err as they are found; out gets
// its one result line only after printing has succeeded.
int RunPrint(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  PrintOptions options;
  if (const std::string usage = ParsePrint(args, options); !usage.empty()) {
    err << "lexigrid-maker: " << usage << "\n(lexigrid-maker --help shows the usage)\n";
    return kExitUsage;
  }
  const LoadedBlockedWords blocked = LoadMakerBlockedWords(options.blocked, err);
  if (!blocked.words) return kExitUsage;
  PuzzlesToPrint found = ReadPuzzlesToPrint(options.inputs);
  for (const std::string& warning : found.warnings) {
    err << "lexigrid-maker: warning: " << warning << '\n';
  }
  // A puzzle that shows a blocked word is still printed, since the teacher may want to see
  // it, but named, so that it is not handed out unseen.
  bool showsBlocked = false;
  // Set when a puzzle has problems but is printed all the same. Like showsBlocked, it changes only
  // the exit code at the end.
  bool unsound = false;
  // The puzzles, problems, rings and labels in found run in parallel: index i means the same
  // puzzle in each.
  for (std::size_t i = 0; i < found.puzzles.size(); ++i) {
    for (const std::string& problem : found.problems[i]) {
      err << "lexigrid-maker: warning: " << problem << '\n';
      unsound = true;
    }
    for (const BlockedReading& reading :
         ShownBlockedReadings(found.puzzles[i].letters, found.rings[i], *blocked.words)) {
      err << "lexigrid-maker: warning: " << found.labels[i] << ": the grid shows the blocked word "
          << DescribeReading(reading) << '\n';
      showsBlocked = true;
    }
  }
  if (found.puzzles.empty()) {
    err << "lexigrid-maker: nothing to print; " << *options.output << " was not written\n";
    return kExitUsage;
  }
  const print::LoadedPrinter printer = print::LoadPrinter();
  if (printer.print == nullptr) {
    err << "lexigrid-maker: " << printer.error << '\n';
    return kExitUsage;
  }
  print::PrintJob job;
  // found.puzzles must not be read after this move, so the counts below come from job.puzzles. The
  // labels stay in found for the warnings about cut lists.
  job.puzzles = std::move(found.puzzles);
  job.answers = options.answers;
  job.paper = options.paper;
  job.outputPath = *options.output;
  print::PrintReport report;
  if (!printer.print(job, report)) {
    err << "lexigrid-maker: " << report.error << '\n';
    return kExitUsage;
  }
  // cut.puzzle is an index into job.puzzles, which kept the order of found.labels.
  for (const print::CutList& cut : report.cutLists) {
    err << "lexigrid-maker: warning: " << found.labels[cut.puzzle]
        << ": the word list is too long for its page; "
        << Counted(static_cast<std::size_t>(cut.wordsLeftOff), "word") << " at its end "
        << (cut.wordsLeftOff == 1 ? "is" : "are") << " left off\n";
  }
  const std::size_t puzzles = job.puzzles.size();
  // With --answers each puzzle counts for two pages: three puzzles give "OUT.pdf: 6 pages, 3
  // puzzles and 3 answer pages on A4 paper".
  out << job.outputPath << ": " << Counted(options.answers ? 2 * puzzles : puzzles, "page") << ", "
      << Counted(puzzles, "puzzle");
  if (options.answers) out << " and " << Counted(puzzles, "answer page");
  out << (options.paper == print::Paper::Letter ? " on letter paper\n" : " on A4 paper\n");
  // The PDF has been written in either case; kExitFailed here says that at least one warning was
  // given along the way.
  return found.warnings.empty() && report.cutLists.empty() && !showsBlocked && !unsound
             ? kExitOk
             : kExitFailed;
}

}  // namespace lexigrid::maker
