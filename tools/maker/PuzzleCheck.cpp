// PuzzleCheck.cpp: reading a puzzle file line by line and naming everything wrong with it.
#include "tools/maker/PuzzleCheck.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "files/FatalFileError.h"
#include "files/FileBounds.h"
#include "files/MakerLine.h"
#include "files/TextLineFile.h"
#include "model/TextToInteger.h"
#include "tools/maker/BlockedReadings.h"
#include "tools/maker/FolderScope.h"
#include "tools/maker/Latin1Text.h"
#include "tools/maker/PuzzleGrid.h"
#include "tools/maker/WordList.h"
#include "tools/maker/WordNesting.h"

namespace lexigrid::maker {

namespace {

// Lines are read longer than the game reads them, so an over-long field can be named.
constexpr std::size_t kReadWidth = 4096;
// Longest word a record may hold, counted in the characters of the line as read. The fault in
// checkRecord spells out 50, so the two must change together.
constexpr std::size_t kTextWidth = 50;
// Longest number field accepted. FieldNumber and checkRecord's number both use it, so the silent
// and the reporting readers agree on which fields are numbers.
constexpr std::size_t kNumberWidth = 4;

struct Record {
  std::string text, start, end, direction;
  bool whole = true;  // all four lines were there
};

// The column comes first here but the row comes first in Placement, so the fields are passed over
// one by one where a Placement is built.
struct Cell {
  int col = 0;
  int row = 0;
};

// Callers pass only numbers already found to be in 1..kCells, since 0 marks a bad field.
Cell CellOf(int number) { return {ColumnOfCellNumber(number), RowOfCellNumber(number)}; }

// Puts into words the rule that StepsAlong tests for each code, so the two must stay in step. The
// default stands for code 4, as the caller has already limited code to 1..4.
const char* RingEndRule(int code) {
  switch (code) {
    case 1:
      return "along a row from its left end";
    case 2:
      return "down-right on a diagonal from its upper left end";
    case 3:
      return "down a column from its upper end";
    default:
      return "down-left on a diagonal from its upper right end";
  }
}

// The number of steps from start to end when they lie on a line of the code's
// orientation with start at the ring's end; 0 when they do not.
int StepsAlong(Cell start, Cell end, int code) {
  // Rows grow downward and columns to the right. For code 4, a start at column 5, row 2 and an end
  // at column 3, row 4 give dc = -2 and dr = 2, so 2 steps. Equal start and end give 0 for every
  // code, so a single cell is no ring.
  const int dc = end.col - start.col;
  const int dr = end.row - start.row;
  switch (code) {
    case 1:
      return dr == 0 && dc > 0 ? dc : 0;
    case 2:
      return dr == dc && dr > 0 ? dr : 0;
    case 3:
      return dc == 0 && dr > 0 ? dr : 0;
    case 4:
      return dr == -dc && dr > 0 ? dr : 0;
    default:
      return 0;
  }
}

// Codes 1..4 pick entries 0..3, so kAllSteps must begin with right, down-right, down and down-left
// in that order. A code of 0 would index far outside the table.
Step StepOf(int code) { return kAllSteps[static_cast<std::size_t>(code - 1)]; }

// The number a record's field holds when it is one the game reads in low..high, else 0.
int FieldNumber(const std::string& field, int low, int high) {
  // Over-long fields are turned away before conversion. Zero is free to mean "no number" because
  // every range asked for starts at 1.
  if (field.size() > kNumberWidth) return 0;
  const int value = TextToInteger(field);
  return value < low || value > high ? 0 : value;
}

// The grid cells of a record's ring, in any order; empty when its fields name no ring.
std::vector<int> RingCells(const Record& record) {
  const int start = FieldNumber(record.start, 1, kCells);
  const int end = FieldNumber(record.end, 1, kCells);
  const int code = FieldNumber(record.direction, 1, 4);
  if (start == 0 || end == 0 || code == 0) return {};
  const Cell first = CellOf(start);
  const int steps = StepsAlong(first, CellOf(end), code);
  if (steps == 0) return {};
  // Steps count the moves between cells, so the line has one cell more: 4 steps cover 5 cells.
  const Placement line{first.row, first.col, StepOf(code), steps + 1};
  std::vector<int> cells;
  for (int i = 0; i < line.length; ++i) cells.push_back(line.cellAt(i));
  return cells;
}

// True when every cell of inner is one of outer's.
bool LiesOn(const std::vector<int>& inner, const std::vector<int>& outer) {
  // An empty inner would count as lying on anything, so checkRecord first makes sure that both
  // rings have cells.
  for (const int cell : inner) {
    if (std::find(outer.begin(), outer.end(), cell) == outer.end()) return false;
  }
  return true;
}

// Checks one file once: run opens it, readAndCheck parses it, and the check methods add their
// findings to report_. Nothing resets report_, so each file needs a Checker of its own.
class Checker {
 public:
  Checker(std::string path, const BlockedWords& blocked, std::string shownAs)
      : path_(std::move(path)),
        name_(shownAs.empty() ? path_ : std::move(shownAs)),
        blocked_(blocked) {}

