#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QString>
#include <QValidator>
#include <functional>

class QLineEdit;

namespace win {

// The text a control shows for a template text: `&` marks the next letter, `&&` is a plain
// ampersand. Mnemonic(): that letter in upper case, or a null character.
QString WithoutMnemonic(const QString& text);
QChar Mnemonic(const QString& text);

// An automatic radio button in a group of its own: a click checks it, a second click leaves
// it checked. Screen readers still hear a radio button (Qt names a button that is not
// exclusive among its siblings a check box).
class StickyRadioButton : public QRadioButton {
  Q_OBJECT
 public:
  StickyRadioButton(const QString& text, QWidget* parent);

 protected:
  void nextCheckState() override;
};

// A button its dialog draws: every paint asks `draw` for the whole button; nothing else is
// drawn, so a press shows no look of its own.
class OwnerDrawButton : public QAbstractButton {
  Q_OBJECT
 public:
  using Draw = std::function<void(QPainter&, const QRect&)>;
  OwnerDrawButton(Draw draw, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Draw draw_;
};

// A static text that keeps the end of a text too long for it in view, cut at its start with
// "…" (a path whose last directories matter most). Screen readers still get the whole text.
class PathLabel : public QLabel {
  Q_OBJECT
 public:
  explicit PathLabel(QWidget* parent);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// What an edit accepts as typed: letters turned to upper case, and, without automatic
// scrolling, no more text than the field shows.
class EditRules : public QValidator {
  Q_OBJECT
 public:
  EditRules(QLineEdit* edit, bool upper_case, bool fit_width);
  State validate(QString& input, int& position) const override;

 private:
  QLineEdit* edit_;
  bool upper_case_;
  bool fit_width_;
};

}  // namespace win
