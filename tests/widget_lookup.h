// Finding the window's controls by their Chinese object names: only the tests do this, as a
// user would find a control by what it is called. The program itself hands typed pointers.
#pragma once

#include <QString>
#include <QTableView>
#include <QWidget>

#include "common/ui/control_factory.h"
#include "common/ui/result_list_model.h"

namespace langyue::test {

template <typename Widget>
Widget* control(const QWidget& root, const QString& name) {
    return root.findChild<Widget*>(name);
}

inline QTableView* list_view(const QWidget& root, const QString& name) {
    return control<QTableView>(root, name);
}

// The text-list model of a list view (nullptr for a list of typed name rows).
inline ResultListModel* list_model(const QWidget& root, const QString& name) {
    return list_model_of(list_view(root, name));
}

}  // namespace langyue::test
