/*
 * Turns a dialog template into Qt widgets and gives them the keyboard and notifications of the
 * Windows dialog manager. The constructor measures base units from the dialog font, then Build
 * makes each control, places it by converting template units to pixels, and records it in
 * controls_ in template order; lookups, mnemonic searches and focus moves all walk that same
 * vector. The dialog filters key presses from itself and from every control, so Tab, Enter, Esc
 * and mnemonics are decided here rather than by Qt. User actions reach the procedure through
 * Notify as an id and a code. CreateDialogIndirect builds modeless dialogs; DialogBox wraps one in
 * a modal frame and runs it until EndDialog.
 */
#include "platform/win/dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "platform/win/controls.h"
#include "platform/win/list_box.h"

namespace win {
namespace {

// Set by SetDialogFontFamily; while empty, DialogFont takes the desktop's general font family.
QString family_override;

// Converts UTF-8 using the view's size, so the text needs no terminating null.
QString ToQ(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Keeps at most size - 1 characters, counted in QString characters rather than UTF-8 bytes,
// leaving room for a terminator as GetDlgItemText does: size 10 gives up to 9 characters, size 0
// or 1 an empty string.
std::string FromQ(const QString& text, std::size_t size) {
  if (size == 0) return {};
  return text.left(static_cast<qsizetype>(size - 1)).toStdString();
}

// The desktop's font is not the one a template was laid out for: a box, a radio button or a
// left-aligned label whose text needs a few more pixels than its template gives is widened to
// show it whole, rather than cut.
void WidenToItsText(const ControlTemplate& control, QWidget& widget) {
  // Push buttons, edits, lists, centred or right-aligned labels and path labels keep their
  // template width.
  const bool grows = control.kind == ControlKind::CheckBox ||
                     control.kind == ControlKind::RadioButton ||
                     (control.kind == ControlKind::Static && control.align == Align::Left &&
                      !control.path_ellipsis);
  // Only ever widens, and never touches the height; a control whose hint already fits keeps its
  // template width.
  if (grows && widget.sizeHint().width() > widget.width()) {
    widget.resize(widget.sizeHint().width(), widget.height());
  }
}

// Push buttons are clicked by a mnemonic without taking the focus, and can decide which id Enter
// sends.
bool IsPushButton(const ControlTemplate& control) {
  return control.kind == ControlKind::PushButton || control.kind == ControlKind::DefaultPushButton;
}

// The modal window of DialogBox: closing it, or Esc reaching it, is the command IDCANCEL.
class ModalFrame : public QDialog {
 public:
  using QDialog::QDialog;
  // Set by DialogBox once the inner dialog exists and cleared before that dialog is deleted, so a
  // later reject notifies nothing.
  Dialog* dialog = nullptr;
  // Replaces QDialog::reject without calling it, so closing the frame never hides it by itself; it
  // stays open until the procedure calls EndDialog.
  void reject() override {
    if (dialog) dialog->Notify(IDCANCEL, Notification::Clicked);
  }
};

}  // namespace

bool DialogProcedure::InitDialog(Dialog&) {
  // The default answer asks for the usual initial focus.
  return true;
}

bool DialogProcedure::DrawItem(Dialog&, const OwnerDrawItem&) {
  // The default draws nothing, so an owner-drawn button stays blank.
  return false;
}

void DialogProcedure::Destroyed(Dialog&) {}

QFont DialogFont(const DialogTemplate& dialog_template) {
  const QString family = family_override.isEmpty()
                             ? QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()
                             : family_override;
  // A point size of zero or less stands for the system font's 10 points; the sans-serif hint
  // steers font matching when the family is not installed.
  QFont font(family, dialog_template.font_points > 0 ? dialog_template.font_points : 10);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

void SetDialogFontFamily(const QString& family) {
  family_override = family;
}

Dialog::Dialog(const DialogTemplate& dialog_template, QWidget* parent, DialogProcedure& procedure)
    : QWidget(parent), template_(dialog_template), procedure_(procedure) {
  // Set on the dialog so every control made in Build inherits it; the base units must be measured
  // before Build converts any template unit.
  font_ = DialogFont(template_);
  setFont(font_);
  const QFontMetrics metrics(font_);
  // The average width of the 52 letters, rounded, and the font's height, as Windows takes
  // its dialog base units.
  const int letters =
      metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // Dividing by 26 gives twice the average, and adding one before halving rounds it: a 390-pixel
  // run gives 15, then (15 + 1) / 2 = 8, where 390 / 52 is 7.5.
  base_width_ = (letters / 26 + 1) / 2;
  base_height_ = metrics.height();
  setAccessibleName(ToQ(template_.caption));
  Build();
}

Dialog::~Dialog() {
  // Runs before QWidget's destructor deletes the children, so the procedure still finds every
  // control.
  procedure_.Destroyed(*this);
}

// A horizontal dialog unit is a quarter of the base width, a vertical one an eighth of the
// base height; fractions of a pixel are dropped.
int Dialog::DialogUnitsToPixelsX(int units) const {
  // Example: 50 units at base width 7 give 350 / 4 = 87 pixels.
  return units * base_width_ / 4;
}

int Dialog::DialogUnitsToPixelsY(int units) const {
  // Example: 14 units at base height 16 give 224 / 8 = 28 pixels.
  return units * base_height_ / 8;
}

void Dialog::Build() {
  // The template size set here is what resizeEvent measures later growth against.
  resize(DialogUnitsToPixelsX(template_.width), DialogUnitsToPixelsY(template_.height));
  // The dialog filters its own key presses as well as each control's, so HandleKey sees keys
  // wherever the focus is.
  installEventFilter(this);
  for (const ControlTemplate& control : template_.controls) {
    QWidget* widget = MakeControl(control);
    widget->setGeometry(DialogUnitsToPixelsX(control.x), DialogUnitsToPixelsY(control.y),
                        DialogUnitsToPixelsX(control.width), DialogUnitsToPixelsY(control.height));
    if (auto* list = qobject_cast<ListBox*>(widget)) list->FitWholeLines();
    // Widening comes after placement, so the widened geometry is what base records.
    WidenToItsText(control, *widget);
    widget->setEnabled(!control.disabled);
    if (control.id != -1) widget->setObjectName(QString("id_%1").arg(control.id));
    widget->installEventFilter(this);
    widget->lower();  // the first control of a template lies on top, as on Windows
    // base is the template-size place that resizeEvent offsets; controls_ keeps template order,
    // which Find, mnemonics and focus moves follow.
    controls_.push_back({control, widget, widget->geometry()});
    if (control.tab_stop) tab_order_.push_back(widget);
  }
  // Chains Qt's tab order through the tab stops only, in template order.
  for (std::size_t i = 1; i < tab_order_.size(); ++i) {
    setTabOrder(tab_order_[i - 1], tab_order_[i]);
  }
  // Runs once all controls exist, since a label may come before or after the control it names.
  NameAfterLabels();
}

// Screen readers name an edit or a list by the label just above it.
void Dialog::NameAfterLabels() {
  for (Control& control : controls_) {
    if (control.source.kind != ControlKind::Edit && control.source.kind != ControlKind::ListBox) {
      continue;
    }
    for (const Control& label : controls_) {
      const ControlTemplate& l = label.source;
      const ControlTemplate& c = control.source;
      // In template units: the label ends at or above the control's top, with a gap of at most 4
      // units, and overlaps it horizontally. Example: a label at y 10 with height 8 ends at 18 and
      // names an edit at y 20. When several labels match, the last in template order wins.
      if (l.kind == ControlKind::Static && !l.text.empty() && l.y + l.height <= c.y &&
          c.y - (l.y + l.height) <= 4 && l.x < c.x + c.width && c.x < l.x + l.width) {
        control.widget->setAccessibleName(WithoutMnemonic(ToQ(l.text)));
        // Kept so SetItemText can rename this control when the label's text changes.
        control.label = label.widget;
      }
    }
  }
}

QWidget* Dialog::MakeControl(const ControlTemplate& control) {
  const QString text = ToQ(control.text);
  const int id = control.id;
  // A control that is not a tab stop still takes the focus by mouse.
  const Qt::FocusPolicy focus = control.tab_stop ? Qt::StrongFocus : Qt::ClickFocus;
  auto clicked = [this, id] { Notify(id, Notification::Clicked); };
  switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
      auto* button = new QPushButton(text, this);
      // Auto-default is off so focusing a push button never moves the default role; Enter chooses
      // its button itself.
      button->setAutoDefault(false);
      button->setDefault(control.kind == ControlKind::DefaultPushButton);
      button->setShortcut({});  // the dialog's own keyboard handles mnemonics
      button->setFocusPolicy(focus);
      connect(button, &QPushButton::clicked, this, clicked);
      return button;
    }
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
      QAbstractButton* button;
      if (control.kind == ControlKind::CheckBox) {
        button = new QCheckBox(text, this);
      } else {
        auto* radio = new StickyRadioButton(text, this);
        // Not exclusive, so checking one radio button leaves its neighbours as they are.
        radio->setAutoExclusive(false);
        button = radio;
      }
      button->setShortcut({});
      button->setFocusPolicy(focus);
      if (control.kind == ControlKind::CheckBox) {
        // A screen reader's toggle changes the mark without a click: every change of the
        // mark but the program's own is the click.
        connect(button, &QAbstractButton::toggled, this, [this, clicked] {
          if (!checking_by_program_) clicked();
        });
      } else {
        // Radio buttons report only clicks, so a check set by the program sends nothing.
        connect(button, &QAbstractButton::clicked, this, clicked);
      }
      return button;
    }
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(this);
      // Fitting the width applies only when the template does not ask for automatic horizontal
      // scrolling.
      edit->setValidator(new EditRules(edit, control.upper_case, !control.auto_horizontal_scroll));
      edit->setFocusPolicy(focus);
      // textEdited fires for the user's typing only; SetItemText sends its own EditChange.
      connect(edit, &QLineEdit::textEdited, this,
              [this, id] { Notify(id, Notification::EditChange); });
      return edit;
    }
    case ControlKind::ListBox: {
      auto* list = new ListBox(control.sorted, control.multiple_selection, this);
      list->setVerticalScrollBarPolicy(control.vertical_scroll ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
      list->setFocusPolicy(focus);
      // A list without the notify flag sends no notifications at all.
      if (control.notify) {
        connect(list, &ListBox::UserSelectionChanged, this,
                [this, id] { Notify(id, Notification::ListSelectionChange); });
        connect(list, &QListView::doubleClicked, this,
                [this, id] { Notify(id, Notification::ListDoubleClick); });
      }
      return list;
    }
    case ControlKind::Static: {
      auto* label = control.path_ellipsis ? new PathLabel(this) : new QLabel(this);
      label->setText(WithoutMnemonic(text));
      // The label shows the text without the marker, while this property keeps it with the marker
      // for GetItemText.
      label->setProperty("windowText", text);
      label->setAlignment((control.align == Align::Left     ? Qt::AlignLeft
                           : control.align == Align::Center ? Qt::AlignHCenter
                                                            : Qt::AlignRight) |
                          Qt::AlignTop);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case ControlKind::OwnerDrawButton: {
      auto* button = new OwnerDrawButton(
          [this, id](QPainter& painter, const QRect& rect) {
            // DrawItem's answer is not used; the button shows whatever the procedure painted.
            procedure_.DrawItem(*this, {id, &painter, rect});
          },
          this);
      // Unlike the other controls, an owner-drawn button that is not a tab stop takes no focus
      // even by mouse.
      button->setFocusPolicy(control.tab_stop ? Qt::StrongFocus : Qt::NoFocus);
      connect(button, &QAbstractButton::clicked, this, clicked);
      return button;
    }
  }
  return nullptr;
}

// The first control in template order with this id; a later control with the same id is never
// found.
const Dialog::Control* Dialog::Find(int id) const {
  for (const Control& control : controls_) {
    if (control.source.id == id) return &control;
  }
  return nullptr;
}

QWidget* Dialog::Item(int id) const {
  const Control* control = Find(id);
  return control ? control->widget : nullptr;
}

std::string Dialog::GetItemText(int id, std::size_t size) const {
  const Control* control = Find(id);
  if (!control) return {};
  // Edits, then buttons, then labels are tried; a list box gives an empty string.
  if (auto* edit = qobject_cast<QLineEdit*>(control->widget)) return FromQ(edit->text(), size);
  if (auto* button = qobject_cast<QAbstractButton*>(control->widget)) {
    return FromQ(button->text(), size);
  }
  if (auto* label = qobject_cast<QLabel*>(control->widget)) {
    return FromQ(label->property("windowText").toString(), size);
  }
  return {};
}

void Dialog::SetItemText(int id, std::string_view text) {
  const Control* control = Find(id);
  if (!control) return;
  const QString value = ToQ(text);
  if (auto* edit = qobject_cast<QLineEdit*>(control->widget)) {
    edit->setText(value);
    // The program's own setText still notifies, unlike textEdited, which hears only typing.
    Notify(id, Notification::EditChange);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control->widget)) {
    button->setText(value);
    // setText builds a shortcut from an & marker; clearing it leaves mnemonics to HandleKey.
    button->setShortcut({});
  } else if (auto* label = qobject_cast<QLabel*>(control->widget)) {
    label->setText(WithoutMnemonic(value));
    label->setProperty("windowText", value);
    // Edits and lists named after this label take its new text, without the marker.
    for (const Control& named : controls_) {
      if (named.label == label) named.widget->setAccessibleName(label->text());
    }
  }
}

