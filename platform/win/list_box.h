#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QString>
#include <vector>

namespace win {

// The lines of a list box: a plain vector behind a model, so a list of many thousand lines
// costs one string per line and no widget.
class ListLines : public QAbstractListModel {
  Q_OBJECT
 public:
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  const QString& at(int row) const { return lines_[row]; }
  int size() const { return static_cast<int>(lines_.size()); }
  // Inserts at `row` (clamped to the end) and answers the row.
  int Insert(int row, const QString& line);
  // The row a line takes in a list sorted without regard to case, after its equals.
  int SortedRow(const QString& line) const;
  // Adds lines at the end, or each in its sorted place.
  void AddMany(std::vector<QString> lines, bool sorted);
  void Clear();
  void SetRowHeight(int height) { row_height_ = height; }

 private:
  std::vector<QString> lines_;
  int row_height_ = 0;
};

// A list box: one line per row of equal height, single or multiple selection (a click
// toggles a line in the latter). Selection changes made by the program are not reported.
// A line too long for the box shows whole in a tooltip.
class ListBox : public QListView {
  Q_OBJECT
 public:
  ListBox(bool sorted, bool multiple_selection, QWidget* parent);

  ListLines& lines() { return lines_; }
  const ListLines& lines() const { return lines_; }
  bool sorted() const { return sorted_; }
  bool multiple() const { return multiple_; }

  // Gives every line the font's height and cuts the box to show whole lines.
  void FitWholeLines();
  void SetSelected(int row, bool selected);
  std::vector<int> SelectedRows() const;

 signals:
  void UserSelectionChanged();

 protected:
  bool viewportEvent(QEvent* event) override;

 private:
  ListLines lines_;
  bool sorted_;
  bool multiple_;
  bool by_program_ = false;
};

}  // namespace win
