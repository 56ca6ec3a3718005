#include "generation/ui/english_page.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "analysis/name_input.h"
#include "common/messages.h"
#include "common/ui/control_names.h"
#include "common/ui/qt_text.h"
#include "common/ui/result_list_model.h"
#include "generation/ui/english_pronunciation.h"
#include "generation/ui/poetry_page.h"

namespace langyue {
namespace {

// The name-length box's number; 0 (an open end) for a box without a number.
int length_of(const QComboBox* box) {
    return box == nullptr ? 0 : box->currentText().trimmed().toInt();
}

}  // namespace

EnglishNamesPage::EnglishNamesPage(const EnglishPage& page, QObject* parent)
    : QObject(parent), root_(page.page), pronunciation_(new EnglishPronunciation(this)) {
    surname_ = page.surname;
    given_name_ = page.given_name;
    for (size_t i = 0; i < page.genders.size(); ++i) genders_[i] = page.genders[i];
    shortest_ = page.shortest;
    longest_ = page.longest;
    list_ = page.list;
    connect(page.generate, &QAbstractButton::clicked, this, &EnglishNamesPage::generate);
}

ResultListModel* EnglishNamesPage::list_model() const { return page_list_model(list_); }

EnglishNameInputs EnglishNamesPage::inputs() const {
    EnglishNameInputs in;
    if (given_name_ != nullptr)
        in.given_name = check_name_input(given_name_->text().toStdString(), NamePart::kGivenName).text;
    in.gender = 0;
    for (int i = 0; i < 3; ++i) {
        if (genders_[i] != nullptr && genders_[i]->isChecked()) in.gender = i + 1;
    }
    in.min_length = length_of(shortest_);
    in.max_length = length_of(longest_);
    return in;
}

void EnglishNamesPage::add_row(const EnglishNameRow& row) {
    if (ResultListModel* model = list_model()) {
        model->append_row({QString::number(row.number), from_gbk(row.name),
                           from_gbk(row.chinese_reading), from_gbk(row.meaning)});
    }
}

void EnglishNamesPage::generate() {
    // The shared name checks decide; their message is shown without an icon on this page.
    const auto refused = [](const QLineEdit* box, NamePart part) {
        const NameInputCheck check =
            check_name_input(box ? box->text().toStdString() : std::string(), part);
        if (check.accepted()) return false;
        show_message({check.error, gbk("提示"), MessageIcon::kNone, MessageButtons::kOk});
        return true;
    };
    if (refused(surname_, NamePart::kSurname) || refused(given_name_, NamePart::kGivenName)) return;
    if (ResultListModel* model = list_model()) model->clear();
    emit generate_requested();
}

void EnglishNamesPage::play_english_name() {
    ResultListModel* model = list_model();
    if (model == nullptr || list_->selectionModel() == nullptr) return;
    const QModelIndexList rows = list_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return;
    const QString name = model->text(rows.first().row(), 1);
    if (name.isEmpty()) return;
    pronunciation_->pronounce(name);
}

}  // namespace langyue