void Dialog::CheckButton(int id, bool checked) {
  const Control* control = Find(id);
  if (auto* button = control ? qobject_cast<QAbstractButton*>(control->widget) : nullptr) {
    // The flag keeps the check box's toggled connection from reporting Clicked for this change.
    checking_by_program_ = true;
    button->setChecked(checked);
    checking_by_program_ = false;
  }
}

bool Dialog::IsButtonChecked(int id) const {
  const Control* control = Find(id);
  auto* button = control ? qobject_cast<QAbstractButton*>(control->widget) : nullptr;
  return button && button->isChecked();
}

void Dialog::EnableItem(int id, bool enabled) {
  if (QWidget* widget = Item(id)) widget->setEnabled(enabled);
}

bool Dialog::IsItemEnabled(int id) const {
  QWidget* widget = Item(id);
  return widget && widget->isEnabled();
}

void Dialog::FocusItem(int id) {
  if (QWidget* widget = Item(id)) widget->setFocus(Qt::OtherFocusReason);
}

int Dialog::EditLength(int id) const {
  auto* edit = qobject_cast<QLineEdit*>(Item(id));
  return edit ? static_cast<int>(edit->text().size()) : 0;
}

void Dialog::SelectEditText(int id, int from, int to) {
  // Qt takes a start and a length, so [from, to) becomes from and to - from.
  if (auto* edit = qobject_cast<QLineEdit*>(Item(id))) edit->setSelection(from, to - from);
}

