// program_start: the main window as an ordinary window; the program runs until it closes.
#include <QApplication>

#include "app/ui/main_window.h"
#include "app/ui/single_instance.h"
#include "app/ui/skins.h"
#include "common/program_paths.h"
#include "common/ui/message_box.h"
#include "common/ui/program_images.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("langyue"));
    QApplication::setWindowIcon(langyue::window_icon());
    langyue::set_program_directory(langyue::executable_directory());
    langyue::install_message_boxes();
    // The skin engine is ready before the first window is made; the window's start-skin step
    // applies the start skin.
    langyue::load_skin_engine();
    langyue::SingleInstance instance;
    langyue::MainWindow window;
    if (!window.main_window_created(instance)) return 1;
    return application.exec();
}
