// BookPages.h: every page of a print job, painted in order on any paged device (PDF or printer).
#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include "tools/print/PrintJob.h"

namespace lexigrid::print {

// The paper in portrait with the margins every page keeps.
QPageLayout PageLayoutFor(Paper paper);

// Paints every puzzle page of job, then its answer pages when job.answers, onto device,
// which painter is already painting on; each page fills the device's paintable area.
// Records in report.cutLists each puzzle whose list ran past its page, in puzzle order.
void PaintBookPages(QPainter& painter, QPagedPaintDevice& device, const PrintJob& job,
                    PrintReport& report);

}  // namespace lexigrid::print
