#include "common/ui/name_list_model.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <tuple>
#include <numeric>

#include "common/ui/program_images.h"
#include "common/ui/qt_text.h"
#include "common/ui/result_list_model.h"

namespace langyue {
namespace {

// Whether row a comes before row b in `column`, smallest value first.
bool less_in(int column, const NameRow& a, const NameRow& b) {
    switch (column) {
        case NameListModel::kName:
            // GBK byte order: the common characters by reading.
            return std::tie(a.surname, a.given) < std::tie(b.surname, b.given);
        case NameListModel::kSimplified:
            return a.simplified_strokes < b.simplified_strokes;
        case NameListModel::kTraditional:
            return a.traditional_strokes < b.traditional_strokes;
        case NameListModel::kElements:
            return a.elements < b.elements;
        case NameListModel::kGrids:
            return a.grids < b.grids;
        case NameListModel::kPattern:
            return a.pattern < b.pattern;
        case NameListModel::kScore:
            return a.score < b.score;
        default:
            return false;  // 编号 is the place itself
    }
}

}  // namespace

NameListModel::NameListModel(QObject* parent) : QAbstractTableModel(parent) {}

int NameListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int NameListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QString NameListModel::text(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= kColumnCount) return {};
    const NameRow& r = rows_[static_cast<size_t>(row)];
    switch (column) {
        case kNumber:
            return QString::number(row + 1);
        case kName:
            return from_gbk(r.surname) + from_gbk(r.given);
        case kSimplified:
            return QString::number(r.simplified_strokes);
        case kTraditional:
            return QString::number(r.traditional_strokes);
        case kScore:
            return QString::number(r.score);
        default:
            return from_gbk(name_row_cells(r, row + 1)[static_cast<size_t>(column)]);
    }
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return text(index.row(), index.column());
        case Qt::DecorationRole:
            if (index.column() == kNumber && !row_image_.isNull()) return row_image_;
            return {};
        default:
            return {};
    }
}

QVariant NameListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const auto& columns = ResultListModel::result_columns();
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
    if (role == Qt::DisplayRole) return columns[static_cast<size_t>(section)].header;
    if (role == Qt::SizeHintRole) return QSize(columns[static_cast<size_t>(section)].width, 22);
    // A first click on a column of numbers shows the largest first.
    if (role == Qt::InitialSortOrderRole) {
        const bool numbers = section != kName && section != kElements && section != kPattern &&
                             section != kNumber;
        return numbers ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    return {};
}

void NameListModel::sort(int column, Qt::SortOrder order) {
    if (rows_.size() < 2 || column < 0 || column >= kColumnCount) return;
    std::vector<int> places(rows_.size());
    std::iota(places.begin(), places.end(), 0);
    const auto before = [&](int a, int b) {
        const NameRow& x = rows_[static_cast<size_t>(a)];
        const NameRow& y = rows_[static_cast<size_t>(b)];
        if (column == kNumber) return order == Qt::AscendingOrder ? a < b : a > b;
        return order == Qt::AscendingOrder ? less_in(column, x, y) : less_in(column, y, x);
    };
    std::stable_sort(places.begin(), places.end(), before);

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<NameRow> sorted;
    sorted.reserve(rows_.size());
    for (int from : places) sorted.push_back(std::move(rows_[static_cast<size_t>(from)]));
    rows_ = std::move(sorted);
    // Persistent indexes (the selection) follow their rows to the new places.
    std::vector<int> new_place(places.size());
    for (size_t to = 0; to < places.size(); ++to)
        new_place[static_cast<size_t>(places[to])] = static_cast<int>(to);
    const QModelIndexList old_indexes = persistentIndexList();
    QModelIndexList new_indexes;
    new_indexes.reserve(old_indexes.size());
    for (const QModelIndex& old_index : old_indexes) {
        new_indexes.append(
            index(new_place[static_cast<size_t>(old_index.row())], old_index.column()));
    }
    changePersistentIndexList(old_indexes, new_indexes);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void NameListModel::append(std::span<const NameRow> rows) {
    if (rows.empty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    rows_.insert(rows_.end(), rows.begin(), rows.end());
    endInsertRows();
}

void NameListModel::clear() {
    if (rows_.empty()) return;
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void NameListModel::attach_to(QTableView* view) {
    // The look of every other list, then sorting by a click on a column's header (the header
    // flips its indicator on a click and says so).
    view->setModel(this);
    ResultListModel::set_up_view(view, ResultListModel::result_columns());
    QHeaderView* header = view->horizontalHeader();
    header->setSectionsClickable(true);
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            [this, header](int column, Qt::SortOrder order) {
                header->setSortIndicatorShown(true);
                sort(column, order);
            });
}

QTableView* make_name_list(const char* name) {
    auto* view = new QTableView;
    view->setObjectName(QString::fromUtf8(name));
    auto* model = new NameListModel(view);
    model->set_row_image(row_image());
    model->attach_to(view);
    return view;
}

NameListModel* name_list_model_of(QTableView* view) {
    return view == nullptr ? nullptr : qobject_cast<NameListModel*>(view->model());
}

}  // namespace langyue
