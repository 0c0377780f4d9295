#pragma once

#include <QWidget>

namespace kraxwin {

// The main window "KRAX Windows": no menu, a minimise box but no maximise box, a fixed size
// (its client area is exactly the panel). It draws nothing of its own.
class MainWindow : public QWidget {
  Q_OBJECT
 public:
  MainWindow();

 protected:
  // Activating the window puts the focus into the panel.
  void focusInEvent(QFocusEvent* event) override;
};

// Gives the program its class icon "KRAX" (shown for the minimised window). False when the
// icon cannot be loaded.
bool BLDREGISTERCLASS();
// Creates the main window and, during its creation, the panel inside it; MAINHWND holds it.
MainWindow* BLDCREATEWINDOW();

// The program: the main window with its panel until the window is closed; answers 0, or 1
// when it cannot start. Ended by SIGTERM, SIGINT or SIGHUP, it ends by that signal.
int WINMAIN(int argc, char** argv);

}  // namespace kraxwin
