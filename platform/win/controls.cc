#include "platform/win/controls.h"

#include <QLineEdit>
#include <QPainter>

namespace win {

QString WithoutMnemonic(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

QChar Mnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return text[i + 1].toUpper();
    ++i;
  }
  return {};
}

void StickyRadioButton::nextCheckState() {
  setChecked(true);
}

OwnerDrawButton::OwnerDrawButton(Draw draw, QWidget* parent)
    : QAbstractButton(parent), draw_(std::move(draw)) {}

void OwnerDrawButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  draw_(painter, rect());
}

EditRules::EditRules(QLineEdit* edit, bool upper_case, bool fit_width)
    : QValidator(edit), edit_(edit), upper_case_(upper_case), fit_width_(fit_width) {}

QValidator::State EditRules::validate(QString& input, int&) const {
  if (upper_case_) input = input.toUpper();
  if (fit_width_) {
    // The line edit keeps a small margin on each side of its text.
    const int room = edit_->contentsRect().width() - edit_->textMargins().left() -
                     edit_->textMargins().right() - 4;
    if (edit_->fontMetrics().horizontalAdvance(input) > room) return Invalid;
  }
  return Acceptable;
}

}  // namespace win