namespace {
ListBox* AsList(QWidget* widget) {
  return qobject_cast<ListBox*>(widget);
}
}  // namespace

int Dialog::ListAdd(int id, std::string_view text) {
  ListBox* list = AsList(Item(id));
  if (!list) return LB_ERR;
  const QString line = ToQ(text);
  // A sorted list asks for the line's row; an unsorted one passes -1, the end.
  return list->lines().Insert(list->sorted() ? list->lines().SortedRow(line) : -1, line);
}

int Dialog::ListInsert(int id, int index, std::string_view text) {
  ListBox* list = AsList(Item(id));
  return list ? list->lines().Insert(index, ToQ(text)) : LB_ERR;
}

void Dialog::ListAddMany(int id, const std::vector<std::string>& lines,
                         const std::vector<std::string>& notes) {
  ListBox* list = AsList(Item(id));
  if (!list) return;
  const auto convert = [](const std::vector<std::string>& texts) {
    std::vector<QString> converted;
    converted.reserve(texts.size());
    for (const std::string& text : texts)
      converted.push_back(ToQ(text));
    return converted;
  };
  list->lines().AddMany(convert(lines), list->sorted(), convert(notes));
}

void Dialog::ListReset(int id) {
  if (ListBox* list = AsList(Item(id))) list->lines().Clear();
}

