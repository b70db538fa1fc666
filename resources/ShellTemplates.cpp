// ShellTemplates.cpp: the main window's template and the notes and information dialogs.
#include <array>

#include "files/MakerLine.h"
#include "resources/ControlIds.h"
#include "resources/DialogStyles.h"
#include "resources/GameTemplates.h"

namespace lexigrid {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
namespace style = platform::style;

// The main window: a modeless, fixed-size window with a system menu and a minimise box.
constexpr std::uint32_t kMainWindowStyle = style::kPopup | style::kCaption | style::kSysMenu |
                                           style::kMinimizeBox | style::kModalFrame |
                                           style::kAbsAlign;
// The four modal dialogs below take the style shared with the selection dialogs, so a change to
// kModalDialogStyle alters all six at once. The main window keeps its own style above.
constexpr std::uint32_t kModalStyle = kModalDialogStyle;

// Without kVisible the four list boxes keep their rows out of the player's sight, and without
// kTabStop they stay out of the Tab order. Their places are no layout to copy: the letter store
// runs from y 211 to 244, across the bottom of the board frame at 216 and past the window's height
// of 229.
constexpr std::uint32_t kHiddenStore = style::kNoIntegralHeight;  // not visible
// In the four modal dialogs only controls with this style are tab stops, since the text, frame and
// icon styles there leave out kTabStop.
constexpr std::uint32_t kButton = kDialogButtonStyle;
// The text is centred within the control's own width, so a line filled in later, such as the title
// in COMPLETE, stays in the middle whatever its length. The control itself has to be placed
// symmetrically in its dialog for that to look right.
constexpr std::uint32_t kCentredText = style::kVisible | style::kTextCentre | style::kGroup;
// For text that stands beside or under an icon, where the lines must share a left edge.
constexpr std::uint32_t kLeftText = style::kVisible | style::kTextLeft | style::kGroup;
// A frame is a control of its own and holds nothing: what seems to lie inside it is placed there
// by coordinates alone. The title line at 93, 35, sized 210 by 8, fits the frame at 88, 34, sized
// 217 by 10, so moving one means moving the other.
constexpr std::uint32_t kBlackFrame = style::kVisible | style::kFrameBlack;

// The word list, the four hidden stores, the title line, the clock and the frames. The six
// bar buttons are not here: the window creates them itself.
constexpr std::array kButtonBarControls = {
    ControlTemplate{ControlKind::ListBox, ids::kWordList, "", 12, 48, 69, 171,
                    style::kVisible | style::kBorder | style::kVScroll | style::kGroup |
                        style::kTabStop | style::kDisableNoScroll | style::kNotify},
    ControlTemplate{ControlKind::ListBox, ids::kLetterStore, "", 167, 211, 16, 33, kHiddenStore},
    ControlTemplate{ControlKind::ListBox, ids::kStartStore, "", 117, 212, 16, 33, kHiddenStore},
    ControlTemplate{ControlKind::ListBox, ids::kEndStore, "", 90, 210, 16, 33, kHiddenStore},
    ControlTemplate{ControlKind::ListBox, ids::kDirectionStore, "", 142, 212, 16, 33, kHiddenStore},
    ControlTemplate{ControlKind::Text, ids::kPuzzleTitle, "", 93, 35, 210, 8,
                    style::kVisible | style::kTextCentre | style::kGroup},
    ControlTemplate{ControlKind::Frame, -1, "", 88, 34, 217, 10, kBlackFrame},
    ControlTemplate{ControlKind::Text, -1, "", 12, 34, 70, 10,
                    style::kVisible | style::kTextCentre | style::kBorder},
    ControlTemplate{ControlKind::Frame, ids::kBoardFrame, "", 88, 47, 217, 169, kBlackFrame},
    ControlTemplate{ControlKind::Text, -1, "Words", 18, 35, 56, 8,
                    style::kVisible | style::kTextCentre | style::kGroup},
    ControlTemplate{ControlKind::Text, -1, "Timer", 270, 4, 35, 9,
                    style::kVisible | style::kTextCentre | style::kBorder | style::kGroup},
    ControlTemplate{ControlKind::Text, ids::kClock, "00:00", 272, 18, 31, 9,
                    style::kVisible | style::kTextCentre | style::kGroup},
    ControlTemplate{ControlKind::Frame, -1, "", 270, 14, 35, 16, kBlackFrame},
};

// The message line starts empty and is addressed by kNoteText. The places are worked out from the
// dialog's width of 211: the text leaves 19 on either side of its 173, and the two buttons with
// the gap of 20 between them take 100, from 55 to 155. Ok stands before Cancel, so Tab reaches it
// first.
constexpr std::array kNoteControls = {
    ControlTemplate{ControlKind::Text, ids::kNoteText, "", 19, 16, 173, 8, kCentredText},
    ControlTemplate{ControlKind::PushButton, ids::kOk, "Ok", 55, 40, 40, 14, kButton},
    ControlTemplate{ControlKind::PushButton, ids::kCancel, "Cancel", 115, 40, 40, 14, kButton},
};

// The title and time lines start empty and have ids so they can be filled in; the frame and the
// greeting never change and share -1. kCompleteTitle has the same value as kNoteText, 500, so an
// id means something only together with its dialog. The Ok button is centred: (226 - 40) / 2 = 93.
constexpr std::array kCompleteControls = {
    ControlTemplate{ControlKind::Frame, -1, "", 6, 4, 213, 39,
                    style::kVisible | style::kFrameWhite | style::kBorder},
    ControlTemplate{ControlKind::Text, -1, "We hope you enjoyed playing Lexigrid!", 10, 6, 205, 8,
                    kCentredText},
    ControlTemplate{ControlKind::Text, ids::kCompleteTitle, "", 10, 22, 205, 8, kCentredText},
    ControlTemplate{ControlKind::Text, ids::kCompleteTime, "", 10, 30, 205, 8, kCentredText},
    ControlTemplate{ControlKind::PushButton, ids::kOk, "Ok", 93, 55, 40, 14, kButton},
};

// The maker's line stands last, under the icon inside the black frame, so the
// other controls keep their places in the tab order.
constexpr std::array kCopyrightControls = {
    ControlTemplate{ControlKind::Icon, -1, "LOGO", 21, 18, 16, 16, style::kVisible},
    ControlTemplate{ControlKind::Frame, -1, "", 11, 8, 145, 38, kBlackFrame},
    ControlTemplate{ControlKind::Text, -1, "Lexigrid v1.0", 45, 18, 55, 8, kLeftText},
    ControlTemplate{ControlKind::PushButton, ids::kOk, "Ok", 64, 58, 40, 14, kButton},
    ControlTemplate{ControlKind::Text, -1, kMakerLine, 16, 36, 136, 8, kLeftText},
};

// Eleven body lines in four paragraphs (the gaps in y are the blank lines between them),
// then the small box with the logo, the name and the maker's line.
constexpr int kBodyX = 8;
// Each line runs from x 8 to 224, just inside the black frame, which spans 5 to 226.
constexpr int kBodyWidth = 216;
// This is also the step between lines of one paragraph: a line at y 19 ends at 27, where the next
// begins. A larger height would make neighbouring lines overlap.
constexpr int kBodyHeight = 8;
// Builds one centred line of the body, for which only the words and the height on the page differ.
// All of them carry the id 1, so a single line cannot be picked out by its id. The view does not
// own its characters; pass a string literal, which lasts as long as the table.
constexpr ControlTemplate BodyLine(std::string_view text, int y) {
  return ControlTemplate{ControlKind::Text, 1,           text,        kBodyX, y,
                         kBodyWidth,        kBodyHeight, kCentredText};
}

// Two framed boxes share the dialog. The upper frame covers y 12 to 137 and holds the body lines,
// which go down by 8 within a paragraph and by 16 to start a new one, as from 27 to 43; the last
// ends at 131. The lower frame covers 147 to 173, with the Ok button to its right. A further body
// line needs the frame, the lower box and the dialog's height of 180 looked at together.
constexpr std::array kMoreFunControls = {
    ControlTemplate{ControlKind::Icon, -1, "LOGO", 10, 152, 16, 16, style::kVisible},
    ControlTemplate{ControlKind::Text, ids::kMoreFunName, "Lexigrid v1.0", 36, 151, 110, 10,
                    kLeftText},
    ControlTemplate{ControlKind::Frame, -1, "", 5, 147, 170, 26, kBlackFrame},
    BodyLine("Would you like more puzzles to solve?", 19),
    BodyLine("Make your own in Lexigrid Puzzle Studio!", 27),
    BodyLine("The studio comes with Lexigrid. Give it a title", 43),
    BodyLine("and a list of your own words, and it hides them", 51),
    BodyLine("in a fresh grid of letters, prints it, and adds", 59),
    BodyLine("the new puzzle to your book for you to play.", 67),
    BodyLine("Puzzle books are easy to share, too:", 83),
    BodyLine("swap books with friends and family, and", 91),
    BodyLine("challenge each other to beat your best", 99),
    BodyLine("times on the puzzles you have made.", 107),
    BodyLine("Send us your ideas and comments!", 123),
    ControlTemplate{ControlKind::PushButton, ids::kOk, "Ok", 184, 154, 40, 14, kButton},
    ControlTemplate{ControlKind::Frame, -1, "", 5, 12, 221, 125, kBlackFrame},
    ControlTemplate{ControlKind::Text, -1, kMakerLine, 36, 161, 136, 8, kLeftText},
};

// Each entry ties a name, caption, place and size to one of the control tables above, which must
// therefore be defined first. The array takes its length from the list, so a new dialog needs only
// its entry here. The main window leaves its x to the platform, while the modal dialogs give both
// coordinates.
constexpr std::array kShellTemplates = {
    DialogTemplate{"LG_BUTTON_BAR", "Lexigrid v1.0 - Book # 1", platform::kUseDefaultPosition, -4,
                   316, 229, kMainWindowStyle, "LG_BUTTON_BAR", kButtonBarControls},
    DialogTemplate{"NOTE", "", 46, 32, 211, 67, kModalStyle, "", kNoteControls},
    DialogTemplate{"COMPLETE", "CONGRATULATIONS!", 46, 12, 226, 82, kModalStyle, "",
                   kCompleteControls},
    DialogTemplate{"COPYRIGHT", "Lexigrid v1.0", 76, 51, 168, 83, kModalStyle, "",
                   kCopyrightControls},
    DialogTemplate{"MORE_FUN", "More FUN puzzles!", 54, 17, 231, 180, kModalStyle, "",
                   kMoreFunControls},
};

}  // namespace

// The span refers to a table with static storage, so it stays valid for the whole run and the
// caller has nothing to free.
std::span<const platform::DialogTemplate> ShellTemplates() { return kShellTemplates; }

}  // namespace lexigrid
