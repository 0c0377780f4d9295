#pragma once

#include "krax/krax.h"

namespace krax {

// Back to StartDirectory, or, when it is gone, to the root of its drive; false in that case.
bool RestoreStartDirectory(Krax& krax);

}  // namespace krax
