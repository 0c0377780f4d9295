#pragma once

#include <QString>
#include <QWidget>

namespace win {

// Says `text` to screen readers as a notification of `source`'s window, as a status line that
// changes would be said if the screen reader were looking at it: a child of `source` with the
// notification role, unseen and untouchable, named `text` and shown afresh. Screen readers
// read a notification out when it shows. Each call replaces the previous announcement.
void Announce(QWidget& source, const QString& text);

// The announcement last made in `source`, empty when none was.
QString LastAnnouncement(const QWidget& source);

}  // namespace win
