// StudioPrint.cpp: the Print dialog, and the print library's pages on a printer, a preview or a PDF.
#include "tools/studio/StudioPrint.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "tools/print/BookPages.h"
#include "tools/print/PdfBook.h"
#include "tools/studio/UserFiles.h"

namespace lexigrid::studio {

namespace {

print::PrintJob JobFor(const std::string& title, const PreviewRequest& request,
                       const maker::MadePuzzle& shown, const PrintChoice& choice) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  print::PrintJob job = PrintJobOf(title, ClassSetGrids(request, shown, choice.grids), choice);
  QApplication::restoreOverrideCursor();
  return job;
}

void PaintOn(QPrinter& printer, const print::PrintJob& job) {
  QPainter painter;
  if (!painter.begin(&printer)) return;
  print::PrintReport report;
  print::PaintBookPages(painter, printer, job, report);
  painter.end();
}

}  // namespace

std::string SavePuzzlePdf(const std::string& path, const std::string& title,
                          const PreviewRequest& request, const maker::MadePuzzle& shown,
                          const PrintChoice& choice) {
  print::PrintJob job = JobFor(title, request, shown, choice);
  job.outputPath = path;
  print::PrintReport report;
  if (!print::WritePdfBook(job, report)) return report.error;
  return {};
}

void RunPrintDialog(QWidget* parent, const std::string& title, const PreviewRequest& request,
                    const maker::MadePuzzle& shown, PrintChoice& choice) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Print"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  auto* paper = new QComboBox;
  paper->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
  paper->setCurrentIndex(choice.paper == print::Paper::Letter ? 1 : 0);
  paper->setAccessibleName(QStringLiteral("Paper"));
  form->addRow(QStringLiteral("Pape&r:"), paper);
  auto* answers = new QCheckBox(QStringLiteral("&Answer keys"));
  answers->setChecked(choice.answers);
  answers->setToolTip(QStringLiteral("An answer page for each grid, every word ringed, after the puzzles"));
  form->addRow(QString(), answers);
  auto* large = new QCheckBox(QStringLiteral("&Large print"));
  large->setChecked(choice.largePrint);
  large->setToolTip(QStringLiteral("Bigger letters and word list, one puzzle a page"));
  form->addRow(QString(), large);
  auto* grids = new QSpinBox;
  grids->setRange(1, kMostGrids);
  grids->setValue(choice.grids);
  grids->setAccessibleName(QStringLiteral("Different grids"));
  grids->setToolTip(QStringLiteral(
      "A class set: this many different grids of the same words, each with its own key"));
  form->addRow(QStringLiteral("&Different grids:"), grids);
  layout->addLayout(form);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  QPushButton* preview = buttons->addButton(QStringLiteral("Pre&view…"), QDialogButtonBox::ActionRole);
  QPushButton* printer = buttons->addButton(QStringLiteral("&Print…"), QDialogButtonBox::ActionRole);
  QPushButton* pdf = buttons->addButton(QStringLiteral("Save as PD&F…"), QDialogButtonBox::ActionRole);
  layout->addWidget(buttons);
  preview->setDefault(true);

  auto chosen = [&] {
    choice.paper = paper->currentIndex() == 1 ? print::Paper::Letter : print::Paper::A4;
    choice.answers = answers->isChecked();
    choice.largePrint = large->isChecked();
    choice.grids = grids->value();
    return choice;
  };
  auto printerFor = [&](QPrinter& device) {
    device.setPageLayout(print::PageLayoutFor(chosen().paper));
    device.setDocName(QString::fromLatin1(title.c_str()));
  };
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(preview, &QPushButton::clicked, &dialog, [&] {
    QPrinter device(QPrinter::HighResolution);
    printerFor(device);
    const print::PrintJob job = JobFor(title, request, shown, chosen());
    QPrintPreviewDialog previewDialog(&device, &dialog);
    previewDialog.setWindowTitle(QStringLiteral("Print preview"));
    QObject::connect(&previewDialog, &QPrintPreviewDialog::paintRequested, &previewDialog,
                     [&](QPrinter* target) { PaintOn(*target, job); });
    previewDialog.exec();
  });
  QObject::connect(printer, &QPushButton::clicked, &dialog, [&] {
    QPrinter device(QPrinter::HighResolution);
    printerFor(device);
    QPrintDialog printDialog(&device, &dialog);
    if (printDialog.exec() != QDialog::Accepted) return;
    PaintOn(device, JobFor(title, request, shown, chosen()));
  });
  QObject::connect(pdf, &QPushButton::clicked, &dialog, [&] {
    QString path = QFileDialog::getSaveFileName(&dialog, QStringLiteral("Save as PDF"),
                                                PdfPathFor(UserFilesFolder(), title),
                                                QStringLiteral("PDF documents (*.pdf)"));
    if (path.isEmpty()) return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    const std::string error = SavePuzzlePdf(path.toStdString(), title, request, shown, chosen());
    if (!error.empty()) {
      QMessageBox::warning(&dialog, QStringLiteral("Not saved"), QString::fromStdString(error));
      return;
    }
    dialog.accept();
  });
  dialog.exec();
}

}  // namespace lexigrid::studio
