#include "kraxwin/resources/module.h"

#include <QtGlobal>

#include "kraxwin/resources/dialogs.h"
#include "kraxwin/resources/string_table.h"

// The images live in a resource file of this static library, which must be registered by
// hand; the macro cannot stand inside a namespace.
static void RegisterImages() {
  Q_INIT_RESOURCE(images);
}

namespace kraxwin {

win::Module KraxwinModule() {
  RegisterImages();
  win::Module module;
  module.AddDialog(KraxMainTemplate());
  module.AddDialog(KraxAboutTemplate());
  module.AddDialog(GrosLogoTemplate());
  for (const StringEntry& entry : kStringTable)
    module.AddString(entry.id, entry.text);
  module.AddIcon("KRAX", ":/kraxwin/KRAX.ico");
  module.AddIcon("TOLVA", ":/kraxwin/TOLVA.ico");
  module.AddBitmap("TOLVA", ":/kraxwin/TOLVA.bmp");
  return module;
}

}  // namespace kraxwin
