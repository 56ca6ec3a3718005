// The one naming form of the window: everything the user says about the child and the run.
// Every page shows and edits it; generation, the name reports, the scoring page, the chart and
// the 喜用神 button read it, never another page's widgets. The settings load into it at start
// and are saved from it. Lives on the window's thread.
#pragma once

#include <QObject>
#include <QString>

#include "common/naming_choices.h"

namespace langyue {

struct NamingFormValues {
    QString surname;         // as checked: blanks taken out
    int sex_index = 0;       // 0 男, 1 女
    int given_length = 1;    // 1 or 2 characters
    BirthTime birth;
    GenerationCharacterSetting generation_character;  // 辈分
    bool filter_names = true;                         // 过滤不雅名字
    ElementBoxes element_boxes;                       // the super-lucky page's choices
    int mode = 0;            // the mode chosen on the page 模式选择 (GenerationMode order)

    bool operator==(const NamingFormValues&) const = default;

    QString sex_text() const { return sex_index == 1 ? QStringLiteral("女") : QStringLiteral("男"); }
};

class NamingForm : public QObject {
    Q_OBJECT

public:
    explicit NamingForm(QObject* parent = nullptr) : QObject(parent) {}

    const NamingFormValues& values() const { return values_; }

    // Each setter changes one value and emits changed() when it really changed, so a page that
    // shows the form can write back what its widget holds without starting a loop.
    void set_surname(const QString& surname);
    void set_sex_index(int index);
    void set_given_length(int length);
    void set_birth(const BirthTime& birth);
    void set_generation_character(const GenerationCharacterSetting& setting);
    void set_filter_names(bool on);
    void set_element_boxes(const ElementBoxes& boxes);
    void set_mode(int mode);
    // Everything at once (the settings at start); emits changed() once.
    void set_values(const NamingFormValues& values);

signals:
    void changed();

private:
    template <typename T>
    void assign(T& field, const T& value);

    NamingFormValues values_;
};

}  // namespace langyue
