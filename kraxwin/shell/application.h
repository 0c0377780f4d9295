#pragma once

#include <memory>
#include <string>

#include "kraxwin/shell/images.h"
#include "platform/dos/file_system.h"
#include "platform/win/dialog.h"
#include "platform/win/module.h"

class QWidget;

namespace kraxwin {

// What lives as long as the program: made by WINMAIN (or a test) and handed to the shell's
// routines that need it. Its windows are destroyed before it.
struct Application {
  Application(const win::Module& program_resources, std::string path,
              std::unique_ptr<dos::FileSystem> drives)
      : resources(program_resources),
        program_path(std::move(path)),
        file_system(std::move(drives)) {}

  const win::Module& resources;  // dialog templates, string table, icons and bitmap
  MissingImages missing_images;  // the images of `resources` being reported missing
  std::string program_path;      // the full path of the running program, taken at start-up
  // The drives and directories as DOS shows them, opened at start-up from KRAX_DRIVES.
  std::unique_ptr<dos::FileSystem> file_system;
  QWidget* main_window = nullptr;  // "KRAX Windows", once it is made
  win::Dialog* panel = nullptr;    // the control panel; null when there is none
  // The panel's dialog procedure, made by the shell with the panel and released with it.
  std::unique_ptr<win::DialogProcedure> panel_procedure;
};

}  // namespace kraxwin
