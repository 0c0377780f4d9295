#include "kraxwin/shell/client.h"

#include <QObject>
#include <QScreen>
#include <QWidget>

#include "kraxwin/panel/control_panel.h"
#include "kraxwin/resources/messages.h"
#include "kraxwin/resources/resource_ids.h"
#include "kraxwin/shell/about_box.h"
#include "kraxwin/shell/help.h"
#include "platform/win/message_box.h"

namespace kraxwin {
namespace {

// The header styles a dialog loses as a client (popup, minimised, maximised, caption and
// frames, system menu) and the ones it takes (child, clipping its siblings).
constexpr std::uint32_t kNotAsClient = 0xA1CC0080;
constexpr std::uint32_t kAsClient = win::style::kChild | win::style::kClipSiblings;

// The About box and the help text, as the panel's buttons open them.
ShellCommands CommandsFor(Application& application) {
  return {.about = [&application](QWidget* owner) { BLD_KRAXABOUTDLGFUNC(application, owner); },
          .help = [&application](QWidget* owner) { BLD_HELPEXEFUNC(application, owner); }};
}

}  // namespace

win::Dialog* BLD_MAINWINCONTROLSCLFUNC(Application& application) {
  win::Dialog* panel = BLDCREATECLIENTCONTROLS(
      application, "KRAX_MAIN",
      MakeControlPanelProcedure(application.resources, *application.file_system,
                                CommandsFor(application)));
  if (!panel) {
    AFFICHERMESSAGE(application.resources, application.main_window, message::kCannotCreateDialog,
                    "KRAX_MAIN", win::MB_ICONHAND);
  }
  return panel;
}

win::Dialog* BLDCREATECLIENTCONTROLS(Application& application, const char* template_name,
                                     std::unique_ptr<win::DialogProcedure> procedure) {
  QWidget* main_window = application.main_window;
  if (!main_window) return nullptr;
  if (main_window->isMaximized()) main_window->showNormal();
  const win::DialogTemplate* found = application.resources.FindDialog(template_name);
  if (!found) return nullptr;
  delete application.panel;
  // The module's template is left as it is; the client is made from a copy.
  win::DialogTemplate client = *found;
  client.style = (client.style & ~kNotAsClient) | kAsClient;
  client.x = client.y = 0;
  win::Dialog* dialog = win::CreateDialogIndirect(client, main_window, *procedure);

  const QSize frame = main_window->frameGeometry().size() - main_window->size();
  // The window may be made larger than the panel, never smaller; the panel follows it.
  main_window->setMinimumSize(dialog->size());
  main_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  main_window->resize(dialog->size());
  const QPoint at = main_window->frameGeometry().topLeft();
  BLDMOVEWINDOW(main_window, at.x(), at.y(), dialog->width() + frame.width(),
                dialog->height() + frame.height());
  dialog->show();

  application.panel = dialog;
  application.panel_procedure = std::move(procedure);
  // The procedure goes with its panel, once the panel has finished with it.
  QObject::connect(dialog, &QObject::destroyed, [&application, dialog] {
    if (application.panel == dialog) {
      application.panel = nullptr;
      application.panel_procedure.reset();
    }
  });
  return dialog;
}

void BLDMOVEWINDOW(QWidget* window, int x, int y, int width, int height) {
  const QScreen* screen = window->screen();
  const QSize screen_size = screen ? screen->geometry().size() : QSize(width, height);
  window->move(KeptOnScreen({x, y}, {width, height}, screen_size));
}

QPoint KeptOnScreen(QPoint position, QSize size, QSize screen) {
  auto keep = [](int at, int length, int room) {
    return length <= room && at + length > room ? room - length : at;
  };
  return {keep(position.x(), size.width(), screen.width()),
          keep(position.y(), size.height(), screen.height())};
}

}  // namespace kraxwin
