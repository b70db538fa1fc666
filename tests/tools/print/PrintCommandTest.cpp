// PrintCommandTest.cpp: lexigrid-maker print as a user runs it, its PDFs read back by poppler.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/MakerLine.h"
#include "model/BoardGeometry.h"
#include "tests/tools/TestFolder.h"

namespace lexigrid::print {
namespace {

using maker::testing::CrLf;
using maker::testing::TestFolder;

const std::string kPz(kPuzzleFileHeader);
const std::string kBk(kBookFileHeader);
const std::string kMaker(kMakerLine);

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs a shell command line in folder with no display at all, as on a server.
Outcome Shell(const TestFolder& folder, const std::string& line,
              const std::string& environment = "") {
  const std::string command = "cd '" + folder.path("") + "' && env -u DISPLAY -u WAYLAND_DISPLAY " +
                              "-u QT_QPA_PLATFORM " + environment + " " + line +
                              " >.run-out 2>.run-err";
  const int raw = std::system(command.c_str());
  Outcome run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = folder.read(".run-out");
  run.err = folder.read(".run-err");
  return run;
}

Outcome Print(const TestFolder& folder, const std::string& args,
              const std::string& environment = "") {
  return Shell(folder, std::string(LEXIGRID_MAKER) + " print " + args, environment);
}

int PageCount(const TestFolder& folder, const std::string& pdf) {
  const Outcome info = Shell(folder, "pdfinfo " + pdf);
  EXPECT_EQ(info.status, 0) << "pdfinfo (poppler-utils) could not read " << pdf << ": " << info.err;
  const std::size_t at = info.out.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(info.out.c_str() + at + 6);
}

// A grey image of one page, as pdftoppm renders it.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;  // row by row, 0 black to 255 white
  int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

Image Render(const TestFolder& folder, const std::string& pdf, int page) {
  const std::string base = "page" + std::to_string(page);
  const Outcome run = Shell(folder, "pdftoppm -gray -r 50 -singlefile -f " + std::to_string(page) +
                                        " -l " + std::to_string(page) + " " + pdf + " " + base);
  EXPECT_EQ(run.status, 0) << run.err;
  std::istringstream in(folder.read(base + ".pgm"));
  std::string magic;
  int maxValue = 0;
  Image image;
  in >> magic >> image.width >> image.height >> maxValue;
  in.get();
  image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
  in.read(reinterpret_cast<char*>(image.pixels.data()),
          static_cast<std::streamsize>(image.pixels.size()));
  EXPECT_EQ(magic, "P5");
  return image;
}

struct Spot {
  double x = 0;
  double y = 0;
  int pixels = 0;
};

// The patches where two renderings of a page differ, each with its centre; patches closer
// than two pixels are one.
std::vector<Spot> Differences(const Image& a, const Image& b) {
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  std::vector<int> patch(a.pixels.size(), -1);
  std::vector<Spot> spots;
  auto differs = [&](int x, int y) { return std::abs(a.at(x, y) - b.at(x, y)) > 60; };
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (!differs(x, y) || patch[static_cast<std::size_t>(y * a.width + x)] >= 0) continue;
      Spot spot;
      std::vector<std::pair<int, int>> todo = {{x, y}};
      patch[static_cast<std::size_t>(y * a.width + x)] = static_cast<int>(spots.size());
      while (!todo.empty()) {
        const auto [px, py] = todo.back();
        todo.pop_back();
        spot.x += px;
        spot.y += py;
        ++spot.pixels;
        for (int ny = std::max(0, py - 2); ny <= std::min(a.height - 1, py + 2); ++ny) {
          for (int nx = std::max(0, px - 2); nx <= std::min(a.width - 1, px + 2); ++nx) {
            int& mark = patch[static_cast<std::size_t>(ny * a.width + nx)];
            if (mark >= 0 || !differs(nx, ny)) continue;
            mark = static_cast<int>(spots.size());
            todo.push_back({nx, ny});
          }
        }
      }
      spot.x /= spot.pixels;
      spot.y /= spot.pixels;
      spots.push_back(spot);
    }
  }
  return spots;
}

