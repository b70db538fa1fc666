// FileKindTest.cpp: telling the game's file kinds apart by extension, whatever its case.
#include "tools/maker/FileKind.h"

#include <gtest/gtest.h>

namespace lexigrid::maker {
namespace {

struct KindCase {
  const char* path;
  FileKind kind;
};

const KindCase kKinds[] = {
    // The four kinds, in any letter case, in any folder.
    {"ANIMALS.PZ", FileKind::Puzzle},
    {"animals.pz", FileKind::Puzzle},
    {"books/LEXIGRID.Bk", FileKind::Book},
    {"LEXIGRID.SBK", FileKind::SavedBook},
    {"ANIMALS.spz", FileKind::Progress},
    // Only the last extension counts, and a folder's dot is no extension.
    {"ANIMALS.PZ.pdf", FileKind::Unknown},
    {"ANIMALS.PDF.PZ", FileKind::Puzzle},
    {"old.BK/ANIMALS", FileKind::Unknown},
    // A name that is only a dot and the letters has no extension.
    {".PZ", FileKind::Unknown},
    {"PZ", FileKind::Unknown},
    {"", FileKind::Unknown},
    // Near misses.
    {"ANIMALS.PZZ", FileKind::Unknown},
    {"ANIMALS.SP", FileKind::Unknown},
};

TEST(FileKindOf, ByTheLastExtensionInAnyCase) {
  for (const KindCase& c : kKinds) EXPECT_EQ(c.kind, FileKindOf(c.path)) << '"' << c.path << '"';
}

}  // namespace
}  // namespace lexigrid::maker
