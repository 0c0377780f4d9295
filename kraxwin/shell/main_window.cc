#include "kraxwin/shell/main_window.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <csignal>
#include <cstdio>

#include "kraxwin/resources/module.h"
#include "kraxwin/shell/client.h"
#include "kraxwin/shell/shell_state.h"
#include "kraxwin/shell/stop_signals.h"

namespace kraxwin {

namespace {
// A program that could not start tells its caller so.
constexpr int kExitCannotStart = 1;
}  // namespace

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
  setWindowTitle("KRAX Windows");
  setObjectName("KRAX");
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
}

void MainWindow::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (HCLIENT) {
    QWidget* last = HCLIENT->focusWidget();
    (last ? last : HCLIENT)->setFocus(Qt::OtherFocusReason);
  }
}

bool BLDREGISTERCLASS() {
  const QImage icon = HINST->LoadIcon("KRAX");
  if (icon.isNull()) return false;
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
  return true;
}

MainWindow* BLDCREATEWINDOW() {
  auto* window = new MainWindow;
  MAINHWND = window;
  // The window stays at its default size, fixed, when the panel cannot be made.
  window->setFixedSize(400, 300);
  BLD_MAINWINCONTROLSCLFUNC(window);
  return window;
}

int WINMAIN(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("kraxwin");
  QApplication::setDesktopFileName("kraxwin");
  static const win::Module module = KraxwinModule();
  HINST = &module;
  MODULEFILENAME = QApplication::applicationFilePath().toStdString();

  std::string error;
  FILESYSTEM = dos::FileSystem::OpenFromEnvironment(error);
  if (!FILESYSTEM) {
    std::fprintf(stderr, "kraxwin: %s\n", error.c_str());
    QMessageBox::critical(nullptr, "KRAX Windows", QString::fromStdString(error));
    return kExitCannotStart;
  }
  if (!BLDREGISTERCLASS()) {
    std::fprintf(stderr, "kraxwin: the icon KRAX cannot be loaded\n");
    return kExitCannotStart;
  }
  std::unique_ptr<MainWindow> window(BLDCREATEWINDOW());
  CloseOnStopSignals(window.get());
  window->show();
  application.exec();
  window.reset();
  FILESYSTEM.reset();
  if (const int signal = StopSignal(); signal != 0) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
  return 0;
}

}  // namespace kraxwin
