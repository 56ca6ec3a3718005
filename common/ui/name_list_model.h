// The model behind the lists of rated names (high score, super lucky, poetry, combination,
// nickname): typed rows, text made only in data(). The 编号 column is the row's place + 1, so
// appending, sorting and clearing never rewrite a number. A click on a column header sorts by
// that column's values (a score of 100 above 99); a finished run sorts by score.
#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <span>
#include <vector>

#include "common/name_row.h"

class QTableView;

namespace langyue {

class NameListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // 编号, 姓名, 简体笔划, 繁体笔划, 五行, 五格, 三才, 评分.
    enum Column { kNumber = 0, kName, kSimplified, kTraditional, kElements, kGrids, kPattern,
                  kScore, kColumnCount };

    explicit NameListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Stable: rows of equal value keep their order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The row at `row` (0 <= row < rowCount()).
    const NameRow& row(int row) const { return rows_[static_cast<size_t>(row)]; }
    const std::vector<NameRow>& rows() const { return rows_; }
    // A cell as shown.
    QString text(int row, int column) const;

    void append(std::span<const NameRow> rows);
    void clear();
    // Highest score first; equal scores keep their order.
    void sort_by_score() { sort(kScore, Qt::DescendingOrder); }

    // The image every row shows in front of column 0 (the list's image 0).
    void set_row_image(const QIcon& image) { row_image_ = image; }
    // Sets up a table view as a report-style list of this model, sorted by a header click.
    void attach_to(QTableView* view);

private:
    std::vector<NameRow> rows_;
    QIcon row_image_;
};

// A list view named `name` with its own NameListModel.
QTableView* make_name_list(const char* name);
// The NameListModel of a view; nullptr for any other view.
NameListModel* name_list_model_of(QTableView* view);

}  // namespace langyue