  CheckReport run() {
    const SplitPath where = SplitFolder(path_);
    std::error_code error;
    // This test uses the whole path and so has to come before FolderScope, after which the file is
    // addressed by its bare name. Passing error makes a failed lookup count as "not a regular
    // file" instead of throwing.
    if (!std::filesystem::is_regular_file(path_, error)) {
      report_.status = kCheckUnreadable;
      report_.problems.push_back(name_ + ": cannot be read (no such file)");
      return report_;
    }
    FolderScope scope(where.folder);
    if (!scope.ok() || !ProbeFile(where.name)) {
      report_.status = kCheckUnreadable;
      report_.problems.push_back(
          name_ + ": the game cannot open it (it must be a readable and writable file)");
      return report_;
    }
    try {
      readAndCheck(where.name);
    } catch (const FatalFileError& failure) {
      report_.status = kCheckUnreadable;
      report_.problems.push_back(name_ + ": cannot be read (" + failure.message() + ")");
    }
    return report_;
  }

 private:
  // Raises the status only from clean, so it does not hide a kCheckUnreadable. The unreadable
  // cases add to the report directly instead of coming through here.
  void problem(const std::string& text) {
    if (report_.status == kCheckClean) report_.status = kCheckProblems;
    report_.problems.push_back(name_ + ": " + text);
  }

  void readAndCheck(const std::string& name) {
    TextLineFile file;
    file.openForReading(name);
    // Tested before any line is read, so an oversized file is not loaded into records.
    if (file.largerThan(kMaxGameFileBytes)) {
      file.close();
      report_.status = kCheckUnreadable;
      report_.problems.push_back(name_ + ": is larger than any puzzle file (" +
                                 std::to_string(kMaxGameFileBytes / 1024) +
                                 " KB); the game calls it corrupted");
      return;
    }
    // A wrong header or maker's line is noted and reading goes on, so one run can name the faults
    // further down as well.
    if (file.readTextLine(kReadWidth) != kPuzzleFileHeader) {
      problem("line 1 is not the header \"" + std::string(kPuzzleFileHeader) + "\"");
    }
    if (file.readTextLine(kReadWidth) != kMakerLine) {
      problem("line 2 is not the maker's line \"" + std::string(kMakerLine) + "\"");
    }
    const std::string letters = file.readTextLine(kReadWidth);
    std::vector<Record> records;
    // Each pass takes four lines. If the file ends after a record's start cell, the test before
    // the end cell clears whole, and the partial record is still kept so that checkRecord can name
    // it.
    while (!file.atEnd()) {
      Record record;
      record.text = file.readTextLine(kReadWidth);
      for (std::string* field : {&record.start, &record.end, &record.direction}) {
        if (file.atEnd()) record.whole = false;
        *field = file.readTextLine(kReadWidth);
      }
      records.push_back(std::move(record));
    }
    file.close();

    // The copy into grid_ relies on checkLetters having confirmed the length. When it fails, the
    // checks that need the grid are skipped, but each record's word, numbers and ring are still
    // checked.
    const bool gridOk = checkLetters(letters);
    if (gridOk) {
      for (std::size_t i = 0; i < grid_.size(); ++i) grid_[i] = letters[i];
    }
    if (records.empty()) problem("holds no word records");
    // Records past the limit are reported here and still checked one by one below.
    if (records.size() > static_cast<std::size_t>(kMaxWords)) {
      problem("holds " + std::to_string(records.size()) +
              " word records; the game reads at most 100");
    }
    // The whole list is passed along with the index because each record is also compared with
    // those before it.
    for (std::size_t i = 0; i < records.size(); ++i) checkRecord(records, i, gridOk);
    if (gridOk) checkBlocked(letters, records);
  }

