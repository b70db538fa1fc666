// PreviewMaker.cpp: one worker run at a time, the stale ones stopped and their outcome dropped.
#include "tools/studio/PreviewMaker.h"

#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace lexigrid::studio {

namespace {

maker::MakeOutcome Make(const PreviewRequest& request, std::stop_token stop) {
  return maker::MakePuzzle(MakeRequestOf(request, std::move(stop)));
}

}  // namespace

maker::MakeRequest MakeRequestOf(const PreviewRequest& request, std::stop_token stop) {
  maker::MakeRequest made;
  made.words = request.words;
  made.level = request.level;
  made.seed = request.seed;
  made.pick = request.pick;
  made.blocked = request.blocked;
  made.stop = std::move(stop);
  made.timeLimit = maker::kQuickAnswerTime;
  return made;
}

PreviewMaker::PreviewMaker(Done done) : done_(std::move(done)) {
  QObject::connect(&watcher_, &QFutureWatcher<maker::MakeOutcome>::finished,
                   [this] { finished(); });
}

PreviewMaker::~PreviewMaker() {
  watcher_.disconnect();
  stop_.request_stop();
  watcher_.waitForFinished();
}

void PreviewMaker::request(PreviewRequest request) {
  if (!running_) {
    start(std::move(request));
    return;
  }
  wanted_ = false;
  stop_.request_stop();
  pending_ = std::move(request);
}

void PreviewMaker::cancel() {
  pending_.reset();
  if (running_) {
    wanted_ = false;
    stop_.request_stop();
  }
}

void PreviewMaker::start(PreviewRequest request) {
  running_ = true;
  wanted_ = true;
  stop_ = std::stop_source();
  runningRequest_ = std::move(request);
  watcher_.setFuture(QtConcurrent::run(Make, *runningRequest_, stop_.get_token()));
}

void PreviewMaker::finished() {
  running_ = false;
  if (!wanted_) ++staleRuns_;
  if (pending_) {
    PreviewRequest next = std::move(*pending_);
    pending_.reset();
    start(std::move(next));
    return;
  }
  if (!wanted_) return;
  const PreviewRequest request = std::move(*runningRequest_);
  runningRequest_.reset();
  done_(request, watcher_.result());
}

}  // namespace lexigrid::studio
