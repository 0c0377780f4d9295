/*
 * Backs a Qt list view with a plain vector of lines held in ListLines, which the ListBox owns and
 * installs as its model. Unsorted adds append with one row insertion, while sorted adds merge the
 * new lines into place without regard to case and then reset the model. ListBox changes the
 * selection through the selection model with by_program_ raised, so only the user's changes emit
 * UserSelectionChanged. It also shows a tooltip for rows too wide to read.
 */
#include "platform/win/list_box.h"

#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QSize>
#include <QToolTip>
#include <algorithm>
#include <iterator>

namespace win {

int ListLines::rowCount(const QModelIndex& parent) const {
  // A flat list has rows only under the invalid root, so any valid parent has none and the view
  // never treats a line as a tree node.
  return parent.isValid() ? 0 : size();
}

QVariant ListLines::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= size()) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return lines_[index.row()];
  // Width -1 leaves the width to the view, and the height is the one FitWholeLines stored, which
  // is 0 until it runs.
  if (role == Qt::SizeHintRole) return QSize(-1, row_height_);
  return {};
}

int ListLines::Insert(int row, const QString& line) {
  // A negative row or one past the end appends: with 3 lines, Insert(-1, s) and Insert(7, s) both
  // land at row 3 and answer 3.
  row = row < 0 || row > size() ? size() : row;
  beginInsertRows({}, row, row);
  lines_.insert(lines_.begin() + row, line);
  endInsertRows();
  return row;
}

namespace {
// One case-insensitive order is shared by sorting, merging and SortedRow, so that all three agree
// on where a line belongs.
bool Before(const QString& a, const QString& b) {
  return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}
}  // namespace

int ListLines::SortedRow(const QString& line) const {
  // upper_bound puts a new line after every equal one: in {"a", "B", "b"} another "b" goes to row
  // 3.
  return static_cast<int>(std::upper_bound(lines_.begin(), lines_.end(), line, Before) -
                          lines_.begin());
}

void ListLines::AddMany(std::vector<QString> lines, bool sorted) {
  if (lines.empty()) return;
  if (!sorted) {
    // One insertion signal covers the whole block, whose last row is the old size plus the count
    // minus one.
    beginInsertRows({}, size(), size() + static_cast<int>(lines.size()) - 1);
    lines_.insert(lines_.end(), lines.begin(), lines.end());
    endInsertRows();
    return;
  }
  // The stable sort keeps equal new lines in their given order, and merge puts existing lines
  // before new equals, as SortedRow does; the existing lines must already be in this order.
  std::stable_sort(lines.begin(), lines.end(), Before);
  std::vector<QString> merged;
  merged.reserve(lines_.size() + lines.size());
  std::merge(lines_.begin(), lines_.end(), lines.begin(), lines.end(), std::back_inserter(merged),
             Before);
  // The merge moves existing rows to new places, so the model is reset as a whole rather than
  // signalled row by row.
  beginResetModel();
  lines_ = std::move(merged);
  endResetModel();
}

void ListLines::Clear() {
  beginResetModel();
  lines_.clear();
  endResetModel();
}

ListBox::ListBox(bool sorted, bool multiple_selection, QWidget* parent)
    : QListView(parent), sorted_(sorted), multiple_(multiple_selection) {
  setModel(&lines_);
  // Uniform sizes let the view measure one row instead of every line, which keeps long lists
  // cheap.
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // MultiSelection makes a plain click toggle a line, with no modifier key needed.
  setSelectionMode(multiple_selection ? QAbstractItemView::MultiSelection
                                      : QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The connection must follow setModel, because only then does selectionModel() belong to this
  // model.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (!by_program_) emit UserSelectionChanged();
  });
}

void ListBox::FitWholeLines() {
  // As a Windows list box does, the box shows whole lines only: its height is cut down to a
  // whole number of lines and its frame.
  ensurePolished();
  const int row = fontMetrics().height();
  lines_.SetRowHeight(row);
  const int frame = 2 * frameWidth();
  // For example, a height of 100, a frame of 2 and a row of 13 give (100 - 2) / 13 = 7 rows, so
  // the box becomes 93 pixels high; at least one row is kept even in a box shorter than a line.
  const int rows = std::max(1, (height() - frame) / row);
  resize(width(), rows * row + frame);
}

void ListBox::SetSelected(int row, bool selected) {
  // The flag stays raised around every change below so that the selectionChanged handler stays
  // silent, and it is cleared again at the end.
  by_program_ = true;
  const auto command = selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
  // A negative row stands for all lines.
  if (row < 0) {
    if (selected) {
      selectAll();
    } else {
      clearSelection();
    }
  } else if (row < lines_.size()) {
    const QModelIndex index = lines_.index(row);
    if (multiple_) {
      selectionModel()->select(index, command);
    } else {
      // In single selection the current index moves with the selection so that keyboard moves
      // start from it; Clear deselects without choosing another line.
      selectionModel()->setCurrentIndex(
          index, selected ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Clear);
    }
  }
  by_program_ = false;
}

std::vector<int> ListBox::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedIndexes())
    rows.push_back(index.row());
  // The rows are sorted ascending because the selected indexes come in no set order.
  std::sort(rows.begin(), rows.end());
  return rows;
}

bool ListBox::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QListView::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  const QRect rect = visualRect(index);
  // The row's text starts a few pixels in from its left edge.
  if (index.isValid() &&
      fontMetrics().horizontalAdvance(lines_.at(index.row())) + 6 > rect.width()) {
    QToolTip::showText(help->globalPos(), lines_.at(index.row()), viewport(), rect);
  } else {
    // This also covers points below the last line, where the index is invalid.
    QToolTip::hideText();
  }
  // Returning true marks the tooltip event as handled, so no default tooltip follows.
  return true;
}

}  // namespace win
