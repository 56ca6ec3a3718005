// The HTML view of the detail, poem, article and dictionary pages: opens a GBK page file,
// refuses the page's context menu, prints the shown page after the system print dialog, and
// exports it as an HTML or PDF file where the user chooses.
#pragma once

#include <QTextBrowser>

#include <functional>

namespace langyue {

class HtmlView : public QTextBrowser {
    Q_OBJECT

public:
    explicit HtmlView(QWidget* parent = nullptr);

    // Shows a page file written as GBK bytes; an unreadable file shows an empty page.
    void open_page(const QString& path);
    // The page as it was loaded (for tests).
    const QString& page_source() const { return source_; }

    // Writes the shown page to `path`: a PDF when the name ends in ".pdf", otherwise the page
    // as loaded (GBK, as its own charset line says). False when the file cannot be written.
    bool save_page(const QString& path) const;

    // Asks where an export goes: the path, or empty when the user cancels. The window uses a
    // save dialog; tests install their own answer. An empty chooser restores the dialog.
    using ExportPathChooser = std::function<QString(QWidget* parent)>;
    static void set_export_path_chooser(ExportPathChooser chooser);

public slots:
    // Opens the system print dialog and prints the page when the user agrees.
    void print_page();
    // Asks for a file and saves the page there (see save_page); false when cancelled or failed.
    bool export_page();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString source_;
};

}  // namespace langyue