int Dialog::ListCount(int id) const {
  const ListBox* list = AsList(Item(id));
  return list ? list->lines().size() : LB_ERR;
}

std::string Dialog::ListText(int id, int index) const {
  const ListBox* list = AsList(Item(id));
  // A missing list or an index outside [0, count) gives an empty string.
  if (!list || index < 0 || index >= list->lines().size()) return {};
  return list->lines().at(index).toStdString();
}

void Dialog::ListSetSelected(int id, int index, bool selected) {
  if (ListBox* list = AsList(Item(id))) list->SetSelected(index, selected);
}

std::vector<int> Dialog::ListSelectedItems(int id) const {
  const ListBox* list = AsList(Item(id));
  return list ? list->SelectedRows() : std::vector<int>();
}

int Dialog::ListSelectedCount(int id) const {
  return static_cast<int>(ListSelectedItems(id).size());
}

int Dialog::ListCurrentSelection(int id) const {
  const ListBox* list = AsList(Item(id));
  // A multiple-selection list never answers a current selection.
  if (!list || list->multiple()) return LB_ERR;
  const std::vector<int> rows = list->SelectedRows();
  // Otherwise the first row SelectedRows answers, or LB_ERR when nothing is selected.
  return rows.empty() ? LB_ERR : rows.front();
}

