#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace kraxwin {

// A click meant for "Stop !" that arrives just after the run has ended lands on "Quit" in the
// same place. This tells such a click from one meant for "Quit": for half a second after the
// button has become "Quit" again, a click on it is taken as late.
class LateClickFilter {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::milliseconds kLateFor{500};

  explicit LateClickFilter(Clock now) : now_(std::move(now)) {}

  // The run is over: the button reads "Quit" from now on.
  void ButtonGivenBack() { given_back_ = now_(); }
  // Whether a click on the button now is one meant for "Stop !".
  bool IsLate() const { return given_back_ && now_() - *given_back_ < kLateFor; }

 private:
  Clock now_;
  std::optional<std::chrono::steady_clock::time_point> given_back_;
};

}  // namespace kraxwin
