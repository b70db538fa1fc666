// bench_maker.cpp: how long the maker takes to place or refuse a list, and how often it places one
// whole, in-process and as the command line.
//
// Each row makes 200 lists, one per seed 0..199, and reports the median, 99th percentile and
// slowest run, for the lists placed whole and the lists refused apart. The lists:
// - real: 40 words of the bundled word lists, eight each of 4, 5, 6, 7 and 8 letters (about
//   240 letters for 225 cells), at each level;
// - dictionary: 40 words drawn evenly from the system's dictionary (/usr/share/dict/
//   american-english, Debian's wamerican), those of 3 to 8 letters A-Z in lower case: most
//   have 7 or 8 letters, about 262 letters in all; at hard;
// - unfit: lists that cannot fit: 31 words of 15 letters at easy, where 30 rows and columns
//   are all there is, and 40 words of 11 letters at hard, 440 letters.
// Every row runs with the quick placement, the maker's default, and with the patient one, the
// only one before, which the bundled book was made with; the command line's rows run the built
// lexigrid-maker on the same lists and time it from before the process starts to its end. The
// summary lines at the end compare each row with its goals: the slowest run at most 100 ms,
// and at least as many lists placed whole as the goal and as the patient placement.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/maker/BlockedWordList.h"
#include "tools/maker/Prng.h"
#include "tools/maker/PuzzleMaker.h"
#include "tools/maker/WordList.h"
#include "tools/maker/WordNesting.h"

namespace {

using lexigrid::maker::Level;
using lexigrid::maker::MakerWord;
using lexigrid::maker::PlacementMethod;
using lexigrid::maker::Prng;

constexpr int kLists = 200;
constexpr double kGoalMs = 100;
constexpr const char* kDictionary = "/usr/share/dict/american-english";

// The benchmark's own words, 3 to 10 letters, mostly 6.
const char* const kWords[] = {
    "ANCHOR",    "BALLOON",   "BASKET",    "BEACON",    "BICYCLE",  "BLANKET", "BRIDGE",
    "BUCKET",    "BUTTON",    "CABBAGE",   "CAMERA",    "CANDLE",   "CANYON",  "CARPET",
    "CASTLE",    "CEILING",   "CHIMNEY",   "CIRCUS",    "CLOVER",   "COBWEB",  "COMPASS",
    "COOKIE",    "COTTON",    "CRAYON",    "CRYSTAL",   "CURTAIN",  "DESERT",  "DIAMOND",
    "DOLPHIN",   "DRAGON",    "EMERALD",   "ENGINE",    "FEATHER",  "FOREST",  "FOSSIL",
    "FOUNTAIN",  "GALAXY",    "GARDEN",    "GLACIER",   "GOBLET",   "GRAVITY", "HAMMOCK",
    "HARBOUR",   "HELMET",    "HORIZON",   "ISLAND",    "JACKET",   "JIGSAW",  "JUNGLE",
    "KETTLE",    "KINGDOM",   "LADDER",    "LANTERN",   "LIBRARY",  "LIZARD",  "MAGNET",
    "MEADOW",    "MIRROR",    "MONKEY",    "MUFFIN",    "NAPKIN",   "NEBULA",  "NOODLE",
    "OCTOPUS",   "ORBIT",     "ORCHARD",   "OXYGEN",    "PADDLE",   "PALACE",  "PEBBLE",
    "PENGUIN",   "PEPPER",    "PICNIC",    "PILLOW",    "PIRATE",   "PLANET",  "POCKET",
    "PUZZLE",    "PYRAMID",   "QUARTZ",    "RABBIT",    "RAINBOW",  "ROCKET",  "SADDLE",
    "SCARF",     "SHADOW",    "SPIDER",    "SQUIRREL",  "STATUE",   "SUMMIT",  "TEAPOT",
    "THUNDER",   "TICKET",    "TOMATO",    "TRUMPET",   "TUNNEL",   "TURTLE",  "UMBRELLA",
    "VALLEY",    "VELVET",    "VIOLIN",    "VOLCANO",   "WALNUT",   "WAGON",   "WALRUS",
    "WHISTLE",   "WINDOW",    "WIZARD",    "YOGURT",    "ZEPHYR",   "ZIPPER",  "ACORN",
    "BADGER",    "BEETLE",    "CACTUS",    "DONKEY",    "FALCON",   "GOPHER",  "HERON",
    "IGLOO",     "JAGUAR",    "KOALA",     "LEMUR",     "MARBLE",   "NUTMEG",  "OYSTER",
    "PARROT",    "QUILL",     "RIVER",     "SALMON",    "TIGER",    "URCHIN",  "VIPER",
    "WHEAT",     "YACHT",     "ZEBRA",     "ALMOND",    "BAMBOO",   "CELERY",  "DAISY",
    "FERRET",    "GINGER",    "HOLLY",     "IVORY",     "JASMINE",  "KIWI",    "LOBSTER",
    "MANGO",     "NECTAR",    "OLIVE",     "PRAWN",     "QUINCE",   "RADISH",  "SPROUT",
    "TULIP",     "VIOLET",    "WILLOW",    "YODEL",     "BLIZZARD", "DRIZZLE", "FOGHORN",
    "HAILSTONE", "LIGHTNING", "MONSOON",   "SNOWFLAKE", "TYPHOON",  "CYCLONE", "HURRICANE",
    "SUNSHINE",  "TELESCOPE", "ASTRONAUT", "SATELLITE", "ASTEROID", "OWL",     "FOX",
    "ELK",       "YAK",       "EMU",       "GNU",       "JAY",      "COD",     "HEN",
    "PIG",       "COW",       "RAM",       "BEE",       "ANT",      "BUS",     "CUP",
    "JAM",       "KEY",       "MAP",       "NUT",       "PEN",      "RUG",     "SKY",
    "TOY",       "VAN",       "WEB",       "ZIP",       "FIG",      "GUM",     "HUT"};

// A pool of distinct words whose lengths lie in minLetters..maxLetters, none inside another.
// The words of every bundled word list (LEXIGRID_WORDS_FOLDER), as the maker reads them.
std::vector<MakerWord> BundledWords() {
  std::vector<std::string> given;
  for (const auto& entry : std::filesystem::directory_iterator(LEXIGRID_WORDS_FOLDER)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), {});
    for (const std::string& line : lexigrid::maker::WordFileLines(content)) given.push_back(line);
  }
  std::sort(given.begin(), given.end());  // the folder's order is the file system's
  std::vector<MakerWord> words;
  for (const std::string& text : given) {
    const auto list = lexigrid::maker::MakeWordList({text});
    if (list.refusals.empty()) words.push_back(list.words.front());
  }
  return words;
}

