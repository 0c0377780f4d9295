#pragma once

#include <QObject>
#include <set>
#include <string>

#include "platform/win/dialog.h"
#include "platform/win/module.h"

namespace kraxwin {

// The images found missing from the resources whose message is waiting or up. A missing image
// is reported once the paint under way is over (a message box cannot open in the middle of a
// paint), and only once while its box is up: the box's own repaints of the button would
// otherwise ask again and again. Reports still waiting when this goes are dropped.
class MissingImages {
 public:
  MissingImages() = default;
  ~MissingImages() = default;
  MissingImages(const MissingImages&) = delete;
  MissingImages& operator=(const MissingImages&) = delete;

  // Reports image `name` of `resources` with `message` unless it is being reported already.
  void Report(const win::Module& resources, unsigned message, const std::string& name);

 private:
  std::set<std::string> reporting_;
  QObject waiting_;  // the context of the reports waiting for the paint to end
};

// Draws icon `icon_name` of `resources` at its natural 32 x 32 size at the top-left corner of
// an owner-drawn button, clipped to it. Non-zero when drawn; a missing icon brings message
// 4003 with its name.
int BLDDRAWICON(const win::Module& resources, MissingImages& missing,
                const win::OwnerDrawItem& item, const char* icon_name);

// Draws bitmap `bitmap_name` of `resources` into an owner-drawn button: scaled to fill the
// button exactly with `stretch`, else unscaled from its top-left pixel and cut to the button.
// True when drawn; a missing bitmap brings message 4004 with its name.
bool BLDDRAWBITMAP(const win::Module& resources, MissingImages& missing,
                   const win::OwnerDrawItem& item, const char* bitmap_name, bool stretch);

}  // namespace kraxwin
