// Chinese for Qt's own words (message-box buttons, print and file dialogs): the program's text
// is Chinese, so Qt's translations for zh_CN are installed whatever the locale says.
#pragma once

class QCoreApplication;

namespace langyue {

// Loads Qt's zh_CN catalogue from the system's Qt translations folder and installs it in the
// application. False when the catalogue is not there (qt6-translations-l10n missing).
bool install_chinese_qt_translations(QCoreApplication& application);

}  // namespace langyue
