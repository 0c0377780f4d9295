/*
 * Starts the program and defines its main window. WINMAIN makes the QApplication, loads the
 * resources, opens the file system from the environment and sets the window icon; it stops with
 * exit code 1 if either step fails. The Application, the window and its panel then live in an
 * inner block for the event loop, and the window is destroyed before what it uses. MainWindow
 * draws nothing itself: it passes focus to the panel and keeps the panel at its own size. A stop
 * signal closes the window, and after clean-up the program raises that signal again.
 */
#include "kraxwin/shell/main_window.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <csignal>
#include <cstdio>

#include "kraxwin/resources/module.h"
#include "kraxwin/shell/client.h"
#include "kraxwin/shell/stop_signals.h"

namespace kraxwin {

namespace {
// A program that could not start tells its caller so.
constexpr int kExitCannotStart = 1;
}  // namespace

// The Customize hint shows only the title bar, system menu and the minimise, maximise and close
// buttons listed here.
MainWindow::MainWindow(const Application& application)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      application_(application) {
  setWindowTitle("KRAX Windows");
  setObjectName("KRAX");
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
}

void MainWindow::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Focus goes to the control that last had it in the panel, or to the panel itself.
  if (QWidget* panel = application_.panel) {
    QWidget* last = panel->focusWidget();
    (last ? last : panel)->setFocus(Qt::OtherFocusReason);
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The panel always fills the window. The minimum size set when the panel is made keeps it at
  // least its template's size.
  if (QWidget* panel = application_.panel) panel->resize(size());
}

bool BLDREGISTERCLASS(const win::Module& resources) {
  const QImage icon = resources.LoadIcon("KRAX");
  if (icon.isNull()) return false;
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
  return true;
}

MainWindow* BLDCREATEWINDOW(Application& application) {
  auto* window = new MainWindow(application);
  application.main_window = window;
  // The window stays at its default size, fixed, when the panel cannot be made.
  window->setFixedSize(400, 300);
  // The result is not needed here; a failure is reported inside the call and leaves
  // application.panel null.
  BLD_MAINWINCONTROLSCLFUNC(application);
  return window;
}

int WINMAIN(int argc, char** argv) {
  // Must exist before any widget or message box.
  QApplication qt(argc, argv);
  QApplication::setApplicationName("kraxwin");
  QApplication::setDesktopFileName("kraxwin");
  // Declared outside the inner block, so the resources outlive the Application that refers to
  // them.
  const win::Module resources = KraxwinModule();
  std::string error;
  std::unique_ptr<dos::FileSystem> file_system = dos::FileSystem::OpenFromEnvironment(error);
  if (!file_system) {
    std::fprintf(stderr, "kraxwin: %s\n", error.c_str());
    QMessageBox::critical(nullptr, "KRAX Windows", QString::fromStdString(error));
    // Returns before an Application is built, so nothing else needs cleaning up.
    return kExitCannotStart;
  }
  if (!BLDREGISTERCLASS(resources)) {
    std::fprintf(stderr, "kraxwin: the icon KRAX cannot be loaded\n");
    return kExitCannotStart;
  }
  {
    Application program(resources, QApplication::applicationFilePath().toStdString(),
                        std::move(file_system));
    // The window, and the panel in it, go before what they use.
    const std::unique_ptr<MainWindow> window(BLDCREATEWINDOW(program));
    // Closing the window ends exec, because the window is the last one open.
    CloseOnStopSignals(window.get());
    window->show();
    qt.exec();
  }
  // Re-raising with the default action makes the process end by that signal, as its parent would
  // see it.
  if (const int signal = StopSignal(); signal != 0) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
  return 0;
}

}  // namespace kraxwin
