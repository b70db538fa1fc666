// PreviewMaker.h: the maker run on a worker thread for the live preview; a newer edit wins.
#pragma once

#include <QFutureWatcher>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include "tools/maker/PuzzleMaker.h"

namespace lexigrid::studio {

// What one preview is made from.
struct PreviewRequest {
  std::vector<maker::MakerWord> words;  // a list ReadDraftWords accepted
  maker::Level level = maker::Level::Medium;
  std::uint64_t seed = 1;
  std::optional<std::size_t> pick;
  // The words no filler letters may spell; null blocks nothing.
  std::shared_ptr<const maker::BlockedWords> blocked;
  friend bool operator==(const PreviewRequest&, const PreviewRequest&) = default;
};

// The maker's request for preview, stopped through stop.
maker::MakeRequest MakeRequestOf(const PreviewRequest& preview, std::stop_token stop = {});

// Runs one making at a time on Qt's thread pool. A request made while another runs asks the
// running one to stop and is started as soon as it ends; only the newest request's outcome
// is handed to done, on the thread that owns this object, and a stale one never is.
class PreviewMaker {
 public:
  using Done = std::function<void(const PreviewRequest&, const maker::MakeOutcome&)>;
  explicit PreviewMaker(Done done);
  // Waits for a run still going, having asked it to stop.
  ~PreviewMaker();
  PreviewMaker(const PreviewMaker&) = delete;
  PreviewMaker& operator=(const PreviewMaker&) = delete;

  void request(PreviewRequest request);
  // Drops a request not yet started and asks the running one to stop; done is not called.
  void cancel();
  // True from a request until its outcome has been handed over or cancelled.
  bool busy() const { return running_ || pending_.has_value(); }
  // How many runs ended stale, their outcome thrown away.
  int staleRuns() const { return staleRuns_; }

 private:
  void start(PreviewRequest request);
  void finished();

  Done done_;
  QFutureWatcher<maker::MakeOutcome> watcher_;
  std::optional<PreviewRequest> runningRequest_;
  std::optional<PreviewRequest> pending_;
  std::stop_source stop_;
  bool running_ = false;
  bool wanted_ = true;  // the running one's outcome is still wanted
  int staleRuns_ = 0;
};

}  // namespace lexigrid::studio
