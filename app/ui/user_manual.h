// The user manual (用户手册.html in the help folder), opened in the system's viewer, or in the
// program's own viewer when the system has none.
#pragma once

#include <QString>

class QWidget;

namespace langyue {

// The manual's path: help_directory() followed by "/用户手册.html".
QString user_manual_path();

// Shows the manual at `path` in a window of the program's own (deleted when closed).
QWidget* show_user_manual_in_program(const QString& path);

// Asks the system to open the manual, and shows it in the program when the system cannot;
// nothing happens (and no message is shown) when the file is missing. True when it was shown.
bool open_user_manual_document();

}  // namespace langyue
