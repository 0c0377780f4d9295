#include "kraxwin/shell/about_box.h"

#include "kraxwin/shell/images.h"
#include "kraxwin/shell/messages.h"
#include "kraxwin/shell/shell_state.h"
#include "platform/win/message_box.h"

namespace kraxwin {
namespace {

constexpr int kSmallLogo = 3999;
constexpr int kBigLogo = 3998;

// Runs a box modally from its template; -1 when the template is missing.
int RunBox(const char* name, QWidget* owner, win::DialogProcedure& procedure) {
  const win::DialogTemplate* box = HINST->FindDialog(name);
  return box ? win::DialogBox(*box, owner, procedure) : -1;
}

// Commands 1 and 2 end a box unless its fallback takes them.
template <typename Fallback>
void EndOnOkOrCancel(win::Dialog& dialog, int id, Fallback fallback) {
  if (fallback(dialog, id)) return;
  if (id == win::IDOK || id == win::IDCANCEL) dialog.EndDialog(id);
}

}  // namespace

int BLD_KRAXABOUTDLGFUNC(QWidget* hWnd) {
  BLD_KRAXABOUTDLGPROC procedure;
  const int result = RunBox("KRAX_ABOUT", hWnd, procedure);
  if (result == -1) AFFICHERMESSAGE(hWnd, 4001, "KRAX_ABOUT", win::MB_ICONHAND);
  return result;
}

int BLD_BIGLOGODLGFUNC(QWidget* hWnd) {
  BLD_BIGLOGODLGPROC procedure;
  const int result = RunBox("GROS_LOGO", hWnd, procedure);
  if (result == -1) BLDDISPLAYMESSAGE(hWnd, 4001, "GROS_LOGO", win::MB_ICONHAND);
  return result;
}

void BLD_KRAXABOUTDLGPROC::Command(win::Dialog& dialog, int id, win::Notification) {
  EndOnOkOrCancel(dialog, id, [](win::Dialog& d, int i) { return BLD_KRAXABOUTDLGDEFAULT(d, i); });
}

bool BLD_KRAXABOUTDLGPROC::DrawItem(win::Dialog& dialog, const win::OwnerDrawItem& item) {
  return BLD_KRAXABOUTDLGDEFAULT(dialog, item);
}

void BLD_BIGLOGODLGPROC::Command(win::Dialog& dialog, int id, win::Notification) {
  EndOnOkOrCancel(dialog, id, [](win::Dialog& d, int i) { return BLD_BIGLOGODLGDEFAULT(d, i); });
}

bool BLD_BIGLOGODLGPROC::DrawItem(win::Dialog& dialog, const win::OwnerDrawItem& item) {
  return BLD_BIGLOGODLGDEFAULT(dialog, item);
}

bool BLD_KRAXABOUTDLGDEFAULT(win::Dialog& dialog, int id) {
  if (id != kSmallLogo) return false;
  BLD_BIGLOGODLGFUNC(&dialog);
  return true;
}

bool BLD_KRAXABOUTDLGDEFAULT(win::Dialog&, const win::OwnerDrawItem& item) {
  if (item.id != kSmallLogo) return false;
  BLDDRAWICON(item, "TOLVA");
  return true;
}

bool BLD_BIGLOGODLGDEFAULT(win::Dialog&, int) {
  return false;
}

bool BLD_BIGLOGODLGDEFAULT(win::Dialog&, const win::OwnerDrawItem& item) {
  if (item.id != kBigLogo) return false;
  BLDDRAWBITMAP(item, "TOLVA", true);
  return true;
}

}  // namespace kraxwin
