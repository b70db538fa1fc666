// ClassSet.cpp: more grids of the same words from further seeds, and their pages titled by number.
#include "tools/studio/ClassSet.h"

#include "tools/studio/MadePages.h"

namespace lexigrid::studio {

namespace {

// Far apart, so that a set's seeds never meet the seeds Shuffle steps through.
constexpr std::uint64_t kSeedStride = 7919;
constexpr int kTriesPerGrid = 4;

}  // namespace

std::vector<maker::MadePuzzle> ClassSetGrids(const PreviewRequest& request,
                                             const maker::MadePuzzle& shown, int grids) {
  std::vector<maker::MadePuzzle> set{shown};
  std::uint64_t seed = request.seed;
  for (int k = 1; k < grids; ++k) {
    for (int attempt = 0; attempt < kTriesPerGrid; ++attempt) {
      seed += kSeedStride;
      PreviewRequest next = request;
      next.seed = seed;
      const maker::MakeOutcome made = maker::MakePuzzle(MakeRequestOf(next));
      if (made.ok) {
        set.push_back(made.puzzle);
        break;
      }
    }
  }
  return set;
}

print::PrintJob PrintJobOf(const std::string& title, const std::vector<maker::MadePuzzle>& grids,
                           const PrintChoice& choice) {
  print::PrintJob job;
  job.answers = choice.answers;
  job.largePrint = choice.largePrint;
  job.paper = choice.paper;
  for (std::size_t i = 0; i < grids.size(); ++i) {
    std::string named = title;
    if (grids.size() > 1) {
      named += " - grid " + std::to_string(i + 1) + " of " + std::to_string(grids.size());
    }
    job.puzzles.push_back(PrintPuzzleOf(named, grids[i]));
  }
  return job;
}

}  // namespace lexigrid::studio