void Dialog::ListSetTopIndex(int id, int index) {
  ListBox* list = AsList(Item(id));
  // Indexes outside the list are ignored.
  if (!list || index < 0 || index >= list->lines().size()) return;
  list->scrollTo(list->lines().index(index), QAbstractItemView::PositionAtTop);
}

int Dialog::ListTopIndex(int id) const {
  const ListBox* list = AsList(Item(id));
  if (!list) return LB_ERR;
  // The row under the viewport's point (1, 1) is the top visible line; an empty list answers 0.
  const QModelIndex top = list->indexAt(QPoint(1, 1));
  return top.isValid() ? top.row() : 0;
}

void Dialog::EndDialog(int result) {
  // Only a dialog whose top-level window is a QDialog, as DialogBox's frame, is ended; done sets
  // that frame's exec result. For any other window the call does nothing.
  if (auto* frame = qobject_cast<QDialog*>(window())) frame->done(result);
}

void Dialog::Notify(int id, Notification code) {
  procedure_.Command(*this, id, code);
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
  // A true answer from HandleKey consumes the key before the control sees it.
  if (event->type() == QEvent::KeyPress) return HandleKey(*static_cast<QKeyEvent*>(event));
  if (event->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(watched)) {
    // Focus leaving for another control; a box opening over the dialog or another window
    // being activated is not the user leaving the field.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      for (const Control& control : controls_) {
        // Only edits get here; the procedure hears EditKillFocus with the edit's id.
        if (control.widget == watched) Notify(control.source.id, Notification::EditKillFocus);
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void Dialog::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Extra space is clamped at zero, so a dialog smaller than its template leaves its controls at
  // base.
  const int extra_x = std::max(0, width() - DialogUnitsToPixelsX(template_.width));
  const int extra_y = std::max(0, height() - DialogUnitsToPixelsY(template_.height));
  for (const Control& control : controls_) {
    const Growth& growth = control.source.growth;
    if (growth.x == 0 && growth.y == 0 && growth.width == 0 && growth.height == 0) continue;
    // Growth counts halves of the extra space: with 40 extra pixels, growth.x 1 moves a control 20
    // pixels and growth.width 2 widens it 40.
    QRect place = control.base.translated(growth.x * extra_x / 2, growth.y * extra_y / 2);
    place.setSize(place.size() + QSize(growth.width * extra_x / 2, growth.height * extra_y / 2));
    control.widget->setGeometry(place);
    if (auto* list = qobject_cast<ListBox*>(control.widget)) list->FitWholeLines();
  }
}

bool Dialog::HandleKey(QKeyEvent& key) {
  // The keypad modifier is dropped so keypad Enter and digits count as plain keys.
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if ((key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
      (modifiers & ~Qt::ShiftModifier) == 0) {
    // Shift+Tab may arrive as Backtab or as Tab with Shift; both move backward. Tab with Ctrl or
    // Alt is left to Qt.
    MoveFocus(key.key() == Qt::Key_Tab && modifiers == 0);
    return true;
  }
  if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == 0) {
    // Consumed even inside an edit, so Enter never reaches the control.
    Enter();
    return true;
  }
  if (key.key() == Qt::Key_Escape && modifiers == 0) {
    Notify(IDCANCEL, Notification::Clicked);
    return true;
  }
  const bool letter = (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) ||
                      (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9);
  if (!letter) return false;
  // Alt+letter, or a plain letter where the focused control takes no typing (a button).
  const bool on_button = qobject_cast<QAbstractButton*>(focusWidget()) != nullptr;
  if (modifiers == Qt::AltModifier || (modifiers == 0 && on_button)) {
    // Qt's key codes for A to Z and 0 to 9 equal those upper-case characters, which is what
    // Mnemonic answers.
    return ActOnMnemonic(QChar(key.key()));
  }
  return false;
}

bool Dialog::ActOnMnemonic(QChar letter) {
  const std::size_t count = controls_.size();
  // With no control focused, the search starts at the first control.
  std::size_t focused = count - 1;
  for (std::size_t i = 0; i < count; ++i) {
    if (controls_[i].widget == focusWidget()) focused = i;
  }
  // The search begins after the focused control and wraps, so a letter that several controls share
  // cycles through them on each press.
  for (std::size_t step = 1; step <= count; ++step) {
    const std::size_t i = (focused + step) % count;
    const Control& control = controls_[i];
    if (!control.widget->isVisible() || !control.widget->isEnabled() ||
        Mnemonic(ToQ(control.source.text)) != letter) {
      continue;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control.widget)) {
      // Check boxes and radio buttons take the focus; push buttons are clicked where the focus
      // already is.
      if (!IsPushButton(control.source)) button->setFocus(Qt::ShortcutFocusReason);
      button->click();
      return true;
    }
    // A label hands the focus to the next control that takes it.
    for (std::size_t next = 1; next < count; ++next) {
      QWidget* target = controls_[(i + next) % count].widget;
      // StrongFocus includes tab focus and ClickFocus does not, so only tab stops receive it.
      if (target->focusPolicy() & Qt::TabFocus && target->isEnabled()) {
        target->setFocus(Qt::ShortcutFocusReason);
        return true;
      }
    }
    // The key counts as handled even when no control took the focus.
    return true;
  }
  return false;
}