// A letter line with X at the given cells (column, row) and blanks elsewhere.
std::string Letters(const std::vector<std::pair<int, int>>& cells) {
  std::string line(225, ' ');
  for (const auto& [column, row] : cells) line[static_cast<std::size_t>(row * 15 + column)] = 'X';
  return line;
}

std::string PuzzleFile(const std::string& letters,
                       const std::vector<std::vector<std::string>>& words) {
  std::vector<std::string> lines = {kPz, kMaker, letters};
  for (const auto& word : words) lines.insert(lines.end(), word.begin(), word.end());
  return CrLf(lines);
}

std::string N(int column, int row) { return std::to_string(CellNumberAt(column, row)); }

// A letter line of filler with words written in from their first cell (column, row), one
// step (columns, rows) at a time.
struct Written {
  const char* letters;
  int column, row, dc, dr;
};
std::string Grid(char filler, const std::vector<Written>& words) {
  std::string line(225, filler);
  for (const Written& w : words) {
    for (int i = 0; w.letters[i] != '\0'; ++i) {
      line[static_cast<std::size_t>((w.row + w.dr * i) * 15 + w.column + w.dc * i)] = w.letters[i];
    }
  }
  return line;
}

// Two small puzzles in a book, and a third puzzle file on its own: sound puzzles, each word
// on its cells once, so that print has nothing to say about them.
class PrintCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("ZOO.PZ", PuzzleFile(Grid('Z', {{"LION", 0, 0, 1, 0}, {"POLARBEAR", 0, 1, 1, 0}}),
                                      {{"Lion", N(0, 0), N(3, 0), "1"},
                                       {"Polar bear", N(0, 1), N(8, 1), "1"}}));
    folder.write("SEA.PZ",
                 PuzzleFile(Grid('S', {{"EEL", 0, 0, 0, 1}}), {{"Eel", N(0, 0), N(0, 2), "3"}}));
    folder.write("CAFE.PZ", PuzzleFile(Grid('Q', {{"CAFE", 0, 0, 1, 0}}),
                                       {{"Caf\xE9", N(0, 0), N(3, 0), "1"}}));
    folder.write("BOOK.BK", CrLf({kBk, kMaker, "Zoo animals", "ZOO", "Under the sea", "SEA"}));
  }
  TestFolder folder;
};

TEST_F(PrintCommand, OnePagePerPuzzleAndOneAnswerPageEachWithAnswers) {
  // CAFE.PZ, made elsewhere, lists a word the maker could not write in A-Z: it is printed,
  // and named as check names it.
  const struct {
    const char* args;
    int pages;
    int status;
  } kCases[] = {
      {"BOOK.BK -o out.pdf", 2, 0},
      {"BOOK.BK --answers -o out.pdf", 4, 0},
      {"CAFE.PZ BOOK.BK --paper letter -o out.pdf", 3, 1},
      {"--answers CAFE.PZ ZOO.PZ --output=out.pdf --paper=a4", 4, 1},
  };
  for (const auto& c : kCases) {
    const Outcome run = Print(folder, c.args);
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.err;
    EXPECT_EQ(run.err, c.status == 0
                           ? ""
                           : "lexigrid-maker: warning: CAFE.PZ: record 1 \"Caf\xC3\xA9\": the word "
                             "cannot be written in the letters A-Z\n")
        << c.args;
    EXPECT_EQ(PageCount(folder, "out.pdf"), c.pages) << c.args;
  }
}

TEST_F(PrintCommand, PaperIsA4UnlessLetterIsAsked) {
  ASSERT_EQ(Print(folder, "BOOK.BK -o a4.pdf").status, 0);
  ASSERT_EQ(Print(folder, "BOOK.BK --paper letter -o letter.pdf").status, 0);
  EXPECT_NE(Shell(folder, "pdfinfo a4.pdf").out.find("595 x 842 pts (A4)"), std::string::npos);
  EXPECT_NE(Shell(folder, "pdfinfo letter.pdf").out.find("612 x 792 pts (letter)"),
            std::string::npos);
}

