// MakerCommand.cpp: reading the command line and running new, check or show.
#include "tools/maker/MakerCommand.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "files/FatalFileError.h"
#include "files/PuzzleBook.h"
#include "files/SafeFileName.h"
#include "model/BookEntry.h"
#include "tools/maker/BlockedWordList.h"
#include "tools/maker/BookSave.h"
#include "tools/maker/FileKind.h"
#include "tools/maker/FileShow.h"
#include "tools/maker/FolderScope.h"
#include "tools/maker/Latin1Text.h"
#include "tools/maker/PrintCommand.h"
#include "tools/maker/PuzzleCheck.h"
#include "tools/maker/PuzzleMaker.h"
#include "tools/maker/WordFile.h"
#include "tools/maker/WordList.h"

namespace lexigrid::maker {

namespace {

// Turns the command line into one of the commands new, check, show or print and returns its exit
// status. RunMaker notes the time, answers help and dispatches. For new, ParseNew checks the
// options, ReadWordList gathers the words, and RunNew loads the blocked words, enters the book's
// folder, makes the puzzle and saves it. For check, each file goes through CheckPuzzleFile, a book
// by way of CheckBook, and the worst status wins. Results go to out and refusals of a command to
// err.
constexpr std::uint64_t kDefaultSeed = 1;

// Filled by ParseNew. The defaults stand for options not given, and the optional fields stay unset
// so that later steps can tell absence from a value.
struct NewOptions {
  std::string book;
  std::string title;      // as typed, for messages
  std::string bookTitle;  // in Latin-1, as the book holds it
  std::string file;
  std::uint64_t seed = kDefaultSeed;
  Level level = Level::Medium;
  // Unset means every word goes in; when set, ParseNew has held it to 1 through kMaxWords.
  std::optional<std::size_t> pick;
  PlacementMethod placement = PlacementMethod::Quick;
  // A path, or "-" for standard input. After ParseNew succeeds, either this is set or words is
  // non-empty, not both.
  std::optional<std::string> wordsFile;
  std::vector<std::string> words;
  std::vector<std::filesystem::path> blocked;  // --blocked FILE, added to the shipped list
};

// The whole text must be the number: "12x" stops before the end and is refused, as is a value too
// large for Number. from_chars skips no spaces and takes no plus sign, and for an unsigned Number
// it takes no minus sign either.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& text) {
  Number value{};
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (text.empty() || error != std::errc() || end != last) return std::nullopt;
  return value;
}

// Dots and slashes are refused along with other punctuation, so the name can neither carry an
// extension of its own nor lead into another folder.
bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name.size() > kBookFileNameChars) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

bool HasControlBytes(const std::string& text) {
  return std::any_of(text.begin(), text.end(), IsControlByte);
}

