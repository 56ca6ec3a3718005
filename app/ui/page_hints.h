// The status bar's hint for each main page: a mode's own page (and the mode page) shows the
// mode's hint, the other pages say what they are for, so the bar never keeps the last mode's
// words on an unrelated page.
#pragma once

namespace langyue {

struct PageHint {
    int status_image;  // an image of the status image list; -1 for none
    const char* text;
};

// The hint of `page` (common/main_page.h); `checked_mode` is the mode page's chosen mode.
PageHint page_hint(int page, int checked_mode);

}  // namespace langyue
