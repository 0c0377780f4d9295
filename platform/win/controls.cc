/*
 * Qt controls with DOS-style behaviour: helpers for '&' mnemonics, and a radio button that a click
 * always checks and that reports its state to screen readers through its own accessible interface.
 * It also holds a button painted by a supplied function, a label that elides long paths from the
 * left, and a validator that upper-cases text and rejects text wider than its line edit.
 */
#include "platform/win/controls.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPainter>

namespace win {

QString WithoutMnemonic(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // An '&' makes the next character literal: "Save && &Quit" becomes "Save & Quit", and a lone
    // '&' at the end is kept.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

QChar Mnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    // A doubled '&' is skipped as a literal, so "Save && &Quit" gives 'Q'; the result is an empty
    // QChar when there is no mnemonic.
    if (text[i + 1] != '&') return text[i + 1].toUpper();
    ++i;
  }
  return {};
}

namespace {

class RadioAccessible : public QAccessibleWidget {
 public:
  explicit RadioAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::RadioButton) {}

  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? WithoutMnemonic(button()->text())
                                     : QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    return state;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      button()->click();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }
};

QAccessibleInterface* RadioFactory(const QString& class_name, QObject* object) {
  // Only objects whose class name is exactly StickyRadioButton's get this interface; for the rest
  // it returns nullptr, so Qt's default interface applies.
  if (class_name != StickyRadioButton::staticMetaObject.className()) return nullptr;
  return new RadioAccessible(static_cast<QWidget*>(object));
}

}  // namespace

StickyRadioButton::StickyRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent) {
  static const bool installed = (QAccessible::installFactory(RadioFactory), true);
  (void)installed;
  // This runs on checking and unchecking alike, marking the checked flag as changed so that a
  // screen reader reads it again.
  connect(this, &QAbstractButton::toggled, this, [this] {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  });
}

void StickyRadioButton::nextCheckState() {
  // Clicking a checked button leaves it checked instead of toggling it off.
  setChecked(true);
}

OwnerDrawButton::OwnerDrawButton(Draw draw, QWidget* parent)
    : QAbstractButton(parent), draw_(std::move(draw)) {}

void OwnerDrawButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  draw_(painter, rect());
}

PathLabel::PathLabel(QWidget* parent) : QLabel(parent) {}

// The label never asks for the room of its whole text: it cuts it instead.
QSize PathLabel::sizeHint() const {
  return {0, QLabel::sizeHint().height()};
}

QSize PathLabel::minimumSizeHint() const {
  return sizeHint();
}

void PathLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect room = contentsRect();
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  // Eliding on the left keeps the end of a path, its last directories, in view.
  painter.drawText(room, static_cast<int>(alignment()),
                   fontMetrics().elidedText(text(), Qt::ElideLeft, room.width()));
}

EditRules::EditRules(QLineEdit* edit, bool upper_case, bool fit_width)
    : QValidator(edit), edit_(edit), upper_case_(upper_case), fit_width_(fit_width) {}

QValidator::State EditRules::validate(QString& input, int&) const {
  if (upper_case_) input = input.toUpper();
  if (fit_width_) {
    // The line edit keeps a small margin on each side of its text.
    const int room = edit_->contentsRect().width() - edit_->textMargins().left() -
                     edit_->textMargins().right() - 4;
    // Invalid makes the line edit reject the keystroke, so the text never grows past the visible
    // width.
    if (edit_->fontMetrics().horizontalAdvance(input) > room) return Invalid;
  }
  return Acceptable;
}

}  // namespace win
