// DialogTemplate.h: windows and dialogs described as data, in dialog units.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

enum class ControlKind {
  ListBox,     // unsorted list of texts
  Text,        // static text: kTextCentre or kTextLeft
  Frame,       // static frame: kFrameBlack or kFrameWhite
  Icon,        // static icon: text names the icon resource
  PushButton,  // text is the caption
  CellGrid,    // made by Window::createCellGrid, never by a template
};

// Style bits, shared by windows and controls.
namespace style {
inline constexpr std::uint32_t kVisible = 1u << 0;
inline constexpr std::uint32_t kBorder = 1u << 1;
inline constexpr std::uint32_t kVScroll = 1u << 2;
inline constexpr std::uint32_t kGroup = 1u << 3;
inline constexpr std::uint32_t kTabStop = 1u << 4;
// List boxes.
inline constexpr std::uint32_t kNotify = 1u << 5;
inline constexpr std::uint32_t kDisableNoScroll = 1u << 6;
inline constexpr std::uint32_t kNoIntegralHeight = 1u << 7;
// Static texts and frames.
inline constexpr std::uint32_t kTextCentre = 1u << 8;
inline constexpr std::uint32_t kTextLeft = 1u << 9;
inline constexpr std::uint32_t kFrameBlack = 1u << 10;
inline constexpr std::uint32_t kFrameWhite = 1u << 11;
// Push buttons.
inline constexpr std::uint32_t kDefaultButton = 1u << 12;
// Windows.
inline constexpr std::uint32_t kPopup = 1u << 16;
inline constexpr std::uint32_t kCaption = 1u << 17;
inline constexpr std::uint32_t kSysMenu = 1u << 18;
inline constexpr std::uint32_t kMinimizeBox = 1u << 19;
inline constexpr std::uint32_t kModalFrame = 1u << 20;
inline constexpr std::uint32_t kAbsAlign = 1u << 21;
inline constexpr std::uint32_t kSystemModal = 1u << 22;
}  // namespace style

inline constexpr int kUseDefaultPosition = -32768;

struct ControlTemplate {
  ControlKind kind;
  int id;  // -1 for a control the program never addresses
  std::string_view text;
  int x, y, cx, cy;     // dialog units
  std::uint32_t style;  // a control without style::kVisible exists but is not shown
};

struct DialogTemplate {
  std::string_view name;  // matched without regard to case
  std::string_view caption;
  int x, y, cx, cy;  // dialog units
  std::uint32_t style;
  std::string_view className;                 // empty for the platform's dialog class
  std::span<const ControlTemplate> controls;  // template order, which is also tab order
};

}  // namespace platform