// The dictionary's words of 3 to 8 letters a-z (no names, no possessives), or none when the
// dictionary is not installed.
std::vector<MakerWord> DictionaryWords() {
  std::ifstream in(kDictionary);
  std::vector<MakerWord> words;
  for (std::string line; std::getline(in, line);) {
    if (line.size() < 3 || line.size() > 8) continue;
    if (!std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
      continue;
    }
    std::string letters = line;
    for (char& c : letters) c = static_cast<char>(c - 'a' + 'A');
    words.push_back({line, letters});
  }
  return words;
}

bool ClashesWithAny(const MakerWord& word, const std::vector<MakerWord>& chosen) {
  return std::any_of(chosen.begin(), chosen.end(), [&](const MakerWord& other) {
    return lexigrid::maker::ClashOf(word.letters, other.letters) != lexigrid::maker::Clash::None;
  });
}

// 40 words of the pool drawn at random, eight of each length 4 to 8, none inside another.
std::vector<MakerWord> RealList(const std::vector<MakerWord>& pool, std::uint64_t seed) {
  Prng draw(seed * 7919 + 17);
  std::vector<std::size_t> order(pool.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  draw.shuffle(order);
  std::map<std::size_t, int> taken;
  std::vector<MakerWord> words;
  for (const std::size_t i : order) {
    const MakerWord& word = pool[i];
    const std::size_t length = word.letters.size();
    if (length < 4 || length > 8 || taken[length] == 8 || ClashesWithAny(word, words)) continue;
    ++taken[length];
    words.push_back(word);
  }
  return words;
}

// A pool of distinct words of kWords whose lengths lie in minLetters..maxLetters, none inside
// another.
std::vector<MakerWord> Pool(std::size_t minLetters, std::size_t maxLetters) {
  std::vector<std::string> kept;
  for (const char* word : kWords) {
    const std::string text(word);
    if (text.size() < minLetters || text.size() > maxLetters) continue;
    bool clashes = false;
    for (const std::string& other : kept) {
      clashes = clashes || lexigrid::maker::ClashOf(text, other) != lexigrid::maker::Clash::None;
    }
    if (!clashes) kept.push_back(text);
  }
  return lexigrid::maker::MakeWordList(kept).words;
}

// The list of one seed: count words drawn from the pool.
std::vector<MakerWord> Draw(const std::vector<MakerWord>& pool, std::size_t count,
                            std::uint64_t seed) {
  Prng draw(seed * 7919 + 17);
  std::vector<std::size_t> order(pool.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  draw.shuffle(order);
  std::vector<MakerWord> words;
  for (std::size_t i = 0; i < count && i < order.size(); ++i) words.push_back(pool[order[i]]);
  return words;
}

// 40 words of 4 to 8 letters from kWords.
std::vector<MakerWord> OwnList(std::uint64_t seed) {
  static const std::vector<MakerWord> pool = Pool(4, 8);
  return Draw(pool, 40, seed);
}

// 40 words drawn evenly from the pool, none inside another.
std::vector<MakerWord> EvenList(const std::vector<MakerWord>& pool, std::uint64_t seed) {
  Prng draw(seed * 104729 + 3);
  std::vector<MakerWord> words;
  while (words.size() < 40) {
    const MakerWord& word = pool[draw.below(static_cast<std::uint32_t>(pool.size()))];
    if (!ClashesWithAny(word, words)) words.push_back(word);
  }
  return words;
}

// count random words of length letters.
std::vector<MakerWord> RandomList(int count, int length, std::uint64_t seed) {
  Prng random(seed + 1);
  std::vector<std::string> given;
  for (int i = 0; i < count; ++i) {
    std::string word;
    for (int k = 0; k < length; ++k) word += static_cast<char>('A' + random.below(26));
    given.push_back(word);
  }
  return lexigrid::maker::MakeWordList(given).words;
}

const char* LevelName(Level level) {
  return level == Level::Easy ? "easy" : level == Level::Medium ? "medium" : "hard";
}

struct ListKind {
  std::string name;
  Level level;
  std::function<std::vector<MakerWord>(std::uint64_t)> list;
  int goalPlaced;  // lists of kLists placed whole at least
};

std::vector<ListKind> Kinds() {
  static const std::vector<MakerWord> bundled = BundledWords();
  static const std::vector<MakerWord> dictionary = DictionaryWords();
  auto real = [](std::uint64_t seed) { return RealList(bundled, seed); };
  auto even = [](std::uint64_t seed) { return RealList(dictionary, seed); };
  std::vector<ListKind> kinds = {
      {"real40/easy", Level::Easy, real, 199},
      {"real40/medium", Level::Medium, real, 199},
      {"real40/hard", Level::Hard, real, 199},
  };
  for (const Level level : {Level::Easy, Level::Medium, Level::Hard}) {
    kinds.push_back({std::string("own40/") + LevelName(level), level, OwnList, 199});
  }
  if (!dictionary.empty()) {
    for (const Level level : {Level::Easy, Level::Medium, Level::Hard}) {
      kinds.push_back({std::string("dictionary40even/") + LevelName(level), level, even, 199});
    }
    kinds.push_back({"dictionary40/hard", Level::Hard,
                     [](std::uint64_t seed) { return EvenList(dictionary, seed); }, 190});
  } else {
    std::printf("no %s (Debian's wamerican): the dictionary row is left out\n", kDictionary);
  }
  kinds.push_back({"unfit/31x15/easy", Level::Easy,
                   [](std::uint64_t seed) { return RandomList(31, 15, seed); }, 0});
  kinds.push_back({"unfit/40x11/hard", Level::Hard,
                   [](std::uint64_t seed) { return RandomList(40, 11, seed); }, 0});
  return kinds;
}

// The runs of one row, placed and refused apart.
struct Tally {
  std::vector<double> placedMs;
  std::vector<double> refusedMs;
  double slowest() const {
    double most = 0;
    for (const double ms : placedMs) most = std::max(most, ms);
    for (const double ms : refusedMs) most = std::max(most, ms);
    return most;
  }
};

double Percentile(std::vector<double> ms, double share) {
  if (ms.empty()) return 0;
  std::sort(ms.begin(), ms.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(ms.size() - 1) + 0.5);
  return ms[at];
}

void Report(benchmark::State& state, const Tally& tally) {
  auto add = [&](const std::string& what, const std::vector<double>& ms) {
    state.counters[what] = static_cast<double>(ms.size());
    state.counters[what + "_median_ms"] = Percentile(ms, 0.5);
    state.counters[what + "_p99_ms"] = Percentile(ms, 0.99);
    state.counters[what + "_max_ms"] = Percentile(ms, 1.0);
  };
  add("placed", tally.placedMs);
  add("refused", tally.refusedMs);
}

std::map<std::string, Tally>& Tallies() {
  static std::map<std::string, Tally> tallies;
  return tallies;
}

// One iteration is one list, made as the command line and the studio make it: with the shipped
// list of blocked words.
void MakeLists(benchmark::State& state, const ListKind& kind, PlacementMethod placement,
               const std::string& row) {
  const lexigrid::maker::LoadedBlockedWords shipped =
      lexigrid::maker::LoadBlockedWords(lexigrid::maker::DefaultBlockedListSources());
  if (!shipped.words) {
    state.SkipWithError(shipped.error.c_str());
    return;
  }
  Tally tally;
  std::uint64_t seed = 0;
  for (auto _ : state) {
    lexigrid::maker::MakeRequest request;
    request.words = kind.list(seed);
    request.level = kind.level;
    request.seed = seed;
    request.placement = placement;
    request.blocked = shipped.words;
    const auto start = std::chrono::steady_clock::now();
    const auto outcome = lexigrid::maker::MakePuzzle(request);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count() / 1000.0);
    benchmark::DoNotOptimize(outcome);
    (outcome.ok ? tally.placedMs : tally.refusedMs).push_back(took.count());
    ++seed;
  }
  Report(state, tally);
  Tallies()[row] = tally;
}

// Runs the maker's command line on one list, from the process start to its end: true when
// the puzzle was made.
bool RunCommand(const std::vector<MakerWord>& words, Level level, std::uint64_t seed,
                const std::filesystem::path& folder) {
  {
    std::ofstream list(folder / "words.txt", std::ios::binary | std::ios::trunc);
    for (const MakerWord& word : words) list << word.shown << '\n';
  }
  const std::string book = (folder / "B.BK").string();
  const std::string wordsFile = (folder / "words.txt").string();
  const std::string seedText = std::to_string(seed);
  std::vector<std::string> args = {LEXIGRID_MAKER, "new",    "--book",  book,      "--title",
                                   "Bench",        "--file", "P",       "--level", LevelName(level),
                                   "--seed",       seedText, "--words", wordsFile};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, LEXIGRID_MAKER, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void RunCommands(benchmark::State& state, const ListKind& kind, const std::string& row) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("bench_maker." + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  Tally tally;
  std::uint64_t seed = 0;
  for (auto _ : state) {
    const std::vector<MakerWord> words = kind.list(seed);
    const auto start = std::chrono::steady_clock::now();
    const bool made = RunCommand(words, kind.level, seed, folder);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count() / 1000.0);
    (made ? tally.placedMs : tally.refusedMs).push_back(took.count());
    ++seed;
  }
  std::filesystem::remove_all(folder);
  Report(state, tally);
  Tallies()[row] = tally;
}

void PrintSummary(const std::vector<ListKind>& kinds) {
  std::printf(
      "\nGoals: the slowest run at most %.0f ms in every row; placed whole at least the "
      "goal and at least as many as the patient placement.\n",
      kGoalMs);
  for (const ListKind& kind : kinds) {
    const auto& tallies = Tallies();
    const auto search = tallies.find(kind.name + "/quick");
    const auto patient = tallies.find(kind.name + "/patient");
    const auto command = tallies.find(kind.name + "/command");
    if (search == tallies.end()) continue;
    const Tally& s = search->second;
    const auto placed = static_cast<int>(s.placedMs.size());
    const int runs = placed + static_cast<int>(s.refusedMs.size());
    bool met = s.slowest() <= kGoalMs && placed >= kind.goalPlaced * runs / kLists;
    std::printf("%-18s placed %3d/%d (goal %d", kind.name.c_str(), placed, runs,
                kind.goalPlaced * runs / kLists);
    if (patient != tallies.end()) {
      const auto before = static_cast<int>(patient->second.placedMs.size());
      std::printf(", patient %d", before);
      met = met && placed >= before;
    }
    std::printf("), slowest %.1f ms", s.slowest());
    if (patient != tallies.end()) std::printf(" (patient %.1f ms)", patient->second.slowest());
    if (command != tallies.end()) {
      std::printf(", command line slowest %.1f ms", command->second.slowest());
      met = met && command->second.slowest() <= kGoalMs;
    }
    std::printf(": %s\n", met ? "goals met" : "MISSES A GOAL");
  }
}

// What keeping grids clean of blocked words costs: each iteration makes one list twice with
// the maker's own placement, without a blocked list and with the shipped one, one straight
// after the other so that the machine's load falls on both alike. added_pct is the extra time
// of all the row's lists together. Goal: at most 10, over all rows together; the summary line
// gives it, and each row's own.
struct CleanCost {
  double plain = 0;
  double clean = 0;
};

std::map<std::string, CleanCost>& CleanCosts() {
  static std::map<std::string, CleanCost> costs;
  return costs;
}

void CleanGridCost(benchmark::State& state, const ListKind& kind) {
  const lexigrid::maker::LoadedBlockedWords shipped =
      lexigrid::maker::LoadBlockedWords(lexigrid::maker::DefaultBlockedListSources());
  if (!shipped.words) {
    state.SkipWithError(shipped.error.c_str());
    return;
  }
  std::uint64_t seed = 0;
  double plain = 0, clean = 0;
  for (auto _ : state) {
    lexigrid::maker::MakeRequest request;
    request.words = kind.list(seed);
    request.level = kind.level;
    request.seed = seed;
    request.placement = PlacementMethod::Quick;
    auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(lexigrid::maker::MakePuzzle(request));
    const std::chrono::duration<double, std::milli> without =
        std::chrono::steady_clock::now() - start;
    request.blocked = shipped.words;
    start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(lexigrid::maker::MakePuzzle(request));
    const std::chrono::duration<double, std::milli> with = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(with.count() / 1000.0);
    plain += without.count();
    clean += with.count();
    ++seed;
  }
  state.counters["plain_ms"] = plain / static_cast<double>(seed);
  state.counters["clean_ms"] = clean / static_cast<double>(seed);
  state.counters["added_pct"] = 100.0 * (clean - plain) / plain;
  CleanCosts()[kind.name] = {plain, clean};
}

void PrintCleanCost() {
  double plain = 0, clean = 0;
  std::string rows;
  for (const auto& [name, cost] : CleanCosts()) {
    plain += cost.plain;
    clean += cost.clean;
    rows += " " + name + " " +
            std::to_string(static_cast<int>(100.0 * (cost.clean - cost.plain) / cost.plain + 0.5)) +
            "%;";
  }
  if (plain <= 0) return;
  const double added = 100.0 * (clean - plain) / plain;
  std::printf(
      "Clean grids (the shipped blocked list) add %.1f%% to the maker's time over all "
      "rows (goal 10%%): %s\nEach row:%s\n",
      added, added <= 10 ? "goal met" : "MISSES THE GOAL", rows.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const std::vector<ListKind> kinds = Kinds();
  for (const ListKind& kind : kinds) {
    for (const auto& [method, placement] : {std::pair{"quick", PlacementMethod::Quick},
                                            std::pair{"patient", PlacementMethod::Patient}}) {
      const std::string row = kind.name + "/" + method;
      benchmark::RegisterBenchmark(row.c_str(),
                                   [kind, placement, row](benchmark::State& state) {
                                     MakeLists(state, kind, placement, row);
                                   })
          ->Iterations(kLists)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
    const std::string row = kind.name + "/command";
    benchmark::RegisterBenchmark(
        row.c_str(), [kind, row](benchmark::State& state) { RunCommands(state, kind, row); })
        ->Iterations(kLists)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    const std::string clean = kind.name + "/clean-cost";
    benchmark::RegisterBenchmark(clean.c_str(),
                                 [kind](benchmark::State& state) { CleanGridCost(state, kind); })
        ->Iterations(kLists)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  PrintSummary(kinds);
  PrintCleanCost();
  benchmark::Shutdown();
  return 0;
}
