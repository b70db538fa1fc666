// BlockedReadings.cpp: readings of blocked words, less those inside a puzzle's own words.
#include "tools/maker/BlockedReadings.h"

#include <bitset>

namespace lexigrid::maker {

namespace {

// Finds the blocked words a puzzle shows outside its own words, and words each finding for a user.
// The overloads form a chain: a made puzzle gives up its letter line and ring records, these
// become a grid and placements, and the last overload compares cells. PlacementOfRing is the
// bridge from file records to placements. The names below are indexed like kAllSteps, so both
// orders must change together.
const char* const kDirectionNames[] = {"right", "down-right", "down",    "down-left",
                                       "left",  "up-left",    "up", "up-right"};

}  // namespace

std::optional<Placement> PlacementOfRing(const RingRecord& ring) {
  if (ring.startCell < 1 || ring.startCell > kCells || ring.endCell < 1 ||
      ring.endCell > kCells || ring.direction < 1 || ring.direction > 4) {
    return std::nullopt;
  }
  const int startCol = ColumnOfCellNumber(ring.startCell), startRow = RowOfCellNumber(ring.startCell);
  const int endCol = ColumnOfCellNumber(ring.endCell), endRow = RowOfCellNumber(ring.endCell);
  const Step step = kAllSteps[static_cast<std::size_t>(ring.direction - 1)];
  // Tries each length until the last cell is the end cell. Starting at 2 means a ring whose start
  // and end are the same cell gives nullopt.
  for (int length = 2; length <= kSide; ++length) {
    const Placement p{startRow, startCol, step, length};
    // Once one length leaves the grid, each longer one does too.
    if (!FitsOnGrid(p)) break;
    if (p.row + step.dr * (length - 1) == endRow && p.col + step.dc * (length - 1) == endCol) {
      return p;
    }
  }
  return std::nullopt;
}

std::vector<BlockedReading> ShownBlockedReadings(const Grid& grid,
                                                 const std::vector<Placement>& words,
                                                 const BlockedWords& blocked) {
  std::vector<BlockedReading> shown;
  if (blocked.empty()) return shown;
  std::vector<BlockedReading> found = blocked.readings(grid);
  if (found.empty()) return shown;  // most grids: spare the words' cells
  std::vector<std::bitset<kCells>> cellsOf;
  cellsOf.reserve(words.size());
  for (const Placement& word : words) {
    std::bitset<kCells>& cells = cellsOf.emplace_back();
    for (int i = 0; i < word.length; ++i) cells.set(static_cast<std::size_t>(word.cellAt(i)));
  }
  for (BlockedReading& reading : found) {
    std::bitset<kCells> cells;
    for (int i = 0; i < reading.where.length; ++i)
      cells.set(static_cast<std::size_t>(reading.where.cellAt(i)));
    bool inside = false;
    // A reading is excused only when one single word holds all its cells. Cells 16 to 18 lie
    // inside a word on 15 to 20, but words on 15 to 17 and 18 to 20 each leave some over, so there
    // the reading is shown.
    for (const std::bitset<kCells>& own : cellsOf) inside = inside || (cells & ~own).none();
    if (!inside) shown.push_back(std::move(reading));
  }
  return shown;
}

std::vector<BlockedReading> ShownBlockedReadings(std::string_view letterLine,
                                                 const std::vector<RingRecord>& words,
                                                 const BlockedWords& blocked) {
  Grid grid{};
  grid.fill(kEmpty);
  for (std::size_t i = 0; i < grid.size() && i < letterLine.size(); ++i) {
    // Cells not set here stay kEmpty, and no reading runs across them.
    if (letterLine[i] >= 'A' && letterLine[i] <= 'Z') grid[i] = letterLine[i];
  }
  std::vector<Placement> placements;
  for (const RingRecord& ring : words) {
    if (const std::optional<Placement> p = PlacementOfRing(ring)) placements.push_back(*p);
  }
  return ShownBlockedReadings(grid, placements, blocked);
}

std::vector<BlockedReading> ShownBlockedReadings(const MadePuzzle& puzzle,
                                                 const BlockedWords& blocked) {
  std::vector<RingRecord> rings;
  for (const MadeWord& word : puzzle.words) rings.push_back(word.ring);
  return ShownBlockedReadings(puzzle.letterLine, rings, blocked);
}

std::string DescribeReading(const BlockedReading& reading) {
  const Placement& p = reading.where;
  std::size_t direction = 0;
  for (std::size_t s = 0; s < kAllSteps.size(); ++s) {
    // Finds the step's index, which also picks its name; index 2 gives "down".
    if (kAllSteps[s] == p.step) direction = s;
  }
  return "\"" + reading.word + "\" from cell " + std::to_string(CellNumber(p.cellAt(0))) +
         " (row " + std::to_string(p.row + 1) + ", column " + std::to_string(p.col + 1) +
         ") reading " + kDirectionNames[direction];
}

}  // namespace lexigrid::maker
