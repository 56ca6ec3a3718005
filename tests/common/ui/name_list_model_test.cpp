// The model of the lists of generated names: typed rows shown as text, numbered by place,
// appended in batches, sorted by value from a header click or by score, the selection
// following its row.
#include "common/ui/name_list_model.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include "text/gbk.h"

using langyue::NameListModel;
using langyue::NameRow;

namespace {

NameRow name(const char* given, int score, int simplified = 20) {
    NameRow row;
    row.surname = langyue::gbk("李");
    row.given = langyue::gbk(given);
    row.simplified_strokes = simplified;
    row.traditional_strokes = 22;
    row.elements = langyue::gbk("木火土");
    row.grids = {8, 18, 16, 22, 6};
    row.pattern = langyue::gbk("金金土");
    row.score = score;
    return row;
}

QStringList column(const NameListModel& model, int column) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) texts.append(model.text(row, column));
    return texts;
}

}  // namespace

class NameListModelTest : public QObject {
    Q_OBJECT

private slots:
    void shows_a_row_in_the_eight_columns() {
        NameListModel model;
        const std::vector<NameRow> rows = {name("朗", 96), name("月", 88)};
        model.append(rows);
        const QStringList expected = {"2", "李月", "20", "22", "木火土", "8,18,16,22,6", "金金土",
                                      "88"};
        for (int c = 0; c < NameListModel::kColumnCount; ++c) {
            QCOMPARE(model.data(model.index(1, c)).toString(), expected[c]);
        }
        QCOMPARE(model.headerData(7, Qt::Horizontal).toString(), QStringLiteral("评分"));
        QCOMPARE(model.row(1), rows[1]);
    }

    void appends_a_hundred_thousand_rows_in_batches_and_sorts_them_by_score() {
        NameListModel model;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        std::vector<NameRow> batch;
        for (int i = 0; i < 100000; ++i) {
            batch.push_back(name("明", i % 100));
            if (batch.size() == 200) {
                model.append(batch);
                batch.clear();
            }
        }
        QCOMPARE(model.rowCount(), 100000);
        QCOMPARE(inserted.count(), 500);
        model.sort_by_score();
        QCOMPARE(model.row(0).score, 99);
        QCOMPARE(model.row(999).score, 99);
        QCOMPARE(model.row(1000).score, 98);
        QCOMPARE(model.row(99999).score, 0);
        // The number column is the place: 1 … 100000 whatever the order.
        QCOMPARE(model.text(0, NameListModel::kNumber), QStringLiteral("1"));
        QCOMPARE(model.text(99999, NameListModel::kNumber), QStringLiteral("100000"));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    // A click on a header sorts by the column's values: 100 above 99 above 9, which an order
    // of the texts gets wrong; equal values keep their order.
    void a_header_click_sorts_by_value() {
        NameListModel model;
        QTableView view;
        model.attach_to(&view);
        const std::vector<NameRow> rows = {name("甲", 99, 31), name("乙", 100, 9),
                                           name("丙", 9, 100), name("丁", 99, 10)};
        model.append(rows);
        QHeaderView* header = view.horizontalHeader();
        header->setSortIndicator(NameListModel::kScore, Qt::DescendingOrder);
        QCOMPARE(column(model, NameListModel::kScore), QStringList({"100", "99", "99", "9"}));
        QCOMPARE(column(model, NameListModel::kName),
                 QStringList({"李乙", "李甲", "李丁", "李丙"}));
        header->setSortIndicator(NameListModel::kSimplified, Qt::AscendingOrder);
        QCOMPARE(column(model, NameListModel::kSimplified), QStringList({"9", "10", "31", "100"}));
        // A first click on a column of numbers shows the largest first.
        QCOMPARE(model.headerData(NameListModel::kScore, Qt::Horizontal, Qt::InitialSortOrderRole)
                     .toInt(),
                 int(Qt::DescendingOrder));
    }

    void the_selection_follows_its_row_when_sorted() {
        NameListModel model;
        QTableView view;
        model.attach_to(&view);
        const std::vector<NameRow> rows = {name("甲", 10), name("乙", 90), name("丙", 50)};
        model.append(rows);
        view.selectRow(0);
        model.sort_by_score();
        QCOMPARE(view.selectionModel()->selectedRows().first().row(), 2);
        QCOMPARE(model.text(2, NameListModel::kName), QStringLiteral("李甲"));
    }
};

QTEST_MAIN(NameListModelTest)
#include "name_list_model_test.moc"
