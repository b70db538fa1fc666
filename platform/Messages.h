// Messages.h: the messages a window's handlers are chosen by, and what each one carries.
#pragma once

#include "platform/Geometry.h"

namespace platform {

class DeviceContext;

enum class Msg {
  Paint,        // the pending invalid region was erased to the window colour; draw
  Timer,        // id: the timer id
  Command,      // id: the control id; code: the notification code
  DrawItem,     // drawItem: an owner-drawn control asks its parent to draw it
  MouseMove,    // x, y: client pixels
  LButtonDown,  // x, y
  LButtonUp,    // x, y
  RButtonDown,  // x, y
  KeyDown,      // id: the control with the keyboard focus; code: kKey...; keyState: kKeyCtrl...
  SetFocus,     // id: the control that took the keyboard focus
  KillFocus,    // id: the control that lost it
};

// Control ids and notification codes the platform itself gives meaning to.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kButtonClicked = 0;  // a push button was clicked
inline constexpr int kListSelChange = 1;  // the player moved a list box's selection

// Key codes of Msg::KeyDown (any other key comes as kKeyOther) and its shift-state bits.
inline constexpr int kKeyOther = 0;
inline constexpr int kKeyEnter = 0x0D;
inline constexpr int kKeyEscape = 0x1B;
inline constexpr int kKeySpace = 0x20;
inline constexpr int kKeyEnd = 0x23;
inline constexpr int kKeyHome = 0x24;
inline constexpr int kKeyLeft = 0x25;
inline constexpr int kKeyUp = 0x26;
inline constexpr int kKeyRight = 0x27;
inline constexpr int kKeyDown = 0x28;
inline constexpr int kKeyCtrl = 1;
inline constexpr int kKeyShift = 2;

// An owner-draw request.
inline constexpr int kControlTypeButton = 4;
inline constexpr int kDrawEntire = 1;     // action: draw the whole control
inline constexpr int kDrawSelect = 2;     // action: the selection (held-down) state changed
inline constexpr int kDrawFocus = 4;      // action: the focus changed
inline constexpr int kStateSelected = 1;  // state bit: the button is held down
inline constexpr int kStateFocus = 0x10;  // state bit: the button has the keyboard focus
// State bit: the player has moved the focus with the keyboard in this run, so a button with
// the focus shows its focus rectangle.
inline constexpr int kStateFocusCues = 0x400;

struct DrawItemRequest {
  int controlType = kControlTypeButton;
  int controlId = 0;
  int action = kDrawEntire;
  int state = 0;
  DeviceContext* dc = nullptr;  // draws onto the control's own face
  Rect item;                    // the control's rectangle in dc: (0, 0, width, height)
};

struct Message {
  Msg msg = Msg::Paint;
  int x = 0;
  int y = 0;
  int id = 0;
  int code = 0;
  const DrawItemRequest* drawItem = nullptr;
  int keyState = 0;
};

// Message beep types.
inline constexpr unsigned kBeepDefault = 0;
inline constexpr unsigned kBeepQuestion = 32;

}  // namespace platform
