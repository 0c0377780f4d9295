// Panel tests run real widgets, offscreen unless a display is asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "kraxwin/resources/module.h"
#include "kraxwin/shell/shell_state.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  static const win::Module module = kraxwin::KraxwinModule();
  kraxwin::HINST = &module;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