// Reads the arguments of new into options; the text of the usage error, or empty.
std::string ParseNew(const std::vector<std::string>& args, NewOptions& options) {
  bool haveBook = false, haveTitle = false, haveFile = false;
  bool wordsOnly = false;
  // args[0] is the command word itself, so the options start at 1.
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string arg = args[i];
    // A bare "-" among the words is not taken as a word: it goes on as an option and is refused as
    // unknown. It works after --words because value() takes it there.
    if (wordsOnly || arg.empty() || arg[0] != '-') {
      options.words.push_back(arg);
      continue;
    }
    if (arg == "--") {
      wordsOnly = true;
      continue;
    }
    std::optional<std::string> inlineValue;
    // Only the first '=' splits, so --title=A=B gives the title "A=B". The value is copied out
    // before arg is cut down to the option's name.
    if (const auto eq = arg.find('='); eq != std::string::npos) {
      inlineValue = arg.substr(eq + 1);
      arg.resize(eq);
    }
    const bool known = arg == "--book" || arg == "--title" || arg == "--file" || arg == "--seed" ||
                       arg == "--level" || arg == "--pick" || arg == "--words" ||
                       arg == "--placement" || arg == "--blocked";
    // Tested before the missing value, so a mistyped option at the end of the line is reported as
    // unknown, not as lacking a value.
    if (!known) return "unknown option " + arg;
    if (!inlineValue && i + 1 >= args.size()) return arg + " needs a value";
    // Moves i past the value it takes, so a branch must call it just once. The test above
    // guarantees that args[++i] exists. The value is taken whatever it starts with, so --title -X
    // gives the title "-X".
    auto value = [&]() -> std::string { return inlineValue ? *inlineValue : args[++i]; };
    if (arg == "--book") {
      options.book = value();
      haveBook = true;
    } else if (arg == "--title") {
      options.title = value();
      haveTitle = true;
    } else if (arg == "--file") {
      options.file = value();
      haveFile = true;
    } else if (arg == "--seed") {
      const std::string text = value();
      const auto seed = ParseNumber<std::uint64_t>(text);
      if (!seed) return "--seed wants a whole number 0 or more, not \"" + text + "\"";
      options.seed = *seed;
    } else if (arg == "--level") {
      const std::string text = value();
      const auto level = ParseLevel(text);
      if (!level) return "--level is easy, medium or hard, not \"" + text + "\"";
      options.level = *level;
    } else if (arg == "--blocked") {
      options.blocked.emplace_back(value());
    } else if (arg == "--pick") {
      const std::string text = value();
      const auto pick = ParseNumber<std::size_t>(text);
      // The zero test matters because ParseNumber accepts "0" for an unsigned type.
      if (!pick || *pick < 1 || *pick > kMaxWords) {
        return "--pick wants a number 1 to 100, not \"" + text + "\"";
      }
      options.pick = *pick;
    } else if (arg == "--placement") {
      // Not in the usage: puzzles/make-book asks for the placement its files were made with.
      const std::string text = value();
      const auto placement = ParsePlacementMethod(text);
      if (!placement) return "--placement is quick or patient, not \"" + text + "\"";
      options.placement = *placement;
    } else {
      // Only --words is left here; an option added to the known list needs its own branch above,
      // or its value would land in wordsFile.
      options.wordsFile = value();
    }
  }
  if (!haveBook) return "new needs --book";
  if (!haveTitle) return "new needs --title";
  if (!haveFile) return "new needs --file";
  // Only the name part is judged here; whether the folder can be entered is found out in RunNew.
  const SplitPath book = SplitFolder(options.book);
  if (!IsSafeFileName(book.name)) return "--book \"" + options.book + "\" names no file";
  // Converted before the length is measured, because the limit counts Latin-1 characters: a typed
  // é is two bytes of UTF-8 but one here.
  const std::optional<std::string> bookTitle = Latin1FromTyped(options.title);
  if (!bookTitle) {
    return "--title \"" + options.title +
           "\" has a character the game cannot show (titles are shown in Latin-1)";
  }
  options.bookTitle = *bookTitle;
  if (options.bookTitle.empty() || options.bookTitle.size() > kBookTitleChars ||
      HasControlBytes(options.bookTitle)) {
    return "--title must be 1 to " + std::to_string(kBookTitleChars) +
           " characters without control characters";
  }
  if (!IsPlainFileName(options.file)) {
    return "--file \"" + options.file + "\" must be 1 to " + std::to_string(kBookFileNameChars) +
           " letters, digits, '_' or '-' (the .PZ is added)";
  }
  if (options.wordsFile && !options.words.empty()) {
    return "give the words on the command line or with --words, not both";
  }
  if (!options.wordsFile && options.words.empty()) return "new needs words";
  return {};
}

const char* LevelName(Level level) {
  switch (level) {
    case Level::Easy:
      return "easy";
    case Level::Medium:
      return "medium";
    case Level::Hard:
      break;
  }
  return "hard";
}

