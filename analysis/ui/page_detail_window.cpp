#include "analysis/ui/page_detail_window.h"

#include "common/program_paths.h"
#include "common/ui/control_names.h"
#include "common/ui/html_view.h"

namespace langyue {

PageDetailWindow::PageDetailWindow(const QString& caption, const QString& page_path,
                                   QWidget* parent)
    : DetailWindowFrame(parent) {
    setWindowTitle(caption);
    view_ = new HtmlView(this);
    view_->setObjectName(controls::kPoemView);
    view_->setGeometry(0, 40, 864, 440);
    place_content(width(), height());
    view_->open_page(page_path);
    page_visited(0);
}

PageDetailWindow::PageDetailWindow(QWidget* parent)
    : PageDetailWindow(window_caption(), QString::fromStdString(data_file("temp.html")), parent) {}

void PageDetailWindow::print_current() { view_->print_page(); }

void PageDetailWindow::show_page(int) { view_->moveCursor(QTextCursor::Start); }

void PageDetailWindow::place_content(int width, int height) {
    if (view_) view_->resize(width - 1, height - 70);
}

}  // namespace langyue
