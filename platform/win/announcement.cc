/*
 * Speaks text to screen readers through a hidden 1x1 child widget that is reused for each parent.
 * The child's accessible interface has the notification role, and its accessible name carries the
 * text.
 */
#include "platform/win/announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace win {
namespace {

constexpr const char* kObjectName = "announcement";

class Announcement : public QWidget {
 public:
  explicit Announcement(QWidget* parent) : QWidget(parent) {
    setObjectName(kObjectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    lower();
  }
};

QAccessibleInterface* AnnouncementFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // Returning nullptr for any other widget leaves it to Qt's other factories.
  if (!dynamic_cast<Announcement*>(widget)) return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Notification);
}

}  // namespace

void Announce(QWidget& source, const QString& text) {
  // The static makes the factory install happen only once per process, on the first call.
  static const bool installed = (QAccessible::installFactory(AnnouncementFactory), true);
  (void)installed;
  QWidget* announcement = source.findChild<QWidget*>(kObjectName, Qt::FindDirectChildrenOnly);
  if (!dynamic_cast<Announcement*>(announcement)) announcement = new Announcement(&source);
  // Hiding and then showing again makes each announcement a fresh show, even when the text
  // repeats.
  announcement->hide();
  announcement->setAccessibleName(text);
  announcement->show();
}

QString LastAnnouncement(const QWidget& source) {
  const QWidget* announcement = source.findChild<QWidget*>(kObjectName, Qt::FindDirectChildrenOnly);
  return dynamic_cast<const Announcement*>(announcement) ? announcement->accessibleName()
                                                         : QString();
}

}  // namespace win
