#include "app/ui/chinese_qt_dialogs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace langyue {

bool install_chinese_qt_translations(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    // qt_zh_CN is the catalogue that pulls in qtbase_zh_CN, qtmultimedia_zh_CN and the rest.
    if (!translator->load(QStringLiteral("qt_zh_CN"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace langyue
