// Where the program's files are: the database, the manual and the scratch folder for the pages
// it writes. Two layouts are known: the build folder (data/ and Help/ beside the executable)
// and an installed one (<prefix>/share/langyue, found through the XDG data folders).
#pragma once

#include <optional>
#include <string>

namespace langyue {

struct ProgramFiles {
    std::string data_dir;     // holds namedata.db
    std::string help_dir;     // holds the user manual and its images/
    std::string scratch_dir;  // writable: the report pages the program makes (temp.html ...)
};

// The build layout rooted at `directory`: data/ for database and pages, Help/ for the manual.
// Tests and tools point this at folders of their own.
void set_program_directory(const std::string& directory);
void set_program_files(const ProgramFiles& files);
ProgramFiles program_files();

// Where the files of a program started from `executable_dir` are: the build layout when
// <executable_dir>/data/namedata.db exists, otherwise the first share/langyue holding the
// database among <executable_dir>/../share, $XDG_DATA_HOME and $XDG_DATA_DIRS. Pages then go
// to $XDG_CACHE_HOME/langyue. Nothing found: empty.
std::optional<ProgramFiles> locate_program_files(const std::string& executable_dir);
// locate_program_files(executable_directory()) made current; false when nothing was found
// (the build layout beside the executable is set anyway, so the error names that place).
bool use_program_files_of_executable();

std::string data_directory();
std::string help_directory();
// The database file, data_directory() + "/namedata.db".
std::string database_file();
// A page file in the scratch folder, e.g. data_file("temp.html").
std::string data_file(const std::string& name);

// The directory of the running executable (from /proc/self/exe).
std::string executable_directory();

}  // namespace langyue
