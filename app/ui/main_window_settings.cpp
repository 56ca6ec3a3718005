// Settings and naming records of the main window: restored into the naming form while the
// window is created, written a second after each change and when it closes; records added,
// opened and deleted.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include "app/naming_records.h"
#include "app/settings.h"
#include "app/ui/main_window.h"
#include "app/ui/skins.h"
#include "common/ui/control_factory.h"
#include "common/ui/control_names.h"
#include "common/ui/naming_form.h"
#include "common/ui/qt_text.h"
#include "common/ui/result_list_model.h"
#include "common/messages.h"
#include "db/name_database.h"
#include "text/gbk.h"

namespace langyue {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// How long the window waits after the first unsaved change before saving: a burst of typing
// is one save, and a crash loses at most this last moment of the session. Later changes do
// not push the save back, so a steady stream of them is still saved every second.
constexpr int kSettingsSaveDelayMs = 1000;

std::string file_path(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A typed text as GBK for the settings file. A character GBK lacks (pasted or typed through an
// input method) is left out, instead of the whole text failing to convert and being lost.
std::string typed_text_gbk(const QLineEdit* box) {
    const QString text = box->text();
    std::string converted = to_gbk(text);
    if (!converted.empty() || text.isEmpty()) return converted;
    for (const uint code_point : text.toUcs4()) {
        converted += to_gbk(QString::fromUcs4(reinterpret_cast<const char32_t*>(&code_point), 1));
    }
    return converted;
}

// What to write for a text shown as `shown` that was read as `read`: `read` again when the
// window could not show it (the box holds its failed conversion and the user left it so),
// otherwise the shown text.
std::string kept_or_shown(const QString& shown, const std::string& read,
                          const std::string& shown_gbk) {
    const bool undecodable = !read.empty() && to_gbk(from_gbk(read)) != read;
    return undecodable && shown == from_gbk(read) ? read : shown_gbk;
}

std::string box_value(const QLineEdit* box, const std::string& read) {
    return kept_or_shown(box->text(), read, typed_text_gbk(box));
}

// The selected row of a list, or -1.
int selected_row(QTableView* view) {
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

}  // namespace

void MainWindow::restore_settings() {
    std::string problem;
    restored_ = read_settings(file_path(settings_file_), &problem);
    const SavedSettings& saved = restored_;
    if (!problem.empty()) show_info(problem);
    show_saved_in_form(saved);
    combination_page_.characters->setText(from_gbk(saved.combination_text));
    english_page_.given_name->setText(from_gbk(saved.english_given_name));
    scoring_page_.given_name->setText(from_gbk(saved.scoring_given_name));

    ResultListModel* records = list_model_of(records_page_.list);
    records->clear();
    records->insert_empty_rows(static_cast<int>(saved.records.size()));
    for (size_t i = 0; i < saved.records.size(); ++i) {
        const NamingRecord& record = saved.records[i];
        QStringList row{QString::number(i + 1), from_gbk(record.name)};
        for (const std::string& column : record.columns) row.append(from_gbk(column));
        records->set_row(static_cast<int>(i), row);
    }
    last_saved_ = restored_;
    settings_restored_ = true;
}

void MainWindow::show_saved_in_form(const SavedSettings& saved) {
    NamingFormValues values = form_->values();
    values.surname = from_gbk(saved.surname);
    // The surname box shows the text as saved; the form keeps it without blanks.
    mode_page_.surname->setText(from_gbk(saved.surname));
    values.surname = form_->values().surname;
    values.sex_index = saved.sex_index;
    values.given_length = saved.name_length_index + 1;
    values.filter_names = saved.filter_names;
    if (saved.birth) values.birth = *saved.birth;
    values.mode = saved.mode;
    form_->set_values(values);
    if (saved.skin != 0) apply_skin(saved.skin);
}

void MainWindow::watch_settings_changes() {
    save_timer_ = new QTimer(this);
    save_timer_->setSingleShot(true);
    save_timer_->setInterval(kSettingsSaveDelayMs);
    connect(save_timer_, &QTimer::timeout, this, &MainWindow::save_changed_settings);
    connect(form_, &NamingForm::changed, this, &MainWindow::settings_changed);
    for (QLineEdit* box : {mode_page_.surname, combination_page_.characters,
                           english_page_.given_name, scoring_page_.given_name}) {
        connect(box, &QLineEdit::textChanged, this, &MainWindow::settings_changed);
    }
    const ResultListModel* records = list_model_of(records_page_.list);
    connect(records, &QAbstractItemModel::rowsInserted, this, &MainWindow::settings_changed);
    connect(records, &QAbstractItemModel::rowsRemoved, this, &MainWindow::settings_changed);
    connect(records, &QAbstractItemModel::dataChanged, this, &MainWindow::settings_changed);
    connect(records, &QAbstractItemModel::modelReset, this, &MainWindow::settings_changed);
}

void MainWindow::settings_changed() {
    // Filling the controls from the file is no change; after close nothing more is saved.
    if (settings_restored_ && !settings_saved_ && !save_timer_->isActive()) save_timer_->start();
}

SavedSettings MainWindow::window_settings() const {
    SavedSettings settings;
    settings.surname = box_value(mode_page_.surname, restored_.surname);
    const NamingFormValues& form = form_->values();
    settings.sex_index = form.sex_index;
    settings.name_length_index = form.given_length - 1;
    settings.combination_text = box_value(combination_page_.characters, restored_.combination_text);
    settings.english_given_name = box_value(english_page_.given_name, restored_.english_given_name);
    settings.scoring_given_name = box_value(scoring_page_.given_name, restored_.scoring_given_name);
    settings.filter_names = form.filter_names;
    settings.birth = form.birth;
    settings.mode = form.mode;
    settings.skin = current_skin();

    const ResultListModel* records = list_model_of(records_page_.list);
    settings.records.reserve(static_cast<size_t>(records->rowCount()));
    for (int row = 0; row < records->rowCount(); ++row) {
        // A row read from the file keeps its bytes where the window could not show them.
        const NamingRecord read = static_cast<size_t>(row) < restored_.records.size()
                                      ? restored_.records[static_cast<size_t>(row)]
                                      : NamingRecord{};
        NamingRecord record;
        const QString name = records->text(row, 1);
        record.name = kept_or_shown(name, read.name, to_gbk(name));
        for (size_t column = 0; column < record.columns.size(); ++column) {
            const QString text = records->text(row, static_cast<int>(column) + 2);
            record.columns[column] = kept_or_shown(text, read.columns[column], to_gbk(text));
        }
        settings.records.push_back(std::move(record));
    }
    return settings;
}

FileWriteOutcome MainWindow::write_settings() {
    const SavedSettings now = window_settings();
    FileWriteOutcome saved = write_settings_changes(file_path(settings_file_), last_saved_, now);
    if (saved) last_saved_ = now;
    return saved;
}

void MainWindow::save_changed_settings() {
    if (save_timer_ != nullptr) save_timer_->stop();
    const FileWriteOutcome saved = write_settings();
    if (saved) {
        save_failure_told_ = false;
        return;
    }
    // A failed write leaves the earlier file whole, and is said once: the changes are kept in
    // the window and tried again at the next change and at close.
    if (save_failure_told_) return;
    save_failure_told_ = true;
    show_error(gbk("设置无法保存到") + utf8_to_gbk(file_path(settings_file_)) +
               gbk("，本次的修改没有保存：") + saved.message);
}

void MainWindow::save_settings() {
    // Closing the window and "退出程序" both come here; the work is done once.
    if (settings_saved_) return;
    settings_saved_ = true;
    name_database().close();
    cancel_generation();
    save_changed_settings();
    QCoreApplication::exit(0);
}

void MainWindow::add_naming_record(const QString& typed_surname, const QString& typed_given_name,
                                   const QStringList& columns) {
    // Blanks around the parts are no part of the name: kept, they made "李 " a two-character
    // surname when the record was opened again.
    const QString surname = typed_surname.trimmed();
    const QString given_name = typed_given_name.trimmed();
    ResultListModel* records = list_model_of(records_page_.list);
    const std::string surname_gbk = to_gbk(surname);
    const std::string given_gbk = to_gbk(given_name);
    for (int row = 0; row < records->rowCount(); ++row) {
        if (record_name_matches(to_gbk(records->text(row, 1)), surname_gbk, given_gbk)) return;
    }
    QStringList row{QString::number(records->rowCount() + 1), surname + kLineBreak + given_name};
    for (int column = 0; column < 6; ++column) row.append(columns.value(column));
    records->append_row(row);
}

void MainWindow::open_naming_record() {
    QTableView* view = records_page_.list;
    const int row = selected_row(view);
    const QString name = list_model_of(view)->text(row, 1);
    if (row < 0 || name.isEmpty()) return;
    // The record's name is surname, CR LF, given name; the detail window splits it at the
    // line break and adds no record.
    open_name_detail(view);
}

void MainWindow::delete_naming_record() {
    QTableView* view = records_page_.list;
    ResultListModel* records = list_model_of(view);
    const int row = selected_row(view);
    if (row < 0 || records->text(row, 1).isEmpty()) return;
    records->remove_row(row);
    records->renumber();
}

}  // namespace langyue
