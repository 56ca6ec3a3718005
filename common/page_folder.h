// The pages a running program writes for its views (the name report, the character and surname
// pages, the poem, article and dictionary pages): the folder they go to and the writing of one.
// Each running program has a private folder of its own under the user's runtime or cache
// folder, removed when it ends, so pages never go to the program's folder (which may be
// read-only) and two instances never show each other's pages.
#pragma once

#include <string>
#include <vector>

namespace langyue {

// Where the folders of running programs are made: $XDG_RUNTIME_DIR/langyue when
// $XDG_RUNTIME_DIR names an existing folder by an absolute path, else $XDG_CACHE_HOME/langyue
// (~/.cache/langyue).
std::string page_folders_parent();

// One running program's page folder, "pages-<pid>-XXXXXX" under page_folders_parent(), made
// private to the user (mode 0700); falls back to the cache folder when the runtime folder
// refuses it. Folders whose program no longer runs (it crashed before removing its own) are
// removed on the way. The folder and its pages are removed with the object.
class InstancePageFolder {
public:
    InstancePageFolder();
    ~InstancePageFolder();
    InstancePageFolder(const InstancePageFolder&) = delete;
    InstancePageFolder& operator=(const InstancePageFolder&) = delete;

    // Empty when no folder could be made anywhere; every page write then fails and says so.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Writes a page file into the scratch folder of program_files() (data_file(name)), through a
// temporary file and a rename. When it cannot be written, the earlier page of that name is
// removed, so no view shows it in the new one's place, and the user is told through the
// message seam which file could not be written and why. False then.
bool write_page(const std::string& name, const std::string& bytes);

// While one lives (on this thread), the failures of write_page are gathered and told in one
// message when it goes, so an action that writes several pages (a name's detail writes six)
// says a failing folder once, not six times.
class PageWriteBatch {
public:
    PageWriteBatch();
    ~PageWriteBatch();
    PageWriteBatch(const PageWriteBatch&) = delete;
    PageWriteBatch& operator=(const PageWriteBatch&) = delete;

private:
    friend bool write_page(const std::string& name, const std::string& bytes);
    PageWriteBatch* outer_;
    std::vector<std::string> failures_;  // one GBK line each: the file and why
};

}  // namespace langyue
