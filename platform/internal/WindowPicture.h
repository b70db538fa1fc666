// WindowPicture.h: a window's client area as a retained picture: the back buffer in device
// pixels, the region waiting for a paint, and what goes to the screen after each drawing step
// (platform only).
#pragma once

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QRegion>

#include "platform/DeviceContext.h"

class QPainter;

namespace platform {

class ClientArea;
class MessageRouter;
class WindowControls;

class WindowPicture {
 public:
  // client is the window's widget, null while there is none; paints reach the game through
  // messages; controls' owner-drawn faces are drawn afresh with the whole area.
  WindowPicture(MessageRouter& messages, WindowControls& controls,
                const QPointer<ClientArea>& client);

  // A fresh picture the client's size at its device pixel ratio, with nothing pending (made
  // when first drawn on).
  void reset();
  // Nothing is pending any more (the widget goes).
  void clear();

  // A drawing context onto the picture: what it draws reaches the screen after this step.
  DeviceContext context();
  // Adds r (client pixels, clipped to the area) to the region a paint erases and posts one.
  void invalidate(const QRect& r);
  // The whole area and every owner-drawn face.
  void invalidateAll();
  // Erases the pending region to the window colour and dispatches Msg::Paint, now; nothing
  // while the window is hidden.
  void processPaint();
  // The posted paint has arrived.
  void paintRequested();
  // The posted update has arrived: what the last drawing step drew goes to Qt in one update.
  void flushPresented();
  // Draws area (client pixels) of the picture onto the widget; a window moved to a screen of
  // another device pixel ratio gets a picture at that ratio and is painted afresh first.
  void show(QPainter& painter, const QRect& area);

 private:
  void postPaint();
  void present(const QRect& area);
  QRect logicalRect() const;  // the client area in client pixels
  void matchDeviceRatio();
  void ensurePicture();
  void drawingOn(const Rect* overwritten);
  void eraseDeferred();

  MessageRouter& messages_;
  WindowControls& controls_;
  const QPointer<ClientArea>& client_;
  QImage backBuffer_;  // the client area's picture in device pixels, null until first drawn on;
                       // the QImage object never moves
  QRegion pending_;    // invalid, waiting for a paint
  bool paintPosted_ = false;
  QRect presentedArea_;  // drawn since the last update handed to Qt
  bool presentPosted_ = false;
  bool painting_ = false;  // the Msg::Paint handler runs
  QRect deferred_;         // device pixels a paint erases when it first draws; empty: none
};

}  // namespace platform
