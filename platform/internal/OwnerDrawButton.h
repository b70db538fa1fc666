// OwnerDrawButton.h: a push button whose face is a picture drawn only by its parent's handler.
#pragma once

#include <QAbstractButton>
#include <QImage>

#include <functional>

namespace platform {

// The face is the button's own picture; the button never draws on it. Whenever the look
// must change it asks its owner (drawRequest, with the action) to draw the face, then shows
// it: the first paint and any paint after markStale() ask kDrawEntire, pressing and
// releasing kDrawSelect, gaining and losing the focus kDrawFocus. Pressing and releasing
// are wired up by the owner through the pressed and released signals.
class OwnerDrawButton : public QAbstractButton {
 public:
  OwnerDrawButton(QWidget* parent, int width, int height,
                  std::function<void(OwnerDrawButton&, int action)> drawRequest);

  QImage& face() { return face_; }
  const QImage& face() const { return face_; }
  bool painting() const { return painting_; }
  bool stale() const { return stale_; }
  // The face must be drawn whole before it is shown again (the button was uncovered).
  void markStale();
  // Draws the face whole now if it is stale.
  void refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QImage face_;
  bool stale_ = true;
  bool painting_ = false;
  std::function<void(OwnerDrawButton&, int)> drawRequest_;
};

}  // namespace platform
