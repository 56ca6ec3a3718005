#include "app/ui/user_manual.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>

#include "common/program_paths.h"
#include "common/ui/control_names.h"

namespace langyue {

QString user_manual_path() {
    return QFile::decodeName(QByteArray::fromStdString(help_directory())) +
           QStringLiteral("/用户手册.html");
}

QWidget* show_user_manual_in_program(const QString& path) {
    // The manual is UTF-8 HTML with its pictures in images/ beside it; QTextBrowser follows
    // its charset and relative links by itself.
    auto* browser = new QTextBrowser;
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->setObjectName(controls::kUserManualWindow);
    browser->setWindowTitle(QStringLiteral("使用帮助"));
    browser->setOpenExternalLinks(true);
    browser->setSource(QUrl::fromLocalFile(path));
    // On the screen the user works on, within its free area: a window of its own size placed
    // by the system alone may open partly off a small screen.
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    const QRect free = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 900, 680);
    QRect frame(0, 0, std::min(900, free.width()), std::min(680, free.height()));
    frame.moveCenter(free.center());
    browser->setGeometry(frame);
    browser->show();
    return browser;
}

bool open_user_manual_document() {
    const QString path = user_manual_path();
    if (!QFileInfo::exists(path)) return false;
    // No opener on the system (openUrl says so): the program's own viewer shows it.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) show_user_manual_in_program(path);
    return true;
}

}  // namespace langyue
