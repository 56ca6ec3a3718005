#include "analysis/ui/score_typed_name.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "analysis/name_analysis.h"
#include "analysis/ui/checked_name_box.h"
#include "analysis/ui/open_name_detail.h"
#include "common/messages.h"
#include "common/ui/control_names.h"
#include "common/ui/qt_text.h"
#include "common/ui/result_list_model.h"
#include "text/gbk.h"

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
    const std::optional<std::string> surname_text = checked_box_text(surname_box, NamePart::kSurname);
    if (!surname_text) return false;
    const std::optional<std::string> given_text = checked_box_text(given_box, NamePart::kGivenName);
    if (!given_text) return false;
    const std::string& surname = *surname_text;
    const std::string& given = *given_text;

    NameAnalysis& analysis = window_name_analysis();
    const int score = score_name(surname, given, analysis, chosen_sex(main_window));
    if (auto* label = main_window->findChild<QLabel*>(kJudgementLabel)) {
        label->setText(judgement_text(surname_box->text() + given_box->text(), analysis));
    }

    auto* list = main_window->findChild<QTableView*>(kScoringList);
    auto* rows = list ? qobject_cast<ResultListModel*>(list->model()) : nullptr;
    if (!rows) return false;
    // The list shows the name as checked (spaces taken out), not as typed.
    const QString shown_surname = from_gbk(surname);
    const QString shown_given = from_gbk(given);
    const QString name_column = shown_surname + QStringLiteral("\r\n") + shown_given;
    if (rows->find_row(ResultListModel::kName, name_column) >= 0) return false;
    rows->append_row(scoring_row(rows->rowCount() + 1, shown_surname, shown_given, analysis, score));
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
