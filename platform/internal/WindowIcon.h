// WindowIcon.h: a window's icon on the desktop: its drawings read when first asked for, and handed
// to the desktop once the window's first paint is on the screen (platform only).
#pragma once

#include <memory>
#include <string_view>

class QWidget;

namespace platform {

// Reading the drawings and handing them to the desktop costs more than the first paint of the
// main window; the player sees the window first and its icon a moment later. Until the hand-over
// the widget's icon answers for every drawing as the desktop will be told of it.
class WindowIcon {
 public:
  // widget's icon becomes the named icon (LoadWindowIcon), read when first asked for; false,
  // and widget left as it was, when the resources hold no such icon.
  bool set(QWidget& widget, std::string_view name);
  // The widget is about to show for the first time: the desktop is told of no icon yet.
  void hold();
  // A paint has reached the screen: true once while the icon is held, when its hand-over is due.
  bool due();
  // The desktop is told of every drawing of the icon.
  void give(QWidget& widget);

  struct Drawings;  // the name, the drawings once read, and where the hand-over stands

 private:
  std::shared_ptr<Drawings> drawings_;  // shared with the widget's icon; null: none set
};

}  // namespace platform
