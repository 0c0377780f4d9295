#pragma once

#include "kraxwin/shell/application.h"
#include "platform/win/dialog.h"

class QWidget;

namespace kraxwin {

// The About box "KRAX_ABOUT" of the application's resources, modal to `owner`: answers 1 (OK,
// Enter), 2 (Esc, Close), or -1 when it cannot be created (message 4001 names it). A click on its
// logo opens the Big Logo.
int BLD_KRAXABOUTDLGFUNC(Application& application, QWidget* owner);
// The Big Logo box "GROS_LOGO", modal to `owner`; the same answers.
int BLD_BIGLOGODLGFUNC(Application& application, QWidget* owner);

// The About box's procedure: ends the box on commands 1 and 2 unless its fallback takes them.
class BLD_KRAXABOUTDLGPROC : public win::DialogProcedure {
 public:
  explicit BLD_KRAXABOUTDLGPROC(Application& application) : application_(application) {}
  void Command(win::Dialog& dialog, int id, win::Notification code) override;
  bool DrawItem(win::Dialog& dialog, const win::OwnerDrawItem& item) override;

 private:
  Application& application_;
};

// The Big Logo box's procedure.
class BLD_BIGLOGODLGPROC : public win::DialogProcedure {
 public:
  explicit BLD_BIGLOGODLGPROC(Application& application) : application_(application) {}
  void Command(win::Dialog& dialog, int id, win::Notification code) override;
  bool DrawItem(win::Dialog& dialog, const win::OwnerDrawItem& item) override;

 private:
  Application& application_;
};

// The fallbacks: a command or a drawing request they handle answers true.
bool BLD_KRAXABOUTDLGDEFAULT(Application& application, win::Dialog& dialog, int id);
bool BLD_KRAXABOUTDLGDEFAULT(Application& application, const win::OwnerDrawItem& item);
bool BLD_BIGLOGODLGDEFAULT(win::Dialog& dialog, int id);
bool BLD_BIGLOGODLGDEFAULT(Application& application, const win::OwnerDrawItem& item);

}  // namespace kraxwin
