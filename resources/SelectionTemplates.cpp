// SelectionTemplates.cpp: the two puzzle selection dialogs.
#include <array>

#include "resources/ControlIds.h"
#include "resources/DialogStyles.h"
#include "resources/GameTemplates.h"

namespace lexigrid {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
namespace style = platform::style;

constexpr std::uint32_t kModalStyle = kModalDialogStyle;

// The titles the player picks from, in book order.
constexpr std::uint32_t kTitleListStyle = style::kVisible | style::kBorder | style::kVScroll |
                                          style::kDisableNoScroll | style::kTabStop |
                                          style::kNotify | style::kNoIntegralHeight;
// The file names, row for row beside the titles; never shown.
constexpr std::uint32_t kFileNameListStyle = style::kNotify;
constexpr std::uint32_t kButton = kDialogButtonStyle;

constexpr std::array kSelectControls = {
    ControlTemplate{ControlKind::ListBox, ids::kTitleList, "", 9, 8, 224, 134, kTitleListStyle},
    ControlTemplate{ControlKind::ListBox, ids::kFileNameList, "", 18, 148, 16, 17,
                    kFileNameListStyle},
    ControlTemplate{ControlKind::PushButton, ids::kOk, "Ok", 71, 151, 40, 14, kButton},
    ControlTemplate{ControlKind::PushButton, ids::kCancel, "Cancel", 131, 151, 40, 14, kButton},
};

// As above, with a Delete button between Ok and Cancel; Tab visits them as they stand.
constexpr std::array kSelectRestoreControls = {
    ControlTemplate{ControlKind::ListBox, ids::kTitleList, "", 9, 8, 224, 134, kTitleListStyle},
    ControlTemplate{ControlKind::ListBox, ids::kFileNameList, "", 18, 148, 16, 17,
                    kFileNameListStyle},
    ControlTemplate{ControlKind::PushButton, ids::kOk, "Ok", 51, 148, 40, 14, kButton},
    ControlTemplate{ControlKind::PushButton, ids::kDelete, "Delete", 101, 148, 40, 14, kButton},
    ControlTemplate{ControlKind::PushButton, ids::kCancel, "Cancel", 151, 148, 40, 14, kButton},
};

constexpr std::array kSelectionTemplates = {
    DialogTemplate{"SELECT_PUZZLE", "Select a Puzzle", 46, 32, 242, 173, kModalStyle, "",
                   kSelectControls},
    DialogTemplate{"SELECT_RESTORE_PUZZLE", "Select a Puzzle", 46, 32, 242, 167, kModalStyle, "",
                   kSelectRestoreControls},
};

}  // namespace

std::span<const platform::DialogTemplate> SelectionTemplates() { return kSelectionTemplates; }

}  // namespace lexigrid
