// WordNesting.cpp: finding a word inside another and planning where nested words lie.
#include "tools/maker/WordNesting.h"

namespace lexigrid::maker {

namespace {

// Compares the letters of puzzle words and works out which word lies on another's cells, and
// where. PlanNests classifies ordered pairs with ClashOf, reduces a word's holders to the
// outermost one and takes from ReadingsWithin the one offset and direction it accepts.
// NestedPlacement turns such a reading into grid cells once the outer word has a placement. No
// state is kept between calls, and a plan that fails partway can still hold nests, so problem has
// to be checked first.
std::string Reversed(std::string_view text) { return std::string(text.rbegin(), text.rend()); }

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

}  // namespace

Clash ClashOf(std::string_view first, std::string_view second) {
  const std::string firstReversed = Reversed(first);
  const std::string secondReversed = Reversed(second);
  // Equality comes before the reversed test, so a palindrome given twice is Same. Past both tests,
  // a word found inside the other is strictly shorter.
  if (first == second) return Clash::Same;
  if (first == secondReversed) return Clash::Reversed;
  if (second.find(first) != std::string_view::npos ||
      second.find(firstReversed) != std::string_view::npos) {
    return Clash::FirstInSecond;
  }
  if (first.find(second) != std::string_view::npos ||
      first.find(secondReversed) != std::string_view::npos) {
    return Clash::SecondInFirst;
  }
  return Clash::None;
}

std::vector<Reading> ReadingsWithin(std::string_view inner, std::string_view outer) {
  std::vector<Reading> readings;
  if (inner.empty() || inner.size() > outer.size()) return readings;
  const std::string backward = Reversed(inner);
  // Advancing one letter at a time counts overlapping readings: ANA in BANANA is found at offsets
  // 1 and 3.
  for (std::size_t at = 0; at + inner.size() <= outer.size(); ++at) {
    const std::string_view here = outer.substr(at, inner.size());
    if (here == inner) {
      readings.push_back({static_cast<int>(at), false});
    } else if (here == backward) {
      readings.push_back({static_cast<int>(at), true});
    }
  }
  return readings;
}

NestPlan PlanNests(const std::vector<MakerWord>& words, bool backwardAllowed) {
  const std::size_t count = words.size();
  NestPlan plan;
  plan.nests.resize(count);
  // inside[i][j]: word i stands inside word j.
  std::vector<std::vector<bool>> inside(count, std::vector<bool>(count, false));
  std::vector<bool> held(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = 0; j < count; ++j) {
      if (i == j) continue;
      const Clash clash = ClashOf(words[i].letters, words[j].letters);
      // A word twice, or with its reverse, would read twice in any grid.
      if (j < i && clash == Clash::Same) {
        plan.problem = Quoted(words[i].shown) + " repeats " + Quoted(words[j].shown);
        return plan;
      }
      if (j < i && clash == Clash::Reversed) {
        plan.problem = Quoted(words[i].shown) + " is " + Quoted(words[j].shown) + " read backward";
        return plan;
      }
      // SecondInFirst needs no branch, because the same pair comes up again with i and j swapped.
      if (clash == Clash::FirstInSecond) {
        inside[i][j] = true;
        held[i] = true;
      }
    }
  }
  for (std::size_t i = 0; i < count && plan.problem.empty(); ++i) {
    if (!held[i]) continue;
    // Whatever holds a word is itself held by, or is, one of the outermost words holding it.
    std::vector<std::size_t> outermost;
    for (std::size_t j = 0; j < count; ++j) {
      // With CAT, CATS and SCATS, CATS is itself held, so only SCATS remains for CAT.
      if (inside[i][j] && !held[j]) outermost.push_back(j);
    }
    const std::string& shown = words[i].shown;
    if (outermost.size() > 1) {
      plan.problem = Quoted(shown) + " stands inside both " + Quoted(words[outermost[0]].shown) +
                     " and " + Quoted(words[outermost[1]].shown) +
                     ", so it would read twice; leave one of the three out";
      break;
    }
    // Never empty here: a holder is strictly longer than what it holds, and being inside carries
    // over from holder to holder, so the longest holder of a word is held by none.
    const std::size_t outer = outermost.front();
    const std::vector<Reading> readings = ReadingsWithin(words[i].letters, words[outer].letters);
    // Zero is possible too: ClashOf finds an empty word inside any other, while ReadingsWithin
    // gives it no reading.
    if (readings.size() != 1) {
      plan.problem = Quoted(shown) + " reads " + std::to_string(readings.size()) +
                     " times inside " + Quoted(words[outer].shown) +
                     "; no grid can show it exactly once";
      break;
    }
    if (readings.front().reversed && !backwardAllowed) {
      plan.problem = Quoted(shown) + " reads backward inside " + Quoted(words[outer].shown) +
                     ", and easy and medium puzzles read forward only (try --level hard)";
      break;
    }
    plan.nests[i] = Nest{outer, readings.front()};
  }
  return plan;
}

Placement NestedPlacement(const Placement& outer, const Reading& reading, int length) {
  if (!reading.reversed) {
    return {outer.row + outer.step.dr * reading.offset, outer.col + outer.step.dc * reading.offset,
            outer.step, length};
  }
  // A reversed word starts at the far end of its stretch. With offset 3, length 3 and an outer
  // word running right from column 1, last is 5, so it starts at column 6 and runs left to column
  // 4.
  const int last = reading.offset + length - 1;
  return {outer.row + outer.step.dr * last, outer.col + outer.step.dc * last,
          Step{-outer.step.dr, -outer.step.dc}, length};
}

}  // namespace lexigrid::maker
