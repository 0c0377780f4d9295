#pragma once

#include "platform/win/dialog_template.h"

namespace kraxwin {

// How the panel's controls follow a window made larger than the template: the directory and
// file lists share the extra width and take half the extra height, the selection line and the
// result list take the whole extra width, the result list the other half of the height; the
// option boxes keep their place beside the right edge, the run buttons along the bottom, the
// rest next to the control it belongs with.
void SetPanelGrowth(win::DialogTemplate& krax_main);

}  // namespace kraxwin