// The game opens a book by its base name (at most 16 characters) with ".BK" added, or ".SBK"
// for a saved book. Another name is still written, since it may be renamed before it ships,
// but the maker warns: empty when the game can open the name as a book.
std::string BookNameWarning(const std::string& name) {
  // The last dot decides: ZOO.OLD.BK has the base ZOO.OLD, seven characters, and passes. The
  // extension is compared as typed, so unlike in FileKindOf a lower-case .bk brings the warning.
  const std::size_t dot = name.rfind('.');
  const std::string base = dot == std::string::npos ? name : name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
  if ((extension == ".BK" || extension == ".SBK") && !base.empty() && base.size() <= 16) return {};
  return "warning: the game opens a book only by a name of at most 16 characters with .BK "
         "(or .SBK for a saved book) added; it will not open " +
         name + " as its book";
}

// Returns the status along with printing, so that a caller can end with a single return.
int UsageFailure(std::ostream& err, const std::string& message) {
  err << "lexigrid-maker: " << message << "\n(lexigrid-maker --help shows the usage)\n";
  return kExitUsage;
}

}  // namespace

// The files in given go in beside the default sources. On failure the reason has already gone to
// err and words is null, so a caller has only to test words and return its own status.
LoadedBlockedWords LoadMakerBlockedWords(const std::vector<std::filesystem::path>& given,
                                         std::ostream& err) {
  BlockedListSources sources = DefaultBlockedListSources();
  sources.given = given;
  LoadedBlockedWords loaded = LoadBlockedWords(sources);
  if (!loaded.words) err << "lexigrid-maker: " << loaded.error << '\n';
  return loaded;
}

