#include "analysis/ui/score_typed_name.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "analysis/name_analysis.h"
#include "analysis/ui/open_name_detail.h"
#include "common/messages.h"
#include "common/ui/control_names.h"
#include "common/ui/qt_text.h"
#include "common/ui/result_list_model.h"
#include "text/gbk.h"
#include "text/split_characters.h"

namespace langyue {
namespace {

const QString kSurnameBox = controls::kScoringSurnameEdit;
const QString kGivenBox = controls::kScoringGivenNameEdit;
const QString kScoreButton = controls::kScoringButton;
const QString kScoringList = controls::kScoringList;

const QString kJudgementLabel = controls::kScoringJudgementLabel;

// What the scoring page says of a scored name beside its numerology: 名字品评：李明月　宜名
// （音义品质 92 分）：reasons. Empty when the name was not judged.
QString judgement_text(const QString& full_name, const NameAnalysis& analysis) {
    if (!analysis.judgement) return {};
    const NameJudgement& judgement = *analysis.judgement;
    const std::string reasons = joined_reasons(judgement);
    return QStringLiteral("名字品评：%1　%2（音义品质 %3 分）：%4")
        .arg(full_name, QString::fromUtf8(verdict_text(judgement.verdict)))
        .arg(judgement.quality)
        .arg(reasons.empty() ? QStringLiteral("未见不妥之处")
                             : QString::fromStdString(reasons) + QStringLiteral("。"));
}

// A box's text as GBK when it holds at least one character (a text of blanks holds none).
std::string typed_text(const QLineEdit* box) {
    const std::string text = box ? to_gbk(box->text()) : std::string();
    return split_characters(text).empty() ? std::string() : text;
}

}  // namespace

QStringList scoring_row(int number, const QString& surname, const QString& given,
                        const NameAnalysis& analysis, int score) {
    const FiveGrids& grids = analysis.grids;
    const QString grid_text = QStringLiteral("%1,%2,%3,%4,%5")
                                  .arg(grids.heaven)
                                  .arg(grids.person)
                                  .arg(grids.earth)
                                  .arg(grids.total)
                                  .arg(grids.outer);
    return {QString::number(number),
            surname + QStringLiteral("\r\n") + given,
            QString::number(analysis.simplified_total),
            QString::number(grids.total),
            from_gbk(analysis.element_string),
            grid_text,
            from_gbk(analysis.pattern),
            QString::number(score)};
}

bool score_typed_name(QWidget* main_window) {
    const auto* surname_box = main_window->findChild<QLineEdit*>(kSurnameBox);
    const auto* given_box = main_window->findChild<QLineEdit*>(kGivenBox);
    const std::string surname = typed_text(surname_box);
    if (surname.empty()) {
        static const std::string no_surname = gbk("请输入姓氏");
        show_info(no_surname);
        return false;
    }
    const std::string given = typed_text(given_box);
    if (given.empty()) {
        static const std::string no_given = gbk("请输入名字");
        show_info(no_given);
        return false;
    }

    NameAnalysis& analysis = window_name_analysis();
    const int score = score_name(surname, given, analysis);
    if (auto* label = main_window->findChild<QLabel*>(kJudgementLabel)) {
        label->setText(judgement_text(surname_box->text() + given_box->text(), analysis));
    }

    auto* list = main_window->findChild<QTableView*>(kScoringList);
    auto* rows = list ? qobject_cast<ResultListModel*>(list->model()) : nullptr;
    if (!rows) return false;
    const QString name_column = surname_box->text() + QStringLiteral("\r\n") + given_box->text();
    if (rows->find_row(ResultListModel::kName, name_column) >= 0) return false;
    rows->append_row(
        scoring_row(rows->rowCount() + 1, surname_box->text(), given_box->text(), analysis, score));
    return true;
}

bool connect_scoring_button(QWidget* main_window) {
    auto* button = main_window->findChild<QAbstractButton*>(kScoreButton);
    if (!button) return false;
    QObject::connect(button, &QAbstractButton::clicked, main_window,
                     [main_window] { score_typed_name(main_window); });
    return true;
}

}  // namespace langyue
