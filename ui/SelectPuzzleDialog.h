// SelectPuzzleDialog.h: the dialog in which the player picks a puzzle of the book just read.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/GameState.h"
#include "platform/ListBox.h"
#include "platform/Window.h"

namespace lexigrid {

inline constexpr std::string_view kSelectPuzzleTemplate = "SELECT_PUZZLE";
inline constexpr std::string_view kSelectRestoreTemplate = "SELECT_RESTORE_PUZZLE";

// Lists state.book[0 .. bookCount - 1]: titles in the visible list 202, file names row for
// row in the hidden list 203; both always hold the same rows and the same highlight. The
// highlighted row's names are kept in currentTitle and currentFileName, selectionValid says
// whether they may be loaded. The restore template adds Delete (button 8), which removes
// the highlighted puzzle from the saved book. Ends with 1 (Ok) or 2 (Cancel, Escape).
// Lives for one showing.
class SelectPuzzleDialog : public platform::Window {
 public:
  // templateName: kSelectPuzzleTemplate or kSelectRestoreTemplate.
  SelectPuzzleDialog(platform::Window& parent, GameState& state, std::string_view templateName);

  void setupWindow() override;

  // Highlights row in both lists and copies its names; a row that does not exist leaves
  // nothing highlighted and the names as they were. selectionValid is not changed.
  void SelectEntry(std::int16_t row);
  // A notification of list 202: code 1 (the player moved the highlight) selects that row;
  // any other code does nothing.
  void TitleListNotification(int notifyCode);
  // Button 8: asks, removes the highlighted puzzle from the saved book and from both lists,
  // highlights row 0. Nothing happens for an empty list.
  void Delete();

 private:
  void CopyHighlightedNames();

  GameState& state_;
  std::optional<platform::ListBox> titleList;     // control 202
  std::optional<platform::ListBox> fileNameList;  // control 203
};

}  // namespace lexigrid