namespace {

// The words new is given, on the command line, in a word file or on input for "--words -",
// refused as a whole when any is bad or there are too many: the exit status when refused
// (the reasons went to err), otherwise kExitOk with words set.
int ReadWordList(const NewOptions& options, std::istream& input, std::vector<MakerWord>& words,
                 std::ostream& err) {
  std::vector<std::string> given = options.words;
  // ParseNew lets no words through together with a word file, so replacing given below loses
  // nothing.
  if (options.wordsFile) {
    WordFileRead read = *options.wordsFile == "-" ? ReadWordStream(input, "standard input")
                                                  : ReadWordFile(*options.wordsFile);
    if (!read.error.empty()) {
      err << "lexigrid-maker: " << read.error << '\n';
      return kExitUsage;
    }
    given = std::move(read.lines);
  }
  // Without --pick every word goes into the puzzle: too many are refused before any pair of
  // them is compared.
  if (!options.pick && given.size() > kMaxWords) {
    err << "lexigrid-maker: " << given.size()
        << " words, but a puzzle holds at most 100 (use --pick)\n";
    return kExitFailed;
  }
  // A pool that --pick draws from may hold pairs that cannot share a puzzle (a dictionary
  // holds words and their reverses); each pick keeps them apart instead.
  const bool pool = options.pick && *options.pick < given.size();
  const WordListResult list = MakeWordList(given, !pool);
  if (!list.refusals.empty()) {
    // A long list of bad lines (a binary file given by mistake) is summed up, not echoed whole.
    constexpr std::size_t kShown = 20;
    for (std::size_t i = 0; i < list.refusals.size() && i < kShown; ++i)
      err << "lexigrid-maker: refused: " << list.refusals[i] << '\n';
    if (list.refusals.size() > kShown)
      err << "lexigrid-maker: and " << list.refusals.size() - kShown << " more refused\n";
    return kExitFailed;
  }
  if (list.words.empty()) {
    err << "lexigrid-maker: the word list is empty\n";
    return kExitFailed;
  }
  // Measured against the list MakeWordList returned, not against the lines given.
  if (options.pick && *options.pick > list.words.size()) {
    err << "lexigrid-maker: --pick " << *options.pick << " but the list holds only "
        << list.words.size() << " words\n";
    return kExitUsage;
  }
  // Set only after the last test, so a refusal leaves the caller's words untouched.
  words = list.words;
  return kExitOk;
}

// The order matters: the word file and the blocked lists are read while the current folder is
// still the caller's, so their relative paths mean what was typed. After that the book's folder is
// entered, and the book and the puzzle are handled by plain name.
int RunNew(const std::vector<std::string>& args, std::istream& input, std::ostream& out,
           std::ostream& err, std::chrono::steady_clock::time_point started) {
  NewOptions options;
  if (const std::string usage = ParseNew(args, options); !usage.empty())
    return UsageFailure(err, usage);
  std::vector<MakerWord> words;
  if (const int status = ReadWordList(options, input, words, err); status != kExitOk) return status;

  const LoadedBlockedWords blocked = LoadMakerBlockedWords(options.blocked, err);
  if (!blocked.words) return kExitUsage;

  const SplitPath book = SplitFolder(options.book);
  if (const std::string warning = BookNameWarning(book.name); !warning.empty()) {
    err << "lexigrid-maker: " << warning << '\n';
  }
  // Holds the book's folder as the current one through SaveProblem, MakePuzzle and SaveInBook, and
  // puts the old one back on every return below.
  FolderScope scope(book.folder);
  if (!scope.ok()) {
    err << "lexigrid-maker: cannot enter the book's folder " << book.folder.string() << '\n';
    return kExitFailed;
  }
  // Asked before the puzzle is made, so that a read-only or full book is refused without the work
  // of placing words.
  if (const std::string problem = SaveProblem(book.name, options.file); !problem.empty()) {
    err << "lexigrid-maker: " << problem << '\n';
    return kExitFailed;
  }

  MakeRequest request;
  request.words = std::move(words);
  request.level = options.level;
  request.seed = options.seed;
  request.pick = options.pick;
  request.placement = options.placement;
  request.blocked = blocked.words;
  if (options.placement == PlacementMethod::Quick) {
    // Quick placement gets what is left of kQuickAnswerTime after reading the words and lists,
    // counted from the start of RunMaker. If that took longer than the whole allowance, max turns
    // the negative rest into 0. Other placements keep the request's own timeLimit.
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    request.timeLimit = std::max(kQuickAnswerTime - spent, std::chrono::milliseconds(0));
  }
  const MakeOutcome made = MakePuzzle(request);
  if (!made.ok) {
    err << "lexigrid-maker: " << made.reason << "\nlexigrid-maker: nothing was written";
    if (made.problem.empty()) {
      // With 30 words wanted and 4 unplaced the hint is --pick 26. The min keeps the unsigned
      // subtraction from wrapping round, and when nothing fitted the --pick hint is left out, as
      // --pick 0 would be refused. The words were moved into request, so they are counted there.
      const std::size_t wanted = options.pick ? *options.pick : request.words.size();
      const std::size_t fitted = wanted - std::min(wanted, made.unplaced.size());
      err << "; try";
      if (fitted > 0) err << " --pick " << fitted << " or";
      err << " fewer or shorter words";
      if (options.level == Level::Hard) {
        err << " or another --seed";  // hard already allows every direction
      } else {
        err << ", another --seed, or a harder --level";
      }
    }
    err << '\n';
    return kExitFailed;
  }
  // The book gets the Latin-1 title, while the message below shows the title as it was typed.
  if (const std::string failure =
          SaveInBook(book.name, options.bookTitle, options.file, made.puzzle);
      !failure.empty()) {
    err << "lexigrid-maker: " << failure << '\n';
    return kExitFailed;
  }
  const std::size_t placed = made.puzzle.words.size();
  out << options.file << ".PZ: " << placed << (placed == 1 ? " word, " : " words, ")
      << LevelName(options.level) << ", seed " << options.seed << "; listed in " << options.book
      << " as \"" << options.title << "\"\n";
  return kExitOk;
}

// A book is checked as the puzzles it lists, each read from beside the book as the game reads
// it; an entry naming a file outside the book's folder is a problem, since the game never
// opens it.
CheckReport CheckBook(const std::string& book, const BlockedWords& blocked) {
  CheckReport report;
  // Adds the reason and returns the whole report, so each early exit of CheckBook is a single
  // return.
  auto unreadable = [&](const std::string& why) {
    report.problems.push_back(book + ": " + why);
    report.status = kCheckUnreadable;
    return report;
  };
  std::error_code error;
  // Also false for a folder or when the query fails, so those are reported as not found too.
  if (!std::filesystem::is_regular_file(book, error)) return unreadable("not found");
  std::optional<std::vector<BookEntry>> entries;
  try {
    // The reader fails in two ways: it raises FatalFileError, or it returns no value for a file
    // that is not a book. Each gets its own message.
    entries = ReadBookLines(book);
  } catch (const FatalFileError& failure) {
    return unreadable("cannot be read (" + failure.message() + ")");
  }
  if (!entries) {
    return unreadable("not a puzzle book (its header lines differ, or it is too large)");
  }
  // Puzzles are found by joining this folder to their names, without changing the current folder:
  // zoo/A.BK listing CATS gives zoo/CATS.PZ. For a book without a folder part it is empty, and the
  // name stands alone.
  const std::filesystem::path folder = std::filesystem::path(book).parent_path();
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const BookEntry& entry = (*entries)[i];
    const std::string puzzle = entry.fileName + ".PZ";
    // Must come before the join below, because a name with a folder part could lead away from the
    // book.
    if (!IsSafeFileName(puzzle)) {
      std::string shown = Utf8FromLatin1(entry.title) + "\" (" + puzzle;
      // The title comes from the file, so control bytes are replaced to keep the problem on one
      // line of output.
      for (char& c : shown) c = IsControlByte(c) ? '?' : c;
      report.problems.push_back(book + " entry " + std::to_string(i + 1) + " \"" + shown +
                                "): names a file outside the book's folder, which the game "
                                "never opens");
      // The statuses rise with severity (0 clean, 1 problems, 2 unreadable), so max keeps the
      // worst and a later clean puzzle cannot hide an earlier bad one.
      report.status = std::max(report.status, kCheckProblems);
      continue;
    }
    CheckReport one = CheckPuzzleFile((folder / puzzle).string(), blocked);
    report.problems.insert(report.problems.end(), one.problems.begin(), one.problems.end());
    report.status = std::max(report.status, one.status);
  }
  return report;
}

