#include "analysis/ui/checked_name_box.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>

#include "common/messages.h"
#include "common/ui/qt_text.h"

namespace langyue {

std::optional<std::string> checked_box_text(const QLineEdit* box, NamePart part) {
    const NameInputCheck check =
        check_name_input(box ? box->text().toStdString() : std::string(), part);
    if (!check.accepted()) {
        show_info(check.error);
        return std::nullopt;
    }
    if (!check.note.empty() && box) {
        if (auto* window = qobject_cast<QMainWindow*>(box->window())) {
            window->statusBar()->showMessage(from_gbk(check.note), 8000);
        }
    }
    return check.text;
}

}  // namespace langyue
