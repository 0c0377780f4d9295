#pragma once

#include "kraxwin/shell/application.h"

class QWidget;

namespace kraxwin {

// Shows krax_enw.hlp, from the program's own directory, with the program $KRAX_NOTEPAD
// names, or in the program's own help window when it names none. A missing file brings
// message 20015 and answers true; a program that cannot be started brings message 4000
// naming that program and answers false.
bool BLD_HELPEXEFUNC(const Application& application, QWidget* owner);

}  // namespace kraxwin
