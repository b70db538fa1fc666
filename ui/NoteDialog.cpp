// NoteDialog.cpp: the NOTE dialog and ShowNote.
#include "ui/NoteDialog.h"

#include "platform/Application.h"
#include "resources/ControlIds.h"
#include "ui/CentreOnScreen.h"

namespace lexigrid {

// Shows one modal note: ShowNoteFrom leaves the message and caption in the game state, and
// setupWindow copies them from there into the text control and the title.
NoteDialog::NoteDialog(platform::Window& parent, const GameState& state)
    : platform::Window(parent.app(), "NOTE", &parent), state_(state) {}

void NoteDialog::setupWindow() {
  CentreOnScreen(*this);
  setItemText(ids::kNoteText, state_.noteText);
  setCaption(state_.noteCaption);
}

std::int16_t ShowNoteFrom(platform::Window& parent, GameState& state, std::string_view message,
                          std::string_view caption, unsigned beepType) {
  parent.app().messageBeep(beepType);
  // Both fields are set before the dialog runs, since setupWindow has no other source for its
  // text.
  state.noteText = message;
  state.noteCaption = caption;
  NoteDialog dialog(parent, state);
  return static_cast<std::int16_t>(parent.app().runModal(dialog));
}

}  // namespace lexigrid
