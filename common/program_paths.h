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
    std::string scratch_dir;  // writable: the pages the program makes (temp.html ...), see
                              // page_folder.h; empty until a page folder is made
};

// The build layout rooted at `directory`: data/ for database and pages, Help/ for the manual.
// Tests and tools point this at folders of their own; the program itself keeps its pages
// apart (page_folder.h).
void set_program_directory(const std::string& directory);
void set_program_files(const ProgramFiles& files);
// Changes only the folder pages are written to.
void set_scratch_directory(const std::string& directory);
ProgramFiles program_files();

// Where the files of a program started from `executable_dir` are: the build layout when
// <executable_dir>/data/namedata.db exists, otherwise the first share/langyue holding the
// database among <executable_dir>/../share, $XDG_DATA_HOME and $XDG_DATA_DIRS. Nothing found:
// empty. The pages' folder is not chosen here: the window makes one per run (page_folder.h),
// never in the program's folder.
std::optional<ProgramFiles> locate_program_files(const std::string& executable_dir);
// locate_program_files(executable_directory()) made current, keeping the scratch folder set
// before; false when nothing was found (the build layout beside the executable is set
// anyway, so the error names that place).
bool use_program_files_of_executable();

std::string data_directory();
std::string help_directory();
// The database file, data_directory() + "/namedata.db".
std::string database_file();
// A page file in the scratch folder, e.g. data_file("temp.html"); empty when no scratch folder
// is set (no page is then written anywhere else, such as the root folder).
std::string data_file(const std::string& name);

// The user's cache folder: $XDG_CACHE_HOME when it is an absolute path, else ~/.cache.
std::string user_cache_directory();
// The user's runtime folder: $XDG_RUNTIME_DIR when it is an absolute path, else empty.
std::string user_runtime_directory();

// The directory of the running executable (from /proc/self/exe).
std::string executable_directory();

}  // namespace langyue
