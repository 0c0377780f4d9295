/*
 * Runs two modal boxes, the About box and the Big Logo, from the dialog templates in the
 * application's resources. Each box's procedure sends commands and owner-draw requests to a
 * fallback function first. Commands the fallback leaves alone end the box on OK or Cancel. A click
 * on the About box's small logo opens the Big Logo on top of it, with the About box as owner. A
 * missing template shows the cannot-create message and answers -1.
 */
#include "kraxwin/shell/about_box.h"

#include "kraxwin/resources/messages.h"
#include "kraxwin/resources/resource_ids.h"
#include "kraxwin/shell/images.h"
#include "platform/win/message_box.h"

namespace kraxwin {
namespace {

// Runs a box modally from its template; -1 when the template is missing.
int RunBox(const win::Module& resources, const char* name, QWidget* owner,
           win::DialogProcedure& procedure) {
  // Null when the resources hold no template by that name.
  const win::DialogTemplate* box = resources.FindDialog(name);
  // -1 marks a box that was never shown, apart from the ids that end a shown one.
  return box ? win::DialogBox(*box, owner, procedure) : -1;
}

// Commands 1 and 2 end a box unless its fallback takes them.
template <typename Fallback>
void EndOnOkOrCancel(win::Dialog& dialog, int id, Fallback fallback) {
  // The fallback is asked first, so it can take any id, even 1 or 2, before the box would end.
  if (fallback(dialog, id)) return;
  // Any other id leaves the box open.
  if (id == win::IDOK || id == win::IDCANCEL) dialog.EndDialog(id);
}

}  // namespace

int BLD_KRAXABOUTDLGFUNC(Application& application, QWidget* owner) {
  // The procedure lives on this stack frame; that is enough, because the box runs modally inside
  // RunBox and is done with the procedure before this returns.
  BLD_KRAXABOUTDLGPROC procedure(application);
  const int result = RunBox(application.resources, "KRAX_ABOUT", owner, procedure);
  if (result == -1)
    AFFICHERMESSAGE(application.resources, owner, message::kCannotCreateDialog, "KRAX_ABOUT",
                    win::MB_ICONHAND);
  return result;
}

int BLD_BIGLOGODLGFUNC(Application& application, QWidget* owner) {
  BLD_BIGLOGODLGPROC procedure(application);
  const int result = RunBox(application.resources, "GROS_LOGO", owner, procedure);
  if (result == -1)
    BLDDISPLAYMESSAGE(application.resources, owner, message::kCannotCreateDialog, "GROS_LOGO",
                      win::MB_ICONHAND);
  return result;
}

void BLD_KRAXABOUTDLGPROC::Command(win::Dialog& dialog, int id, win::Notification) {
  // Captures this so that the fallback can reach application_ and open the Big Logo.
  EndOnOkOrCancel(dialog, id, [this](win::Dialog& box, int command) {
    return BLD_KRAXABOUTDLGDEFAULT(application_, box, command);
  });
}

bool BLD_KRAXABOUTDLGPROC::DrawItem(win::Dialog&, const win::OwnerDrawItem& item) {
  return BLD_KRAXABOUTDLGDEFAULT(application_, item);
}

void BLD_BIGLOGODLGPROC::Command(win::Dialog& dialog, int id, win::Notification) {
  // The Big Logo's fallback takes no command, so only OK and Cancel do anything.
  EndOnOkOrCancel(dialog, id, [](win::Dialog& box, int command) {
    return BLD_BIGLOGODLGDEFAULT(box, command);
  });
}

bool BLD_BIGLOGODLGPROC::DrawItem(win::Dialog&, const win::OwnerDrawItem& item) {
  return BLD_BIGLOGODLGDEFAULT(application_, item);
}

// A click on the small logo opens the Big Logo, owned by this box, and waits for it to close. The
// answer true stops EndOnOkOrCancel from ending the About box.
bool BLD_KRAXABOUTDLGDEFAULT(Application& application, win::Dialog& dialog, int id) {
  if (id != id::kSmallLogo) return false;
  BLD_BIGLOGODLGFUNC(application, &dialog);
  return true;
}

// Answers true for the small logo even when its icon is missing, because BLDDRAWICON's result is
// not checked; the missing icon is reported there instead.
bool BLD_KRAXABOUTDLGDEFAULT(Application& application, const win::OwnerDrawItem& item) {
  if (item.id != id::kSmallLogo) return false;
  BLDDRAWICON(application.resources, application.missing_images, item, "TOLVA");
  return true;
}

// Takes no command, so every command falls through to EndOnOkOrCancel.
bool BLD_BIGLOGODLGDEFAULT(win::Dialog&, int) {
  return false;
}

// Fills the big logo button with bitmap "TOLVA", stretched to the button's rectangle.
bool BLD_BIGLOGODLGDEFAULT(Application& application, const win::OwnerDrawItem& item) {
  if (item.id != id::kBigLogo) return false;
  BLDDRAWBITMAP(application.resources, application.missing_images, item, "TOLVA", true);
  return true;
}

}  // namespace kraxwin
