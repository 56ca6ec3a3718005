// program_start: the main window as an ordinary window; the program runs until it closes.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "app/ui/chinese_qt_dialogs.h"
#include "app/ui/main_window.h"
#include "app/ui/single_instance.h"
#include "app/ui/skins.h"
#include "common/page_folder.h"
#include "common/program_paths.h"
#include "common/ui/message_box.h"
#include "common/ui/program_images.h"

namespace {

// --help and --version are answered before any window exists (no display needed).
int answer_help_or_version(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf(
                "usage: langyue [--help | --version] [Qt options such as -platform offscreen]\n"
                "朗月宝宝取名软件: proposes and evaluates Chinese given names.\n"
                "The command-line tool is langyue-cli (langyue-cli --help).\n");
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("langyue %s\n", LANGYUE_VERSION);
            return 0;
        }
    }
    return -1;
}

// QApplication has taken out the options it knows (-platform, -style ...); whatever is left
// is a usage error, since the program takes no arguments of its own.
bool only_qt_options_given(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::fprintf(stderr, "langyue: unknown argument %s (see langyue --help)\n", argv[i]);
    }
    return argc <= 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int answered = answer_help_or_version(argc, argv); answered >= 0) return answered;
    QApplication application(argc, argv);
    if (!only_qt_options_given(argc, argv)) return 2;
    QApplication::setApplicationName(QStringLiteral("langyue"));
    QApplication::setApplicationVersion(QStringLiteral(LANGYUE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("io.github.langyue.Langyue"));
    QApplication::setWindowIcon(langyue::window_icon());
    langyue::install_chinese_qt_translations(application);
    langyue::use_program_files_of_executable();
    // The pages the views show go to a folder of this run's own, removed when it ends: never
    // the program's folder, never another instance's pages.
    const langyue::InstancePageFolder pages;
    langyue::set_scratch_directory(pages.path());
    langyue::install_message_boxes();
    // The skin engine is ready before the first window is made; the window's start-skin step
    // applies the start skin.
    langyue::load_skin_engine();
    langyue::SingleInstance instance;
    langyue::MainWindow window;
    if (!window.main_window_created(instance)) return 1;
    return application.exec();
}