  // A blocked word the grid shows outside the file's own words; a record whose ring is
  // malformed excuses nothing, and is named above.
  void checkBlocked(const std::string& letters, const std::vector<Record>& records) {
    std::vector<RingRecord> rings;
    // A field that holds no valid number goes in as 0, which is how a malformed ring is marked.
    for (const Record& record : records) {
      rings.push_back({FieldNumber(record.start, 1, kCells), FieldNumber(record.end, 1, kCells),
                       FieldNumber(record.direction, 1, 4)});
    }
    for (const BlockedReading& reading : ShownBlockedReadings(letters, rings, blocked_)) {
      problem("the grid shows the blocked word " + DescribeReading(reading));
    }
  }

  bool checkLetters(const std::string& letters) {
    if (letters.size() != static_cast<std::size_t>(kCells)) {
      problem("line 3 holds " + std::to_string(letters.size()) +
              " characters; the grid needs exactly 225 letters A-Z");
      return false;
    }
    for (std::size_t i = 0; i < letters.size(); ++i) {
      if (letters[i] < 'A' || letters[i] > 'Z') {
        problem("line 3: position " + std::to_string(i + 1) + " is not a letter A-Z");
        return false;
      }
    }
    return true;
  }

  // The checks are mostly independent, so one record can collect several faults. A word with no
  // grid letters skips the comparisons and the search of the grid, but its numbers and ring are
  // still tested.
  void checkRecord(const std::vector<Record>& records, std::size_t index, bool gridOk) {
    const Record& record = records[index];
    const std::string label =
        "record " + std::to_string(index + 1) + " \"" + Utf8FromLatin1(record.text) + "\": ";
    auto fault = [&](const std::string& text) { problem(label + text); };

    if (!record.whole) fault("the file ends before the record's four lines");
    if (record.text.size() > kTextWidth) fault("the word is longer than 50 characters");
    // The word in the form the grid can hold. All comparisons below use this form, not the text of
    // the record, so two differently written words can still count as a repeat.
    const std::string letters = GridLetters(record.text);
    if (letters.empty()) {
      fault("the word cannot be written in the letters A-Z");
    }
    // Against each earlier record: a repeat would let the player find one word twice, and
    // a word inside another must lie on that word's own cells, where the player reads it
    // anyway. The first such record is named. A record whose ring is malformed is left to
    // the faults below.
    const std::vector<int> cells = RingCells(record);
    // Looking only at earlier records compares each pair once and puts the fault on the later of
    // the two.
    for (std::size_t j = 0; j < index && !letters.empty(); ++j) {
      const std::string other = GridLetters(records[j].text);
      if (other.empty()) continue;
      const std::string earlier =
          "record " + std::to_string(j + 1) + " \"" + records[j].text + "\"";
      const std::vector<int> otherCells = RingCells(records[j]);
      // Whether one word lies on the other's cells can be judged only when both rings are well
      // formed. Repeats and reversals are faults whatever the rings say.
      const bool bothRings = !cells.empty() && !otherCells.empty();
      std::string text;
      // Inside this switch, continue moves on to the next earlier record, while break leads to the
      // fault below, which ends the search.
      switch (ClashOf(letters, other)) {
        case Clash::None:
          continue;
        case Clash::Same:
          text = "repeats " + earlier;
          break;
        case Clash::Reversed:
          text = "is " + earlier + " read backward";
          break;
        case Clash::FirstInSecond:
          // With CATTLE as an earlier record, CAT is accepted when its ring covers cells of
          // CATTLE's ring, and is a fault when its ring has a cell outside them.
          if (!bothRings || LiesOn(cells, otherCells)) continue;
          text = "stands inside " + earlier + " (forward or backward) but not on its cells";
          break;
        case Clash::SecondInFirst:
          if (!bothRings || LiesOn(otherCells, cells)) continue;
          text = earlier + " stands inside this word (forward or backward) but not on its cells";
          break;
      }
      fault(text + "; each word must be readable exactly once");
      break;
    }

    // Applies the same limits as FieldNumber but names the fault before returning 0. For example,
    // a start cell of "226" is reported as not a number 1..225.
    auto number = [&](const std::string& field, const char* what, int low, int high) {
      if (field.size() > kNumberWidth) {
        fault(std::string(what) + " \"" + field + "\" is longer than 4 characters");
        return 0;
      }
      const int value = TextToInteger(field);
      if (value < low || value > high) {
        fault(std::string(what) + " \"" + field + "\" is not a number " + std::to_string(low) +
              ".." + std::to_string(high));
        return 0;
      }
      return value;
    };
    // All three fields are read before any is tested, so each bad one gets its own fault.
    const int start = number(record.start, "start cell", 1, kCells);
    const int end = number(record.end, "end cell", 1, kCells);
    const int code = number(record.direction, "direction code", 1, 4);

    bool spellFault = false;  // the record's own line already showed other letters
    // If a number was bad, its fault is already named and there is no ring to judge.
    if (start != 0 && end != 0 && code != 0) {
      const int steps = StepsAlong(CellOf(start), CellOf(end), code);
      if (steps == 0) {
        std::string text = "cells " + record.start + " and " + record.end +
                           " do not make a ring of code " + record.direction + " (" +
                           RingEndRule(code) + ")";
        // Tries the same code with the ends exchanged. A code 1 ring from column 5 to column 1 of
        // a row has dc = -4 and fails, but the other way round gives 4 steps, so the hint is
        // added.
        if (StepsAlong(CellOf(end), CellOf(start), code) != 0)
          text += "; start and end are swapped";
        fault(text);
      } else if (gridOk && !letters.empty()) {
        std::string spelt;
        const Cell first = CellOf(start);
        const Placement line{first.row, first.col, StepOf(code), steps + 1};
        for (int i = 0; i < line.length; ++i)
          spelt += grid_[static_cast<std::size_t>(line.cellAt(i))];
        const std::string backward(spelt.rbegin(), spelt.rend());
        // The start cell is fixed by the ring's orientation, not by the way the word runs. CAT
        // written from right to left spells "TAC" from its start cell and is still correct.
        if (spelt != letters && backward != letters) {
          fault("the letters from cell " + record.start + " to cell " + record.end + " spell \"" +
                spelt + "\", not the word either way");
          spellFault = true;
        }
      }
    }
    if (gridOk && !letters.empty()) {
      // Searches the whole grid whatever the ring says, so a second reading is found even when the
      // record's numbers are bad.
      const int readings = CountReadings(grid_, letters);
      if (readings > 1) {
        fault("the word can be read " + std::to_string(readings) +
              " times in the grid; it must be readable exactly once");
      } else if (readings == 0 && !spellFault) {
        fault("the word cannot be read anywhere in the grid");
      }
    }
  }

  // Must stay declared before name_, whose initializer reads path_ when shownAs is empty; members
  // are initialized in order of declaration.
  std::string path_;
  std::string name_;  // the file as each problem line names it
  // Held by reference, so the caller's list must outlive the Checker. CheckPuzzleFile meets this
  // by using the Checker only within the call.
  const BlockedWords& blocked_;
  CheckReport report_;
  // Holds the file's letters only after checkLetters has passed, so reads of it are guarded by
  // gridOk.
  Grid grid_{};
};

}  // namespace

// Builds a new Checker for each call, so no problems carry over from one file to the next.
CheckReport CheckPuzzleFile(const std::string& path, const BlockedWords& blocked,
                            const std::string& shownAs) {
  return Checker(path, blocked, shownAs).run();
}

}  // namespace lexigrid::maker
