#pragma once

#include <QFont>
#include <QRect>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/dialog_template.h"
#include "platform/win/message_box.h"  // IDOK and IDCANCEL, which Enter and Esc send

class QKeyEvent;
class QPainter;

namespace win {

// Notification codes, with their Windows values, delivered with the control id.
enum class Notification : int {
  Clicked = 0,              // BN_CLICKED
  ListSelectionChange = 1,  // LBN_SELCHANGE
  ListDoubleClick = 2,      // LBN_DBLCLK
  EditKillFocus = 0x0200,   // EN_KILLFOCUS
  EditChange = 0x0300,      // EN_CHANGE
};

// List box answers.
inline constexpr int LB_ERR = -1;

// What an owner-drawn button asks its dialog to draw: the whole button, into `painter`,
// within `rect` (the button's own coordinates).
struct OwnerDrawItem {
  int id = 0;
  QPainter* painter = nullptr;
  QRect rect;
};

class Dialog;

// A dialog's procedure: the dialog manager calls it as Windows calls a dialog procedure.
class DialogProcedure {
 public:
  virtual ~DialogProcedure() = default;
  // WM_INITDIALOG, inside the creating call, once every control exists. True: the focus
  // goes to the first tab stop.
  virtual bool InitDialog(Dialog& dialog);
  // WM_COMMAND: a control's notification, or IDOK/IDCANCEL from Enter and Esc.
  virtual void Command(Dialog& dialog, int id, Notification code) = 0;
  // WM_DRAWITEM for an owner-drawn button. False: nothing was drawn.
  virtual bool DrawItem(Dialog& dialog, const OwnerDrawItem& item);
  // WM_NCDESTROY: the dialog is going; its controls still exist.
  virtual void Destroyed(Dialog& dialog);
};

// A dialog built from a template: real widgets placed in pixels from dialog units, the
// keyboard of the Windows dialog manager, operations by control id, and notifications
// (id, code) to its procedure. Each control's objectName is "id_<id>" (statics without an
// id: none), its accessible name its text without the `&` marker (an edit or a list takes the
// text of the label just above it, and follows that label's changes). A check box reports
// Clicked however its mark is changed but by CheckButton: mouse, Space, mnemonic or a screen
// reader's toggle. Made larger than its template, the dialog moves and widens its controls
// as their templates' growth says. A procedure that ends the program or the dialog from a
// notification does it with close() or deleteLater(), never by deleting the dialog at once.
class Dialog : public QWidget {
  Q_OBJECT
 public:
  ~Dialog() override;
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  // Pixels of a horizontal or vertical length in dialog units, for this dialog's font.
  int DialogUnitsToPixelsX(int units) const;
  int DialogUnitsToPixelsY(int units) const;

  QWidget* Item(int id) const;  // null when no control has that id
  DialogProcedure& procedure() const { return procedure_; }

  // The text of a control, at most size - 1 characters (GetDlgItemText).
  std::string GetItemText(int id, std::size_t size) const;
  // Sets a control's text; an edit reports EditChange before this returns (SetDlgItemText).
  void SetItemText(int id, std::string_view text);
  // Check boxes and radio buttons; no notification (CheckDlgButton).
  void CheckButton(int id, bool checked);
  bool IsButtonChecked(int id) const;
  void EnableItem(int id, bool enabled);
  bool IsItemEnabled(int id) const;
  void FocusItem(int id);

  // Edits: whole length of a one-line edit (EM_LINELENGTH with -1); select [from, to).
  int EditLength(int id) const;
  void SelectEditText(int id, int from, int to);

  // List boxes, as LB_ messages. Adding to a sorted list puts the line in its place
  // (case-insensitive) and answers its index; LB_ERR for a missing list.
  int ListAdd(int id, std::string_view text);
  int ListInsert(int id, int index, std::string_view text);  // -1: at the end
  // Adds many lines at once: each in its place in a sorted list, at the end of an unsorted
  // one (a directory's entries, a run's result lines).
  void ListAddMany(int id, const std::vector<std::string>& lines);
  void ListReset(int id);
  int ListCount(int id) const;
  std::string ListText(int id, int index) const;  // empty for a bad index
  // Multiple-selection lists select or clear one line (index -1: all of them); a
  // single-selection list makes `index` its only selection.
  void ListSetSelected(int id, int index, bool selected);
  std::vector<int> ListSelectedItems(int id) const;  // ascending
  int ListSelectedCount(int id) const;
  int ListCurrentSelection(int id) const;  // single selection: the line, else LB_ERR
  void ListSetTopIndex(int id, int index);
  int ListTopIndex(int id) const;

  // Modal dialogs: ends the dialog with this result once the procedure returns.
  void EndDialog(int result);

  // Delivers a notification to the procedure (the controls do this themselves).
  void Notify(int id, Notification code);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend Dialog* CreateDialogIndirect(const DialogTemplate&, QWidget*, DialogProcedure&);
  friend int DialogBox(const DialogTemplate&, QWidget*, DialogProcedure&);
  Dialog(const DialogTemplate& dialog_template, QWidget* parent, DialogProcedure& procedure);

  struct Control {
    ControlTemplate source;
    QWidget* widget = nullptr;
    QRect base;                      // its place at the template's size
    const QWidget* label = nullptr;  // the label naming it for screen readers, if any
  };
  const Control* Find(int id) const;
  void Build();
  void NameAfterLabels();
  QWidget* MakeControl(const ControlTemplate& control);
  bool HandleKey(QKeyEvent& key);
  bool ActOnMnemonic(QChar letter);
  // Tab and Shift+Tab: the next or previous tab stop that takes the focus, round the ends.
  void MoveFocus(bool forward);
  void Enter();

  DialogTemplate template_;
  DialogProcedure& procedure_;
  QFont font_;
  int base_width_ = 0, base_height_ = 0;
  std::vector<Control> controls_;
  std::vector<QWidget*> tab_order_;
  int end_result_ = 0;
  bool ended_ = false;
  bool checking_by_program_ = false;
};

// The dialog font of a template: its point size (the system font: 10 points) in the
// desktop's sans-serif family. Tests may fix the family for known metrics.
QFont DialogFont(const DialogTemplate& dialog_template);
void SetDialogFontFamily(const QString& family);  // empty: the desktop's

// Creates a modeless dialog (CreateDialogIndirect). A template with the Child style becomes
// a child of `parent` at its position; otherwise a window owned by `parent`. The procedure
// gets InitDialog before this returns; the dialog is not shown yet. Null on failure.
Dialog* CreateDialogIndirect(const DialogTemplate& dialog_template, QWidget* parent,
                             DialogProcedure& procedure);
// Runs a modal dialog owned by `owner` until the procedure calls EndDialog, and answers its
// result (DialogBox); -1 when it cannot be created.
int DialogBox(const DialogTemplate& dialog_template, QWidget* owner, DialogProcedure& procedure);

}  // namespace win
