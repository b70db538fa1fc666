// ModalAnswers.h: the answers a test queues for the modal dialogs that the code under test runs.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string_view>

#include "platform/Messages.h"
#include "platform/Window.h"

namespace lexigrid::testsupport {

// What a test does with one modal dialog once it is on screen: look at it, then end it.
using DialogAnswer = std::function<void(platform::Window& dialog)>;

// A queue of answers, taken in order by the dialogs as they are shown. A fixture's modal hook
// logs what it wants and then calls answer().
class ModalAnswers {
 public:
  // unansweredId: the id a dialog with no answer left is ended with.
  explicit ModalAnswers(int unansweredId = platform::kIdCancel) : unansweredId_(unansweredId) {}

  void push(DialogAnswer answer) { answers_.push_back(std::move(answer)); }
  bool empty() const { return answers_.empty(); }
  std::size_t pending() const { return answers_.size(); }

  // Runs the next answer on dialog. With none left the test fails, naming the dialog by what,
  // and the dialog is ended with the unanswered id, since one left open would hang the test.
  void answer(platform::Window& dialog, std::string_view what);

 private:
  std::deque<DialogAnswer> answers_;
  int unansweredId_;
};

}  // namespace lexigrid::testsupport
