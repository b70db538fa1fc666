// ScrollBarBands.h: a list box's scroll bar painted a few rows at a time, so that Qt keeps the
// fills of its paint on the calling thread (platform only).
#pragma once

#include <QObject>
#include <QRegion>

class QPainter;
class QScrollBar;
class QWidget;

namespace platform {

// Qt hands a fill of many rows (the groove's shading down a tall scroll bar) to a pool of
// helper threads, which it starts on first use: the first paint of the main window's word
// list would start a thread for one fill of a few hundred rows. When the list paints, the part
// of the bar it covers is drawn through the list's painter as one paint of the bar for each
// band of rows, as when the desktop exposes the bar a piece at a time, so every pixel is the
// one a single paint gives and each fill stays on this thread; the bar's own paint that
// follows in the same pass is then taken here.
class ScrollBarBands : public QObject {
 public:
  // Watches bar's paints; owned by bar.
  static ScrollBarBands* Install(QScrollBar& bar);

  // During list's paint of region (list's pixels), on painter: the bar's part of it in bands.
  void paintFrom(QWidget& list, QPainter& painter, const QRegion& region);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit ScrollBarBands(QScrollBar& bar);
  QScrollBar& bar_;
  QRegion painted_;       // bar's pixels drawn by the list's paint, for the bar's own paint
  bool banding_ = false;  // a band is being painted
};

}  // namespace platform
