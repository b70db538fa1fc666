// bench_maker.cpp: how fast the maker makes a puzzle, its slowest lists, and how often it places a
// whole list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// Words of 3 to 10 letters; the pools below keep those that clash with no earlier one.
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
  lexigrid::maker::Prng draw(seed * 7919 + 17);
  std::vector<std::size_t> order(pool.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  draw.shuffle(order);
  std::vector<MakerWord> words;
  for (std::size_t i = 0; i < count && i < order.size(); ++i) words.push_back(pool[order[i]]);
  return words;
}

lexigrid::maker::MakeRequest Request(const std::vector<MakerWord>& words, Level level,
                                     std::uint64_t seed) {
  lexigrid::maker::MakeRequest request;
  request.words = words;
  request.level = level;
  request.seed = seed;
  return request;
}

double Percentile(std::vector<double> sorted, double share) {
  const auto at = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[at];
}

// One iteration is one seed (0, 1, 2, ...): count words are drawn from the pool and made
// into a puzzle. The counters give the share of lists placed whole and, in milliseconds,
// the median, 99th percentile and slowest of the seeds.
void BM_MakePuzzle(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const auto minLetters = static_cast<std::size_t>(state.range(1));
  const auto maxLetters = static_cast<std::size_t>(state.range(2));
  const auto level = static_cast<Level>(state.range(3));
  const std::vector<MakerWord> pool = Pool(minLetters, maxLetters);
  std::uint64_t seed = 0;
  long placed = 0;
  std::vector<double> millis;
  for (auto _ : state) {
    const std::vector<MakerWord> words = Draw(pool, count, seed);
    const auto start = std::chrono::steady_clock::now();
    const auto outcome = lexigrid::maker::MakePuzzle(Request(words, level, seed));
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count() / 1000.0);
    benchmark::DoNotOptimize(outcome);
    millis.push_back(took.count());
    placed += outcome.ok ? 1 : 0;
    ++seed;
  }
  std::sort(millis.begin(), millis.end());
  state.counters["placed"] = static_cast<double>(placed) / static_cast<double>(seed);
  state.counters["median_ms"] = Percentile(millis, 0.5);
  state.counters["p99_ms"] = Percentile(millis, 0.99);
  state.counters["max_ms"] = millis.back();
}

// Rows: words, fewest and most letters a word has, level (0 easy, 1 medium, 2 hard).
// Goals: every row places at least 99.5% of its lists whole, with p99_ms at most 50 and
// max_ms at most 250.
void MakeRows(benchmark::internal::Benchmark* bench) {
  for (const int level : {0, 1, 2}) {
    for (const int words : {20, 30, 40}) bench->Args({words, 4, 8, level});
    bench->Args({40, 3, 6, level});
  }
}
BENCHMARK(BM_MakePuzzle)
    ->ArgNames({"words", "minLetters", "maxLetters", "level"})
    ->Apply(MakeRows)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Lists that cannot be placed: 31 words of 15 letters at easy, where each needs a whole
// row or column and there are only 30. Goal: each fails within 250 ms.
void BM_UnplaceableList(benchmark::State& state) {
  std::uint64_t seed = 0;
  double slowest = 0;
  for (auto _ : state) {
    lexigrid::maker::Prng random(seed + 1);
    std::vector<std::string> given;
    for (int i = 0; i < 31; ++i) {
      std::string word;
      for (int k = 0; k < 15; ++k) word += static_cast<char>('A' + random.below(26));
      given.push_back(word);
    }
    const std::vector<MakerWord> words = lexigrid::maker::MakeWordList(given).words;
    const auto start = std::chrono::steady_clock::now();
    const auto outcome = lexigrid::maker::MakePuzzle(Request(words, Level::Easy, seed));
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count() / 1000.0);
    benchmark::DoNotOptimize(outcome);
    slowest = std::max(slowest, took.count());
    ++seed;
  }
  state.counters["max_ms"] = slowest;
}
BENCHMARK(BM_UnplaceableList)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// What keeping grids clean of blocked words costs: each iteration makes one seed's list
// twice, without a blocked list and with the shipped one, one straight after the other so
// that the machine's load falls on both alike. added_pct is the extra time of all seeds
// together. Goal: at most 10 on every row.
void BM_CleanGridCost(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const auto level = static_cast<Level>(state.range(3));
  const std::vector<MakerWord> pool =
      Pool(static_cast<std::size_t>(state.range(1)), static_cast<std::size_t>(state.range(2)));
  const lexigrid::maker::LoadedBlockedWords shipped =
      lexigrid::maker::LoadBlockedWords(lexigrid::maker::DefaultBlockedListSources());
  if (!shipped.words) {
    state.SkipWithError(shipped.error.c_str());
    return;
  }
  std::uint64_t seed = 0;
  double plain = 0, clean = 0;
  for (auto _ : state) {
    const std::vector<MakerWord> words = Draw(pool, count, seed);
    lexigrid::maker::MakeRequest request = Request(words, level, seed);
    auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(lexigrid::maker::MakePuzzle(request));
    const std::chrono::duration<double, std::milli> without = std::chrono::steady_clock::now() - start;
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
}
BENCHMARK(BM_CleanGridCost)
    ->ArgNames({"words", "minLetters", "maxLetters", "level"})
    ->Apply(MakeRows)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
