#include "kraxwin/shell/client.h"

#include <QObject>
#include <QScreen>
#include <QWidget>

#include "kraxwin/panel/control_panel.h"
#include "kraxwin/shell/messages.h"
#include "kraxwin/shell/shell_state.h"
#include "platform/win/message_box.h"

namespace kraxwin {
namespace {

// The header styles a dialog loses as a client (popup, minimised, maximised, caption and
// frames, system menu) and the ones it takes (child, clipping its siblings).
constexpr std::uint32_t kNotAsClient = 0xA1CC0080;
constexpr std::uint32_t kAsClient = win::style::kChild | win::style::kClipSiblings;

}  // namespace

win::Dialog* BLD_MAINWINCONTROLSCLFUNC(QWidget* hWnd) {
  win::Dialog* panel = BLDCREATECLIENTCONTROLS("KRAX_MAIN", MakeControlPanelProcedure());
  if (!panel) AFFICHERMESSAGE(hWnd, 4001, "KRAX_MAIN", win::MB_ICONHAND);
  return panel;
}

win::Dialog* BLDCREATECLIENTCONTROLS(const char* pTemplateName,
                                     std::unique_ptr<win::DialogProcedure> lpNew) {
  if (!MAINHWND) return nullptr;
  if (MAINHWND->isMaximized()) MAINHWND->showNormal();
  const win::DialogTemplate* found = HINST->FindDialog(pTemplateName);
  if (!found) return nullptr;
  delete HCLIENT;
  // The module's template is left as it is; the client is made from a copy.
  win::DialogTemplate client = *found;
  client.style = (client.style & ~kNotAsClient) | kAsClient;
  client.x = client.y = 0;
  win::Dialog* dialog = win::CreateDialogIndirect(client, MAINHWND, *lpNew);

  const QSize frame = MAINHWND->frameGeometry().size() - MAINHWND->size();
  MAINHWND->setFixedSize(dialog->size());
  const QPoint at = MAINHWND->frameGeometry().topLeft();
  BLDMOVEWINDOW(MAINHWND, at.x(), at.y(), dialog->width() + frame.width(),
                dialog->height() + frame.height());
  dialog->show();

  HCLIENT = dialog;
  LPCLIENT = std::move(lpNew);
  // The procedure goes with its panel, once the panel has finished with it.
  QObject::connect(dialog, &QObject::destroyed, [dialog] {
    if (HCLIENT == dialog) {
      HCLIENT = nullptr;
      LPCLIENT.reset();
    }
  });
  return dialog;
}

void BLDMOVEWINDOW(QWidget* hWnd, int x, int y, int nWidth, int nHeight) {
  const QScreen* screen = hWnd->screen();
  const QSize screen_size = screen ? screen->geometry().size() : QSize(nWidth, nHeight);
  hWnd->move(KeptOnScreen({x, y}, {nWidth, nHeight}, screen_size));
}

QPoint KeptOnScreen(QPoint position, QSize size, QSize screen) {
  auto keep = [](int at, int length, int room) {
    return length <= room && at + length > room ? room - length : at;
  };
  return {keep(position.x(), size.width(), screen.width()),
          keep(position.y(), size.height(), screen.height())};
}

}  // namespace kraxwin
