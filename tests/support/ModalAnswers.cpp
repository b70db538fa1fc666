// ModalAnswers.cpp: handing each modal dialog the next answer a test queued.
#include "tests/support/ModalAnswers.h"

#include <gtest/gtest.h>

#include <utility>

namespace lexigrid::testsupport {

void ModalAnswers::answer(platform::Window& dialog, std::string_view what) {
  if (answers_.empty()) {
    ADD_FAILURE() << "no answer left for the dialog " << what;
    dialog.endDialog(unansweredId_);
    return;
  }
  DialogAnswer next = std::move(answers_.front());
  answers_.pop_front();
  next(dialog);
}

}  // namespace lexigrid::testsupport
