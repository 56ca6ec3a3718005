#include "common/ui/naming_form.h"

namespace langyue {

template <typename T>
void NamingForm::assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    emit changed();
}

void NamingForm::set_surname(const QString& surname) {
    QString trimmed = surname;
    trimmed.remove(QLatin1Char(' ')).remove(QChar(0x3000));
    assign(values_.surname, trimmed);
}

void NamingForm::set_sex_index(int index) { assign(values_.sex_index, index == 1 ? 1 : 0); }

void NamingForm::set_given_length(int length) { assign(values_.given_length, length == 2 ? 2 : 1); }

void NamingForm::set_birth(const BirthTime& birth) { assign(values_.birth, birth); }

void NamingForm::set_generation_character(const GenerationCharacterSetting& setting) {
    assign(values_.generation_character, setting);
}

void NamingForm::set_filter_names(bool on) { assign(values_.filter_names, on); }

void NamingForm::set_element_boxes(const ElementBoxes& boxes) {
    assign(values_.element_boxes, boxes);
}

void NamingForm::set_mode(int mode) { assign(values_.mode, mode); }

void NamingForm::set_values(const NamingFormValues& values) {
    values_ = values;
    emit changed();
}

}  // namespace langyue
