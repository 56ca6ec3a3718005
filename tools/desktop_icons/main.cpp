// desktop_icons: writes the program's icon as PNG files for the desktop's icon theme,
// <output>/<N>x<N>/apps/langyue.png for every size the hicolor theme is asked for.
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

#include "common/ui/program_images.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: desktop_icons OUTPUT_FOLDER\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(output).arg(size);
        QDir().mkpath(folder);
        if (!langyue::program_icon_picture(size).save(folder + QStringLiteral("/langyue.png"))) {
            std::fprintf(stderr, "desktop_icons: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
