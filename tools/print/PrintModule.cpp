// PrintModule.cpp: the printing module's entry point; runs Qt without a display, for fonts.
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <exception>
#include <string>
#include <type_traits>

#include "tools/print/PdfBook.h"
#include "tools/print/PrintJob.h"

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt's own notices while printing: its debug chatter, and the note that a server has no
// runtime folder (which printing never uses), would only clutter the maker's output.
void FilterQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  if (previousHandler != nullptr) previousHandler(type, context, message);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool lexigrid_print_pdf(
    const lexigrid::print::PrintJob& job, lexigrid::print::PrintReport& report) {
  try {
    previousHandler = qInstallMessageHandler(FilterQtMessages);
    if (QGuiApplication::instance() != nullptr) return lexigrid::print::WritePdfBook(job, report);
    // Text needs a running application for its fonts. Nothing is shown, so the offscreen
    // platform serves with a display or without one.
    char program[] = "lexigrid-maker";
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    char* argv[] = {program, platformOption, offscreen, nullptr};
    int argc = 3;
    QGuiApplication application(argc, argv);
    return lexigrid::print::WritePdfBook(job, report);
  } catch (const std::exception& failure) {
    report.error = failure.what();
    return false;
  }
}

static_assert(std::is_same_v<decltype(&lexigrid_print_pdf), lexigrid::print::PrintEntry>);
