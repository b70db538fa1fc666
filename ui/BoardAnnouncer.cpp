// BoardAnnouncer.cpp: the main window's announcements to the screen reader.
#include "ui/BoardAnnouncer.h"

namespace lexigrid {

void BoardAnnouncer::WordStarted(int, int) {}
void BoardAnnouncer::WordFound(std::string_view, int) {}
void BoardAnnouncer::NothingMatched() {}
void BoardAnnouncer::WordDropped() {}
void BoardAnnouncer::PuzzleComplete() {}

}  // namespace lexigrid
