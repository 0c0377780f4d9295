#include "kraxwin/shell/images.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QTimer>
#include <set>
#include <string>

#include "kraxwin/resources/messages.h"
#include "kraxwin/resources/resource_ids.h"
#include "platform/win/message_box.h"

namespace kraxwin {
namespace {

// A missing image is reported once the paint under way is over (a message box cannot open
// in the middle of a paint), and only once while its box is up: the box's own repaints of
// the button would otherwise ask again and again.
void ReportMissing(const win::Module& resources, unsigned message, const char* name) {
  static std::set<std::string> reporting;
  if (!reporting.insert(name).second) return;
  QTimer::singleShot(0, [&resources, message, name = std::string(name)] {
    BLDDISPLAYMESSAGE(resources, QApplication::activeWindow(), message, name, win::MB_ICONASTERISK);
    reporting.erase(name);
  });
}

}  // namespace

int BLDDRAWICON(const win::Module& resources, const win::OwnerDrawItem& item,
                const char* icon_name) {
  const QImage icon = resources.LoadIcon(icon_name);
  if (icon.isNull()) {
    ReportMissing(resources, message::kCannotLoadIcon, icon_name);
    return 0;
  }
  QPainter& painter = *item.painter;
  painter.save();
  painter.setClipRect(item.rect);
  painter.drawImage(item.rect.topLeft(), icon);
  painter.restore();
  return 1;
}

bool BLDDRAWBITMAP(const win::Module& resources, const win::OwnerDrawItem& item,
                   const char* bitmap_name, bool stretch) {
  QPainter& painter = *item.painter;
  if (!painter.paintEngine()) return false;
  const QImage bitmap = resources.LoadBitmap(bitmap_name);
  if (bitmap.isNull()) {
    ReportMissing(resources, message::kCannotLoadBitmap, bitmap_name);
    return false;
  }
  const QRect& rect = item.rect;
  if (stretch) {
    painter.drawImage(rect, bitmap);
  } else {
    painter.drawImage(rect.topLeft(), bitmap, QRect(QPoint(0, 0), rect.size()));
  }
  return true;
}

}  // namespace kraxwin