TEST_F(PrintCommand, TheTextHoldsEveryTitleAndWordWithLatin1ReadAsTheGameReadsIt) {
  ASSERT_EQ(Print(folder, "BOOK.BK CAFE.PZ --answers -o out.pdf").status, 1);  // as above
  const Outcome text = Shell(folder, "pdftotext out.pdf -");
  ASSERT_EQ(text.status, 0) << text.err;
  for (const char* expected : {"Zoo animals", "Lion", "Polar bear", "Under the sea", "Eel", "CAFE",
                               "Caf\xC3\xA9", "Answer key"}) {
    EXPECT_NE(text.out.find(expected), std::string::npos) << expected << " in\n" << text.out;
  }
}

TEST_F(PrintCommand, AMissingOrCorruptedPuzzleIsNamedAndSkippedAndTheRestStillPrint) {
  folder.write("BROKEN.PZ", "Lexigrid v1.0 Puzzle File\r\n");
  folder.write("MIXED.BK", CrLf({kBk, kMaker, "Zoo animals", "ZOO", "Lost", "LOST", "Broken",
                                 "BROKEN", "Under the sea", "SEA"}));
  const Outcome run = Print(folder, "MIXED.BK -o out.pdf");
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("warning: MIXED.BK entry 2 \"Lost\" (LOST.PZ): not found; skipped"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("warning: MIXED.BK entry 3 \"Broken\" (BROKEN.PZ): corrupted; skipped"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(PageCount(folder, "out.pdf"), 2);
  const Outcome text = Shell(folder, "pdftotext out.pdf -");
  EXPECT_NE(text.out.find("Under the sea"), std::string::npos);
}

TEST_F(PrintCommand, APuzzleShowingABlockedWordIsPrintedAndNamed) {
  // Made before the maker kept blocked words out; the teacher sees which one to leave out.
  std::ifstream in(std::string(LEXIGRID_TEST_FIXTURES) + "/OLDBIRDS.PZ", std::ios::binary);
  std::ostringstream old;
  old << in.rdbuf();
  folder.write("OLDBIRDS.PZ", old.str());
  folder.write("MIXED.BK", CrLf({kBk, kMaker, "Zoo animals", "ZOO", "Birds", "OLDBIRDS"}));
  const Outcome run = Print(folder, "MIXED.BK -o out.pdf");
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("warning: MIXED.BK entry 2 \"Birds\" (OLDBIRDS.PZ): the grid shows the "
                         "blocked word \""),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("from cell 12 (row 12, column 1) reading up"), std::string::npos);
  EXPECT_EQ(run.err.find("ZOO.PZ"), std::string::npos) << run.err;
  EXPECT_EQ(PageCount(folder, "out.pdf"), 2);
}

TEST_F(PrintCommand, AListTooLongForAnyPageIsPrintedAsFarAsItFitsAndNamed) {
  std::vector<std::vector<std::string>> words;
  for (int i = 0; i < 100; ++i) {
    words.push_back({std::string(48, 'A' + i % 26) + std::to_string(10 + i), "1", "31", "3"});
  }
  folder.write("HUGE.PZ", PuzzleFile(std::string(225, 'H'), words));
  const Outcome run = Print(folder, "HUGE.PZ ZOO.PZ --answers -o out.pdf");
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("warning: HUGE.PZ: the word list is too long for its page"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("ZOO.PZ"), std::string::npos) << run.err;
  EXPECT_EQ(PageCount(folder, "out.pdf"), 4);
  const Outcome text = Shell(folder, "pdftotext out.pdf -");
  EXPECT_NE(text.out.find(words.front().front()), std::string::npos);
  EXPECT_EQ(text.out.find(words.back().front()), std::string::npos);
}

TEST_F(PrintCommand, NothingToPrintWritesNothingAndExitsTwo) {
  folder.write("out.pdf", "kept");
  const char* const kArgs[] = {"GONE.BK -o out.pdf", "GONE.PZ -o out.pdf"};
  for (const char* args : kArgs) {
    const Outcome run = Print(folder, args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_NE(run.err.find("nothing to print"), std::string::npos) << args << ": " << run.err;
    EXPECT_EQ(folder.read("out.pdf"), "kept") << args;
  }
  const Outcome unwritable = Print(folder, "BOOK.BK -o no-such-folder/out.pdf");
  EXPECT_EQ(unwritable.status, 2);
  EXPECT_NE(unwritable.err.find("cannot write no-such-folder/out.pdf"), std::string::npos)
      << unwritable.err;
}

TEST_F(PrintCommand, UsageErrorsExitTwoAndTouchNoFile) {
  const char* const kArgs[] = {
      "BOOK.BK",                        // no output
      "-o out.pdf",                     // nothing to print
      "BOOK.BK -o",                     // -o without its file
      "BOOK.BK -o out.pdf --paper a5",  // paper we do not know
      "BOOK.BK -o out.pdf --colour",    // option we do not know
      "words.txt -o out.pdf",           // neither a book nor a puzzle file
      "ZOO.PZ -o BOOK.BK",              // would overwrite the book
      "BOOK.BK -o SEA.pz",              // would overwrite a puzzle
  };
  for (const char* args : kArgs) {
    const Outcome run = Print(folder, args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_NE(run.err.find("--help shows the usage"), std::string::npos) << args << ": " << run.err;
    EXPECT_FALSE(folder.exists("out.pdf")) << args;
  }
  EXPECT_EQ(folder.read("BOOK.BK"),
            CrLf({kBk, kMaker, "Zoo animals", "ZOO", "Under the sea", "SEA"}));
}

// The PDF takes the place of a regular file or a new name only: a FIFO, a folder, a link to
// one or a link that leads nowhere is refused and stays what it was.
TEST_F(PrintCommand, AnOutputThatIsNoFileIsRefusedAndStaysWhatItWas) {
  namespace fs = std::filesystem;
  ASSERT_EQ(::mkfifo(folder.path("pipe.pdf").c_str(), 0644), 0);
  fs::create_directory(folder.path("folder.pdf"));
  fs::create_symlink(folder.path("pipe.pdf"), folder.path("to-pipe.pdf"));
  fs::create_symlink(folder.path("nowhere/out.pdf"), folder.path("dangling.pdf"));
  struct OutputCase {
    const char* name;
    const char* said;
    fs::file_type type;  // what the name still is afterwards (not following links)
  };
  // clang-format off
  const OutputCase kCases[] = {
      {"pipe.pdf", "is a FIFO, not a file", fs::file_type::fifo},
      {"folder.pdf", "is a folder, not a file", fs::file_type::directory},
      {"to-pipe.pdf", "is a FIFO, not a file", fs::file_type::symlink},
      {"dangling.pdf", "is a link that leads nowhere", fs::file_type::symlink},
  };
  // clang-format on
  for (const OutputCase& c : kCases) {
    const Outcome run = Print(folder, std::string("BOOK.BK -o ") + c.name);
    EXPECT_EQ(run.status, 2) << c.name;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(fs::symlink_status(folder.path(c.name)).type(), c.type) << c.name;
  }
  EXPECT_EQ(fs::status(folder.path("pipe.pdf")).type(), fs::file_type::fifo);
  EXPECT_FALSE(fs::exists(folder.path("nowhere")));
}

TEST_F(PrintCommand, ADisplayInTheEnvironmentIsNeverUsed) {
  const Outcome run = Print(folder, "BOOK.BK -o out.pdf", "DISPLAY=:97 QT_QPA_PLATFORM=xcb");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(PageCount(folder, "out.pdf"), 2);
}

TEST_F(PrintCommand, TheMakerItselfDoesNotLinkQt) {
  const Outcome run = Shell(folder, std::string("ldd ") + LEXIGRID_MAKER);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.find("libQt"), std::string::npos) << run.out;
}

// Pages 1 and 2 differ only in four letters, so the spots where they differ are those
// letters; pages 4 and 6 (the answer pages of puzzles 1 and 3) differ only in one ring.
TEST_F(PrintCommand, LettersAndRingsStandInTheirCells) {
  const std::vector<std::pair<int, int>> kCells = {{0, 0}, {14, 0}, {0, 14}, {9, 2}};
  const std::vector<std::string> ring = {"Axe", N(9, 2), N(11, 2), "1"};
  const std::vector<std::string> noRing = {"Axe", N(9, 2), N(11, 2), "9"};
  folder.write("SOME.PZ", PuzzleFile(Letters(kCells), {ring}));
  folder.write("NONE.PZ", PuzzleFile(Letters({}), {ring}));
  folder.write("BARE.PZ", PuzzleFile(Letters(kCells), {noRing}));
  folder.write("GRID.BK", CrLf({kBk, kMaker, "Grid", "SOME", "Grid", "NONE", "Grid", "BARE"}));
  // Drawings, not puzzles (blank cells, a word its cells do not spell): printed all the same,
  // each named in a warning.
  const Outcome run = Print(folder, "GRID.BK --answers -o out.pdf");
  ASSERT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("GRID.BK entry 3 \"Grid\" (BARE.PZ): record 1 \"Axe\""), std::string::npos)
      << run.err;

  for (const int page : {1, 4}) {
    const std::vector<Spot> letters =
        Differences(Render(folder, "out.pdf", page), Render(folder, "out.pdf", page + 1));
    ASSERT_EQ(letters.size(), kCells.size()) << "page " << page;
    // The corners by where they lie, and (9, 2) the one left over.
    auto most = [&](auto score) {
      return *std::max_element(letters.begin(), letters.end(),
                               [&](const Spot& a, const Spot& b) { return score(a) < score(b); });
    };
    const Spot origin = most([](const Spot& s) { return -s.x - s.y; });
    const Spot topRight = most([](const Spot& s) { return s.x - s.y; });
    const Spot bottomLeft = most([](const Spot& s) { return s.y - s.x; });
    const Spot inner = most([&](const Spot& s) {
      return std::min({std::abs(s.x - origin.x) + std::abs(s.y - origin.y),
                       std::abs(s.x - topRight.x) + std::abs(s.y - topRight.y),
                       std::abs(s.x - bottomLeft.x) + std::abs(s.y - bottomLeft.y)});
    });
    const double across = (topRight.x - origin.x) / 14;
    const double down = (bottomLeft.y - origin.y) / 14;
    EXPECT_NEAR(across, down, 0.05 * across) << "square cells, page " << page;
    EXPECT_GT(across, 13) << "cells of at least 7 mm, page " << page;
    EXPECT_NEAR(topRight.y, origin.y, 0.2 * down) << page;
    EXPECT_NEAR(bottomLeft.x, origin.x, 0.2 * across) << page;
    EXPECT_NEAR(inner.x, origin.x + 9 * across, 0.2 * across) << page;
    EXPECT_NEAR(inner.y, origin.y + 2 * down, 0.2 * down) << page;

    if (page != 4) continue;
    const Image withRing = Render(folder, "out.pdf", 4);
    const Image without = Render(folder, "out.pdf", 6);
    int left = withRing.width, right = -1, top = withRing.height, bottom = -1;
    for (int y = 0; y < withRing.height; ++y) {
      for (int x = 0; x < withRing.width; ++x) {
        if (std::abs(withRing.at(x, y) - without.at(x, y)) <= 40) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    ASSERT_GE(right, 0) << "no ring on the answer page";
    // Around columns 9 to 11 of row 2: from the left edge of the first cell to the right
    // edge of the last, and within the row.
    const double centreX = origin.x + 10 * across, centreY = origin.y + 2 * down;
    EXPECT_NEAR(left, centreX - 1.5 * across, 0.25 * across);
    EXPECT_NEAR(right, centreX + 1.5 * across, 0.25 * across);
    EXPECT_GT(top, centreY - 0.5 * down);
    EXPECT_LT(bottom, centreY + 0.5 * down);
    EXPECT_LT(top, centreY - 0.2 * down);
    EXPECT_GT(bottom, centreY + 0.2 * down);
  }
}

}  // namespace
}  // namespace lexigrid::print
