#pragma once

#include <QPoint>
#include <QSize>
#include <memory>

#include "platform/win/dialog.h"

class QWidget;

namespace kraxwin {

// Creates the control panel as the main window's client (the main window's creation calls
// this): the panel, or null after message 4001 with "KRAX_MAIN".
win::Dialog* BLD_MAINWINCONTROLSCLFUNC(QWidget* hWnd);

// Embeds dialog `pTemplateName` as the main window's client, at its top-left corner, and
// fits the main window around it; replaces an earlier client. Null when there is no main
// window or no such template; then `lpNew` is released and HCLIENT stays as it was.
win::Dialog* BLDCREATECLIENTCONTROLS(const char* pTemplateName,
                                     std::unique_ptr<win::DialogProcedure> lpNew);

// Moves and sizes a window (outer size, frame included), pulling it back to end at the
// screen's right or bottom edge when it fits but would cross it.
void BLDMOVEWINDOW(QWidget* hWnd, int x, int y, int nWidth, int nHeight);

// Where a window of `size` placed at `position` stays on a screen of `screen`: a window that
// fits but would cross the right or bottom edge ends exactly at it; one too large keeps its
// position in that direction; a negative position is kept.
QPoint KeptOnScreen(QPoint position, QSize size, QSize screen);

}  // namespace kraxwin
