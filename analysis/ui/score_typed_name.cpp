#include "analysis/ui/score_typed_name.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "analysis/name_analysis.h"
#include "analysis/ui/checked_name_box.h"
#include "analysis/ui/open_name_detail.h"
#include "common/messages.h"
#include "common/ui/control_names.h"
#include "common/ui/naming_form.h"
#include "common/ui/qt_text.h"
#include "common/ui/result_list_model.h"
#include "text/gbk.h"

namespace langyue {
namespace {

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

bool score_typed_name(const ScoringPage& page, const NamingForm& form) {
    const std::optional<std::string> surname_text =
        checked_box_text(page.surname, NamePart::kSurname);
    if (!surname_text) return false;
    const std::optional<std::string> given_text =
        checked_box_text(page.given_name, NamePart::kGivenName);
    if (!given_text) return false;
    const std::string& surname = *surname_text;
    const std::string& given = *given_text;

    NameAnalysis& analysis = window_name_analysis();
    const int score = score_name(surname, given, analysis, chosen_sex(form.values()));
    // The name as checked (blanks taken out), never as typed, on the line and in the list.
    const QString shown_surname = from_gbk(surname);
    const QString shown_given = from_gbk(given);
    page.judgement->setText(judgement_text(shown_surname + shown_given, analysis));

    auto* rows = qobject_cast<ResultListModel*>(page.list->model());
    if (!rows) return false;
    const QString name_column = shown_surname + QStringLiteral("\r\n") + shown_given;
    if (rows->find_row(ResultListModel::kName, name_column) >= 0) return false;
    rows->append_row(scoring_row(rows->rowCount() + 1, shown_surname, shown_given, analysis, score));
    return true;
}

void bind_scoring_page(const ScoringPage& page, NamingForm& form) {
    bind_birth_time_lists(page.birth, form);
    QObject::connect(page.score, &QAbstractButton::clicked, page.page,
                     [page, &form] { score_typed_name(page, form); });
}

}  // namespace langyue
