#pragma once

#include <QPoint>
#include <QSize>
#include <memory>

#include "kraxwin/shell/application.h"
#include "platform/win/dialog.h"

class QWidget;

namespace kraxwin {

// Creates the control panel as the client of the application's main window (the main
// window's creation calls this): the panel, or null after message 4001 with "KRAX_MAIN".
win::Dialog* BLD_MAINWINCONTROLSCLFUNC(Application& application);

// Embeds dialog `template_name` as the main window's client, at its top-left corner, and fits
// the main window around it; replaces an earlier client. Null when there is no main window or
// no such template; then `procedure` is released and the application's panel stays as it was.
win::Dialog* BLDCREATECLIENTCONTROLS(Application& application, const char* template_name,
                                     std::unique_ptr<win::DialogProcedure> procedure);

// Moves and sizes a window (outer size, frame included), pulling it back to end at the
// screen's right or bottom edge when it fits but would cross it.
void BLDMOVEWINDOW(QWidget* window, int x, int y, int width, int height);

// Where a window of `size` placed at `position` stays on a screen of `screen`: a window that
// fits but would cross the right or bottom edge ends exactly at it; one too large keeps its
// position in that direction; a negative position is kept.
QPoint KeptOnScreen(QPoint position, QSize size, QSize screen);

}  // namespace kraxwin