int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> files;
  std::vector<std::filesystem::path> given;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--blocked") {
      if (i + 1 >= args.size()) return UsageFailure(err, "--blocked needs a value");
      given.emplace_back(args[++i]);
    } else if (args[i].rfind("--blocked=", 0) == 0) {
      given.emplace_back(args[i].substr(std::string("--blocked=").size()));
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.empty()) return UsageFailure(err, "check needs at least one puzzle file or book");
  // Loaded once, after all arguments are read, so a --blocked that follows a file name applies to
  // that file as well.
  const LoadedBlockedWords blocked = LoadMakerBlockedWords(given, err);
  if (!blocked.words) return kCheckUnreadable;
  int status = kCheckClean;
  for (const std::string& file : files) {
    // Only .BK goes to CheckBook; every other extension, .SBK included, is treated as a puzzle
    // file.
    const CheckReport report = FileKindOf(file) == FileKind::Book
                                   ? CheckBook(file, *blocked.words)
                                   : CheckPuzzleFile(file, *blocked.words);
    for (const std::string& line : report.problems) out << line << '\n';
    status = std::max(status, report.status);
  }
  return status;
}

// A file that cannot be shown does not stop the rest: each is tried in turn, with a blank line
// between them, and the highest status is returned.
int RunShow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 2) return UsageFailure(err, "show needs a file");
  int status = kExitOk;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (i > 1) out << '\n';
    status = std::max(status, ShowFile(args[i], out, err));
  }
  return status;
}

}  // namespace

