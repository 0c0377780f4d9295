#pragma once

#include "platform/win/dialog.h"

class QWidget;

namespace kraxwin {

// The About box "KRAX_ABOUT", modal to `hWnd`: answers 1 (OK, Enter), 2 (Esc, Close), or -1
// when it cannot be created (message 4001 names it). A click on its logo opens the Big Logo.
int BLD_KRAXABOUTDLGFUNC(QWidget* hWnd);
// The Big Logo box "GROS_LOGO", modal to `hWnd`; the same answers.
int BLD_BIGLOGODLGFUNC(QWidget* hWnd);

// The About box's procedure: ends the box on commands 1 and 2 unless its fallback takes them.
class BLD_KRAXABOUTDLGPROC : public win::DialogProcedure {
 public:
  void Command(win::Dialog& dialog, int id, win::Notification code) override;
  bool DrawItem(win::Dialog& dialog, const win::OwnerDrawItem& item) override;
};

// The Big Logo box's procedure.
class BLD_BIGLOGODLGPROC : public win::DialogProcedure {
 public:
  void Command(win::Dialog& dialog, int id, win::Notification code) override;
  bool DrawItem(win::Dialog& dialog, const win::OwnerDrawItem& item) override;
};

// The fallbacks: a command or a drawing request they handle answers true.
bool BLD_KRAXABOUTDLGDEFAULT(win::Dialog& dialog, int id);
bool BLD_KRAXABOUTDLGDEFAULT(win::Dialog& dialog, const win::OwnerDrawItem& item);
bool BLD_BIGLOGODLGDEFAULT(win::Dialog& dialog, int id);
bool BLD_BIGLOGODLGDEFAULT(win::Dialog& dialog, const win::OwnerDrawItem& item);

}  // namespace kraxwin
