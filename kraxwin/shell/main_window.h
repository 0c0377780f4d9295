#pragma once

#include <QWidget>

#include "kraxwin/shell/application.h"
#include "platform/win/module.h"

namespace kraxwin {

// The main window "KRAX Windows": no menu, minimise and maximise boxes; its client area is
// the panel, which grows with the window (never smaller than the panel's template). It draws
// nothing of its own.
class MainWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindow(const Application& application);

 protected:
  // Activating the window puts the focus into the panel.
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  const Application& application_;
};

// Gives the program its class icon "KRAX" from `resources` (shown for the minimised window).
// False when the icon cannot be loaded.
bool BLDREGISTERCLASS(const win::Module& resources);
// Creates the main window and, during its creation, the panel inside it; the application
// holds both.
MainWindow* BLDCREATEWINDOW(Application& application);

// The program: the main window with its panel until the window is closed; answers 0, or 1
// when it cannot start. Ended by SIGTERM, SIGINT or SIGHUP, it ends by that signal.
int WINMAIN(int argc, char** argv);

}  // namespace kraxwin
