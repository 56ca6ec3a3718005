#include "common/ui/export_folder.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "common/messages.h"
#include "common/ui/qt_text.h"

namespace langyue {
namespace {
QString last_folder;
}  // namespace

QString choose_export_folder(QWidget* parent) {
    QString start = last_folder;
    if (start.isEmpty()) {
        start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    const QString folder =
        QFileDialog::getExistingDirectory(parent, QStringLiteral("选择导出名单的文件夹"), start);
    if (!folder.isEmpty()) last_folder = folder;
    return folder;
}

void tell_where_file_was_written(const QString& path, bool opened) {
    QString text = QStringLiteral("名单已导出到：\n") + QDir::toNativeSeparators(path);
    if (!opened) text += QStringLiteral("\n\n系统中没有能打开它的程序，请按上面的位置找到它。");
    show_info(to_gbk(text));
}

}  // namespace langyue
