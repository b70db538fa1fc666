// BitmapButton.h: a bar button whose face is a picture in a black frame with a bevel.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Bitmap.h"
#include "platform/Messages.h"
#include "platform/Window.h"

namespace lexigrid {

// The face colour behind the picture: the two rows the 85 x 57 button has below its
// 55-row picture, and the whole face when the picture cannot be loaded.
inline constexpr platform::Colour kButtonFace = platform::Rgb(192, 192, 192);

// An owner-drawn push button of the parent window. The title is its accessible name and is
// never drawn. A picture named by its resource is loaded when the face is first drawn, drawn
// for the face's device pixel ratio (and loaded again should that change); a picture given
// is kept as it is.
class BitmapButton {
 public:
  // x, y, width, height: pixels of the parent's client area; width, height > 0.
  // bitmapName: a bitmap resource, matched without regard to case.
  BitmapButton(platform::Window& parent, int id, std::string_view title, int x, int y, int width,
               int height, bool isDefault, std::string_view bitmapName);
  // The same with the picture given (the null bitmap for none).
  BitmapButton(platform::Window& parent, int id, std::string_view title, int x, int y, int width,
               int height, bool isDefault, platform::Bitmap picture);

  // Creates the control on the parent; the parent's window must exist.
  void Create();

  // Draws the face for one owner-draw request of this button: nothing for a focus change
  // alone unless the request carries kStateFocusCues, when a focused face gets a dotted
  // focus rectangle inside its bevel; the pressed look (picture moved 2 pixels right and down, grey
  // bevel) while the button is held down, the raised look otherwise.
  void DrawItem(const platform::DrawItemRequest& request);

  int id() const { return id_; }
  // 1 when the last drawing request asked for the pressed look.
  std::int16_t isPressed() const { return pressed; }

 private:
  platform::Window& parent_;
  int id_;
  std::string title_;
  int x_, y_, width_, height_;
  bool isDefault_;
  std::string bitmapName_;  // the picture's resource; empty when it was given
  double loadedRatio_ = 0;  // the ratio bitmapName_ was last loaded for; 0 before the first
  platform::Bitmap bitmap;  // the whole face: the picture on kButtonFace; a named picture's is
                            // made when first drawn
  std::int16_t pressed = 0;
};

}  // namespace lexigrid
