// Where exported name lists go: a folder the user picks (first offered in the documents
// folder, then the one picked last), and the message that says where the file was written.
#pragma once

#include <QString>

class QWidget;

namespace langyue {

// Asks for a folder, starting in the folder chosen last or else the user's documents folder.
// Empty when the user cancelled.
QString choose_export_folder(QWidget* parent);

// Tells the user (through the message seam) that `path` was written. When `opened` is false
// no program could open it, and the message says so: the path is the only way to it.
void tell_where_file_was_written(const QString& path, bool opened);

}  // namespace langyue
