#include "kraxwin/shell/main_window.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <cstdio>

#include "kraxwin/resources/module.h"
#include "kraxwin/shell/client.h"
#include "kraxwin/shell/shell_state.h"

namespace kraxwin {

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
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

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (HCLIENT) HCLIENT->resize(size());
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
    return 0;
  }
  if (!BLDREGISTERCLASS()) return 0;
  std::unique_ptr<MainWindow> window(BLDCREATEWINDOW());
  window->show();
  application.exec();
  window.reset();
  FILESYSTEM.reset();
  return 0;
}

}  // namespace kraxwin
