#pragma once

#include "platform/win/dialog.h"
#include "platform/win/module.h"

class QWidget;

namespace kraxwin {

// The About box "KRAX_ABOUT" of `resources`, modal to `owner`: answers 1 (OK, Enter), 2 (Esc,
// Close), or -1 when it cannot be created (message 4001 names it). A click on its logo opens
// the Big Logo.
int BLD_KRAXABOUTDLGFUNC(const win::Module& resources, QWidget* owner);
// The Big Logo box "GROS_LOGO", modal to `owner`; the same answers.
int BLD_BIGLOGODLGFUNC(const win::Module& resources, QWidget* owner);

// The About box's procedure: ends the box on commands 1 and 2 unless its fallback takes them.
class BLD_KRAXABOUTDLGPROC : public win::DialogProcedure {
 public:
  explicit BLD_KRAXABOUTDLGPROC(const win::Module& resources) : resources_(resources) {}
  void Command(win::Dialog& dialog, int id, win::Notification code) override;
  bool DrawItem(win::Dialog& dialog, const win::OwnerDrawItem& item) override;

 private:
  const win::Module& resources_;
};

// The Big Logo box's procedure.
class BLD_BIGLOGODLGPROC : public win::DialogProcedure {
 public:
  explicit BLD_BIGLOGODLGPROC(const win::Module& resources) : resources_(resources) {}
  void Command(win::Dialog& dialog, int id, win::Notification code) override;
  bool DrawItem(win::Dialog& dialog, const win::OwnerDrawItem& item) override;

 private:
  const win::Module& resources_;
};

// The fallbacks: a command or a drawing request they handle answers true.
bool BLD_KRAXABOUTDLGDEFAULT(const win::Module& resources, win::Dialog& dialog, int id);
bool BLD_KRAXABOUTDLGDEFAULT(const win::Module& resources, const win::OwnerDrawItem& item);
bool BLD_BIGLOGODLGDEFAULT(win::Dialog& dialog, int id);
bool BLD_BIGLOGODLGDEFAULT(const win::Module& resources, const win::OwnerDrawItem& item);

}  // namespace kraxwin
