#include "common/ui/page_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>

namespace langyue {

QString page_font_sample() {
    return QStringLiteral("艹钅氵扌纟讠礻衤犭阝冫刂亻彳丬李朗月淼鑫燚垚犇骉堃喆祎"
                          "āáǎàōóǒòēéěèīíǐìūúǔùǖǘǚǜü");
}

QString page_font_family() {
    static const QString chosen = [] {
        const QString sample = page_font_sample();
        for (const char* family :
             {"Noto Serif CJK SC", "Noto Sans CJK SC", "Source Han Serif SC", "Source Han Sans SC",
              "WenQuanYi Zen Hei", "WenQuanYi Micro Hei", "AR PL UMing CN", "SimSun",
              "Microsoft YaHei"}) {
            const QString name = QString::fromLatin1(family);
            if (!QFontDatabase::hasFamily(name)) continue;
            const QRawFont raw = QRawFont::fromFont(QFont(name));
            bool every = raw.isValid();
            for (const uint code : sample.toUcs4()) every = every && raw.supportsCharacter(code);
            if (every) return name;
        }
        return QString();
    }();
    return chosen;
}

void install_page_font() {
    const QString family = page_font_family();
    if (family.isEmpty()) return;
    for (const char* name : {"宋体", "SimSun", "serif", "sans-serif"}) {
        const QString alias = QString::fromUtf8(name);
        if (!QFont::substitutes(alias).contains(family)) {
            QFont::removeSubstitutions(alias);
            QFont::insertSubstitution(alias, family);
        }
    }
}

}  // namespace langyue