void Dialog::MoveFocus(bool forward) {
  const std::size_t count = controls_.size();
  // With no control focused, the first tab stop forward, the last backward.
  std::size_t focused = forward ? count - 1 : 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (controls_[i].widget == focusWidget()) focused = i;
  }
  for (std::size_t step = 1; step <= count; ++step) {
    // Backward adds count - step instead of subtracting, keeping the unsigned index from going
    // below zero: with 5 controls and the first focused, step 1 gives 4.
    const Control& control = controls_[(focused + (forward ? step : count - step)) % count];
    QWidget* widget = control.widget;
    // Unlike the tab order chained in Build, this walk skips disabled and hidden controls.
    if (control.source.tab_stop && widget->isEnabled() && widget->isVisible()) {
      widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

void Dialog::Enter() {
  int id = IDOK;
  for (const Control& control : controls_) {
    // The last DefaultPushButton in template order wins; without any, Enter sends IDOK.
    if (control.source.kind == ControlKind::DefaultPushButton) id = control.source.id;
  }
  for (const Control& control : controls_) {
    // A focused push button overrides the default: with Cancel focused, Enter clicks Cancel.
    if (control.widget == focusWidget() && IsPushButton(control.source)) id = control.source.id;
  }
  Notify(id, Notification::Clicked);
}

Dialog* CreateDialogIndirect(const DialogTemplate& dialog_template, QWidget* parent,
                             DialogProcedure& procedure) {
  const bool child = dialog_template.style & style::kChild;
  // A top-level dialog is built without a parent so the Window flag can be given with the parent
  // afterwards.
  auto* dialog = new Dialog(dialog_template, child ? parent : nullptr, procedure);
  if (child) {
    // The child's position uses this dialog's own base units.
    dialog->move(dialog->DialogUnitsToPixelsX(dialog_template.x),
                 dialog->DialogUnitsToPixelsY(dialog_template.y));
  } else {
    dialog->setParent(parent, Qt::Window);
    dialog->setWindowTitle(ToQ(dialog_template.caption));
  }
  // Only disabled widgets are skipped; the first enabled tab stop in template order gets the
  // focus.
  if (procedure.InitDialog(*dialog) && !dialog->tab_order_.empty()) {
    for (QWidget* widget : dialog->tab_order_) {
      if (widget->isEnabled()) {
        widget->setFocus(Qt::OtherFocusReason);
        break;
      }
    }
  }
  return dialog;
}

int DialogBox(const DialogTemplate& dialog_template, QWidget* owner, DialogProcedure& procedure) {
  ModalFrame frame(owner);
  frame.setWindowTitle(ToQ(dialog_template.caption));
  DialogTemplate inner = dialog_template;
  // The inner dialog becomes a child at the frame's origin; the template's position places the
  // frame instead.
  inner.style = (inner.style & ~style::kPopup) | style::kChild;
  inner.x = inner.y = 0;
  // The QPointer turns null if the dialog is deleted while exec runs, so the final delete then
  // does nothing.
  QPointer<Dialog> dialog = CreateDialogIndirect(inner, &frame, procedure);
  if (!dialog) return -1;
  frame.dialog = dialog;
  // The frame is fixed to the dialog's pixel size.
  frame.setFixedSize(dialog->size());
  if (owner) {
    // The template position is taken in the owner's coordinates and mapped to the screen.
    frame.move(owner->mapToGlobal(QPoint(dialog->DialogUnitsToPixelsX(dialog_template.x),
                                         dialog->DialogUnitsToPixelsY(dialog_template.y))));
  }
  const int result = frame.exec();
  frame.dialog = nullptr;
  // Deleted before the frame leaves scope, so Destroyed reaches the procedure while the frame
  // still exists.
  delete dialog;
  return result;
}

}  // namespace win