// The limits, defaults and exit statuses here are plain text, so a change to kMaxWords,
// kDefaultSeed or the statuses has to be made here by hand too.
std::string MakerUsage() {
  return "Usage:\n"
         "  lexigrid-maker new --book BOOK.BK --title TITLE --file NAME [--seed N]\n"
         "                     [--level easy|medium|hard] [--pick K] [--blocked FILE]...\n"
         "                     (WORD... | --words FILE)\n"
         "      Makes NAME.PZ beside the book and lists it in the book (made with its two\n"
         "      header lines when missing; an entry for NAME is replaced where it stands).\n"
         "      The game opens a book named by at most 16 characters and .BK; another name\n"
         "      is written with a warning.\n"
         "      Words: up to 50 characters shown, 3 to 15 letters A-Z, spaces and hyphens\n"
         "      allowed. A word inside another (KANSAS in ARKANSAS) lies on its cells, so\n"
         "      it must read there only once. Up to 100 words; --pick K draws K of a longer\n"
         "      list. --words FILE (- for standard input): one word a line, '#' lines and\n"
         "      blank lines skipped. Levels: easy = rows and columns; medium = also the\n"
         "      diagonals; hard = all of those, forward or backward. Default: medium, seed 1.\n"
         "      The same arguments and seed give the same file.\n"
         "      No grid spells a blocked word outside its own words: the shipped list,\n"
         "      blocked-words.txt in the game's data folder, and each --blocked FILE (one\n"
         "      word a line, '#' lines skipped), which add to it.\n"
         "  lexigrid-maker check [--blocked FILE]... (FILE.PZ | BOOK.BK)...\n"
         "      One line per problem, a blocked word in the grid among them; a book's\n"
         "      puzzles are checked beside it. Exit 0 when clean, 1 when not, 2 when a\n"
         "      file or a list cannot be read.\n"
         "  lexigrid-maker show FILE.PZ|FILE.BK|FILE.SBK|FILE.SPZ...\n"
         "      What the game reads from the file: the result and every field.\n"
         "  lexigrid-maker print (BOOK.BK | FILE.PZ)... -o OUT.pdf [--answers]\n"
         "                       [--paper a4|letter] [--blocked FILE]...\n"
         "      One page per puzzle: its title, the grid and the word list; a book's puzzles\n"
         "      in its order, a puzzle file titled by its name. --answers adds an answer\n"
         "      page per puzzle after them, each word ringed. Paper: A4 unless letter. A\n"
         "      puzzle that cannot be read is named and skipped. Exit 0 when all printed,\n"
         "      1 when some were skipped or show a blocked word (each named in a warning),\n"
         "      2 when nothing could be printed.\n"
         "  lexigrid-maker --help | -h | --version\n"
         "Exit status 2 on a usage error.\n";
}

// The other overload takes the input as a stream, so a caller can supply the words for --words -
// without standard input.
int RunMaker(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunMaker(args, std::cin, out, err);
}

int RunMaker(const std::vector<std::string>& args, std::istream& input, std::ostream& out,
             std::ostream& err) {
  // Taken before anything else, so that reading a long word list counts against the time allowed
  // for a quick puzzle.
  const auto started = std::chrono::steady_clock::now();
  // --help counts anywhere on the line, even where an option's value would stand, and no command
  // runs then; the bare word help counts only in first place.
  if (std::find(args.begin(), args.end(), "--help") != args.end() ||
      (!args.empty() && args[0] == "help")) {
    out << MakerUsage();
    return kExitOk;
  }
  // Must come before the comparisons below, which read args[0].
  if (args.empty()) return UsageFailure(err, "no command given");
  if (args[0] == "new") return RunNew(args, input, out, err, started);
  if (args[0] == "check") return RunCheck(args, out, err);
  if (args[0] == "show") return RunShow(args, out, err);
  if (args[0] == "print") return RunPrint(args, out, err);
  return UsageFailure(err, "unknown command \"" + args[0] + "\"");
}

}  // namespace lexigrid::maker
