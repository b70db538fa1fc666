// GuardedCall.h: runs a piece of the game inside the platform's one catch of the fatal error.
#pragma once

#include "model/FatalError.h"
#include "platform/Application.h"

namespace platform {

// Every handler, hook and query of the game runs through here, so a FatalError (the file error
// among them) raised anywhere inside ends in the fatal stop and never travels through Qt.
template <class F>
decltype(auto) GuardedCall(Application& app, F&& f) {
  try {
    return f();
  } catch (const lexigrid::FatalError& e) {
    app.fatalStop(e.errorNumber(), e.message());
  }
}

}  // namespace platform
