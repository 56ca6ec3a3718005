// The model of the text lists: pre-inserted rows, filling, trimming and renumbering.
#include "common/ui/result_list_model.h"

#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using langyue::ResultListModel;

class ResultListModelTest : public QObject {
    Q_OBJECT

private slots:
    void has_the_result_columns() {
        ResultListModel model;
        QCOMPARE(model.columnCount(), 8);
        const QStringList headers = {"编号", "姓名", "简体笔划", "繁体笔划",
                                     "五行", "五格", "三才",     "评分"};
        const QList<int> widths = {60, 70, 80, 80, 70, 120, 50, 70};
        for (int column = 0; column < 8; ++column) {
            QCOMPARE(model.headerData(column, Qt::Horizontal).toString(), headers[column]);
            QCOMPARE(model.columns()[static_cast<size_t>(column)].width, widths[column]);
        }
        ResultListModel english(ResultListModel::english_columns());
        QCOMPARE(english.columnCount(), 4);
        QCOMPARE(english.headerData(2, Qt::Horizontal).toString(), QStringLiteral("中文读音"));
    }

    void fills_trims_and_renumbers_a_long_list() {
        ResultListModel model;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.insert_empty_rows(100001);
        QCOMPARE(model.rowCount(), 100001);
        QCOMPARE(inserted.count(), 1);  // one insertion, however many rows
        for (int row = 0; row < 60000; ++row) {
            model.set_row(row, {QString(), QStringLiteral("李明"), QString::number(row % 100)});
        }
        model.trim_to(60000);
        QCOMPARE(model.rowCount(), 60000);
        model.renumber();
        QCOMPARE(model.text(0, 0), QStringLiteral("1"));
        QCOMPARE(model.text(59999, 0), QStringLiteral("60000"));
        QCOMPARE(model.text(599, 2), QStringLiteral("99"));
    }

    // Row numbers up to 100000 fit their column in every list: none is cut to "10…".
    void number_column_fits_six_digits() {
        for (const auto* columns :
             {&ResultListModel::result_columns(), &ResultListModel::english_columns(),
              &ResultListModel::poet_columns(), &ResultListModel::poem_columns()}) {
            ResultListModel model(*columns);
            QTableView view;
            model.attach_to(&view);
            const int text = view.fontMetrics().horizontalAdvance(QStringLiteral("100000"));
            QVERIFY2(view.columnWidth(0) >= text + 12, qPrintable(columns->at(1).header));
        }
    }

    void removes_rows_and_finds_texts() {
        ResultListModel model;
        for (int i = 1; i <= 3; ++i)
            model.append_row({QString::number(i), QStringLiteral("名%1").arg(i)});
        model.remove_row(1);
        model.renumber();
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.text(1, 0), QStringLiteral("2"));
        QCOMPARE(model.find_row(1, QStringLiteral("名3")), 1);
        QCOMPARE(model.find_row(1, QStringLiteral("名2")), -1);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    void shows_a_line_break_as_a_blank() {
        ResultListModel model;
        model.append_row({"1", QStringLiteral("李\r\n明")});
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("李 明"));
        QCOMPARE(model.text(0, 1), QStringLiteral("李\r\n明"));
    }
};

QTEST_MAIN(ResultListModelTest)
#include "result_list_model_test.moc"
