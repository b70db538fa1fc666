// bench_maker.cpp: how fast the maker makes a puzzle, and how often it places a whole list.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tools/maker/Prng.h"
#include "tools/maker/PuzzleMaker.h"
#include "tools/maker/WordList.h"

namespace {

using lexigrid::maker::Level;
using lexigrid::maker::MakerWord;

// Words of 4 to 10 letters; the pools below keep those that clash with no earlier one.
const char* const kWords[] = {
    "ANCHOR", "BALLOON", "BASKET", "BEACON", "BICYCLE", "BLANKET", "BRIDGE", "BUCKET",
    "BUTTON", "CABBAGE", "CAMERA", "CANDLE", "CANYON", "CARPET", "CASTLE", "CEILING",
    "CHIMNEY", "CIRCUS", "CLOVER", "COBWEB", "COMPASS", "COOKIE", "COTTON", "CRAYON",
    "CRYSTAL", "CURTAIN", "DESERT", "DIAMOND", "DOLPHIN", "DRAGON", "EMERALD", "ENGINE",
    "FEATHER", "FOREST", "FOSSIL", "FOUNTAIN", "GALAXY", "GARDEN", "GLACIER", "GOBLET",
    "GRAVITY", "HAMMOCK", "HARBOUR", "HELMET", "HORIZON", "ISLAND", "JACKET", "JIGSAW",
    "JUNGLE", "KETTLE", "KINGDOM", "LADDER", "LANTERN", "LIBRARY", "LIZARD", "MAGNET",
    "MEADOW", "MIRROR", "MONKEY", "MUFFIN", "NAPKIN", "NEBULA", "NOODLE", "OCTOPUS",
    "ORBIT", "ORCHARD", "OXYGEN", "PADDLE", "PALACE", "PEBBLE", "PENGUIN", "PEPPER",
    "PICNIC", "PILLOW", "PIRATE", "PLANET", "POCKET", "PUZZLE", "PYRAMID", "QUARTZ",
    "RABBIT", "RAINBOW", "ROCKET", "SADDLE", "SCARF", "SHADOW", "SPIDER", "SQUIRREL",
    "STATUE", "SUMMIT", "TEAPOT", "THUNDER", "TICKET", "TOMATO", "TRUMPET", "TUNNEL",
    "TURTLE", "UMBRELLA", "VALLEY", "VELVET", "VIOLIN", "VOLCANO", "WALNUT", "WAGON",
    "WALRUS", "WHISTLE", "WINDOW", "WIZARD", "YOGURT", "ZEPHYR", "ZIPPER", "ACORN",
    "BADGER", "BEETLE", "CACTUS", "DONKEY", "FALCON", "GOPHER", "HERON", "IGLOO",
    "JAGUAR", "KOALA", "LEMUR", "MARBLE", "NUTMEG", "OYSTER", "PARROT", "QUILL",
    "RIVER", "SALMON", "TIGER", "URCHIN", "VIPER", "WHEAT", "YACHT", "ZEBRA",
    "ALMOND", "BAMBOO", "CELERY", "DAISY", "FERRET", "GINGER", "HOLLY", "IVORY",
    "JASMINE", "KIWI", "LOBSTER", "MANGO", "NECTAR", "OLIVE", "PRAWN", "QUINCE",
    "RADISH", "SPROUT", "TULIP", "VIOLET", "WILLOW", "YODEL", "BLIZZARD", "DRIZZLE",
    "FOGHORN", "HAILSTONE", "LIGHTNING", "MONSOON", "SNOWFLAKE", "TYPHOON", "CYCLONE",
    "HURRICANE", "SUNSHINE", "TELESCOPE", "ASTRONAUT", "SATELLITE", "ASTEROID"};

// A clean pool of distinct words whose lengths lie in minLetters..maxLetters.
std::vector<MakerWord> Pool(std::size_t minLetters, std::size_t maxLetters) {
  std::vector<std::string> kept;
  for (const char* word : kWords) {
    const std::string text(word);
    if (text.size() < minLetters || text.size() > maxLetters) continue;
    kept.push_back(text);
    if (!lexigrid::maker::MakeWordList(kept).refusals.empty()) kept.pop_back();
  }
  return lexigrid::maker::MakeWordList(kept).words;
}

// One iteration is one seed (0, 1, 2, ...): count words are drawn from the pool and made
// into a puzzle. "placed" is the share of lists placed whole.
void BM_MakePuzzle(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const auto maxLetters = static_cast<std::size_t>(state.range(1));
  const auto level = static_cast<Level>(state.range(2));
  const std::vector<MakerWord> pool = Pool(4, maxLetters);
  std::uint64_t seed = 0;
  long placed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    lexigrid::maker::Prng draw(seed * 7919 + 17);
    std::vector<std::size_t> order(pool.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    draw.shuffle(order);
    std::vector<MakerWord> words;
    for (std::size_t i = 0; i < count && i < order.size(); ++i) words.push_back(pool[order[i]]);
    state.ResumeTiming();
    const auto outcome = lexigrid::maker::MakePuzzle(words, level, seed);
    benchmark::DoNotOptimize(outcome);
    placed += outcome.ok ? 1 : 0;
    ++seed;
  }
  state.counters["placed"] = static_cast<double>(placed) / static_cast<double>(seed);
  state.counters["pool"] = static_cast<double>(pool.size());
}

// Arguments: words, most letters a word has, level (0 easy, 1 medium, 2 hard).
BENCHMARK(BM_MakePuzzle)
    ->ArgNames({"words", "maxLetters", "level"})
    ->Args({20, 10, 0})
    ->Args({20, 10, 1})
    ->Args({20, 10, 2})
    ->Args({30, 10, 1})
    ->Args({30, 10, 2})
    ->Args({40, 8, 1})
    ->Args({40, 8, 2})
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
