#pragma once

#include <chrono>
#include <functional>

#include "kraxwin/panel/late_click.h"

namespace kraxwin {

// The panel's readings of the time, each replaceable by a test: a steady clock for how long
// ago a run ended (see LateClickFilter), and the calendar's time, of which the date field
// shows today's date.
struct PanelClock {
  using Calendar = std::function<std::chrono::system_clock::time_point()>;

  LateClickFilter::Clock now = std::chrono::steady_clock::now;
  Calendar today = std::chrono::system_clock::now;
};

}  // namespace kraxwin
