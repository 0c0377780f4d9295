#pragma once

#include "krax/run_state.h"

namespace krax {

// The flag that an option letter flips (R, C, D, V, K, Z, S, X, P, L or 1), or null.
bool* OptionFlag(Options& options, char letter);

}  // namespace krax
