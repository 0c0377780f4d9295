#pragma once

#include "kraxwin/shell/application.h"

class QWidget;

namespace kraxwin {

// Shows krax_enw.hlp, from the data directory of an installed program (share/krax) or else
// from the program's own directory, in the desktop's text viewer.
// A missing file brings message 20015 and answers true; a viewer that cannot be started
// brings message 4000 with "NotePad.exe" and answers false.
bool BLD_HELPEXEFUNC(const Application& application, QWidget* owner);

}  // namespace kraxwin
