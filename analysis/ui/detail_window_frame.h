// What both detail windows and the article reader share: the toolbar "首页 后退 前进 导出 打印
// 退出" with a separator between each two buttons, the 4-pixel separator line under it and the
// status bar. 首页 shows the window's first page, 后退 and 前进 go through the pages seen (a
// tab, an article), 导出 saves the page shown as HTML or PDF, 打印 prints it, 退出 closes.
#pragma once

#include <QWidget>
#include <optional>

#include "common/page_history.h"

class QAction;
class QGroupBox;
class QStatusBar;
class QToolBar;

namespace langyue {

class HtmlView;

class DetailWindowFrame : public QWidget {
    Q_OBJECT

public:
    // Toolbar positions (separators included) of the buttons.
    static constexpr int kHomePosition = 0;
    static constexpr int kBackPosition = 2;
    static constexpr int kForwardPosition = 4;
    static constexpr int kExportPosition = 6;
    static constexpr int kPrintPosition = 8;
    static constexpr int kExitPosition = 10;
    // The fixed caption of both windows.
    static QString window_caption();

    QToolBar* toolbar() const { return toolbar_; }
    // The toolbar's button at `position` (separators counted).
    QAction* toolbar_action(int position) const;
    // Presses a toolbar button, as a click would.
    void press(int position) { toolbar_clicked(position); }

protected:
    // A top-level window of 876 x 534 at 50, 50, destroyed when it closes.
    explicit DetailWindowFrame(QWidget* parent);

    // The print button: the view on show prints its page after the print dialog.
    virtual void print_current() = 0;
    // Places the content for a client area of `width` x `height`.
    virtual void place_content(int width, int height) = 0;
    // Shows page `page` (0 is the first) without recording it; the view showing a page.
    virtual void show_page(int page) = 0;
    virtual HtmlView* shown_view() const = 0;

    // A window calls this when the user goes to a page, so 后退 can come back to it.
    void page_visited(int page);
    // Forgets the pages seen (a window given new content).
    void forget_pages();

    void resizeEvent(QResizeEvent* event) override;

private:
    void toolbar_clicked(int position);
    void go_to(std::optional<int> page);
    void update_history_buttons();

    PageHistory history_;
    bool replaying_ = false;  // a page shown by 后退/前进 is not a new visit
    QToolBar* toolbar_ = nullptr;
    QGroupBox* separator_ = nullptr;
    QStatusBar* status_bar_ = nullptr;
};

}  // namespace langyue
