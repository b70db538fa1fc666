// FatalBox.cpp: the box of the fatal stop.
#include "platform/internal/FatalBox.h"

#include <QMessageBox>
#include <QString>

#include "platform/internal/PlatformText.h"

namespace platform {

void ShowFatalBox(std::string_view text) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), DecodeText(text),
                  QMessageBox::Ok);
  // Nothing else of the program may go on while it shows.
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

}  // namespace platform
