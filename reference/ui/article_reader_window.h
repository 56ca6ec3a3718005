// The article reader LumettoRead: the titles of one category on the left, the chosen article
// on the right, under the detail windows' toolbar (首页 the first title, 后退/前进 through the
// articles read, 导出 saves the article, 打印 prints it, 退出 closes).
// The two article menus of the main window open it through open_article_list.
#pragma once

#include <string>

#include "analysis/ui/detail_window_frame.h"

class QMenu;
class QTreeWidget;

namespace langyue {

class HtmlView;

class ArticleReaderWindow : public DetailWindowFrame {
    Q_OBJECT

public:
    // The window's own caption, replaced by the category once a list is opened.
    static QString default_caption();

    explicit ArticleReaderWindow(QWidget* parent = nullptr);

    // Lists the titles of `category` (GBK) of the article table `table` (GBK, as the menus
    // name it), takes the category as caption, selects the first title and shows its article
    // (an empty page when the category has none).
    void fill(const std::string& table, const std::string& category);

    QTreeWidget* title_list() const { return titles_; }
    HtmlView* view() const { return view_; }

public slots:
    // Writes the page of the selected title to temp.html of the page folder and shows it.
    void show_article();

protected:
    void print_current() override;
    void place_content(int width, int height) override;
    // A page is an article, by its row in the title list; the first page is the first title.
    void show_page(int page) override;
    HtmlView* shown_view() const override { return view_; }

private:
    QTreeWidget* titles_ = nullptr;
    HtmlView* view_ = nullptr;
};

// The menu command: opens the reader as an ordinary window owned by `owner`, or reuses the
// one already open, and fills it with `category` of the article table `table`: "育儿百科" or
// "算命风水". Returns the reader.
ArticleReaderWindow* open_article_list(QWidget* owner, const QString& table,
                                       const QString& category);

// The reader that is open now, or none.
ArticleReaderWindow* open_article_reader();

// Makes every item of `menu` and of its submenus open the category named by its caption in
// the article table `table`, with the reader owned by `owner`.
void connect_article_menu(QMenu* menu, const QString& table, QWidget* owner);

}  // namespace langyue
