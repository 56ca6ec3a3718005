// The HTML view of the detail, poem, article and dictionary pages: opens a GBK page file,
// refuses the page's context menu, prints the shown page after the system print dialog, and
// exports it as an HTML or PDF file where the user chooses.
#pragma once

#include <QTextBrowser>

#include <functional>

class QPainter;

namespace langyue {

struct FileWriteOutcome;  // common/safe_file.h

// Paints a document as it is printed: laid out in screen units and scaled up to the device's
// resolution, so the one-pixel cell spacing that draws the report's table borders keeps its
// thickness, and black text on the page's own cell colours (the skin's text colour stays off
// paper). `page_pixels` is a page's size on the device; `next_page` starts another page and
// answers whether it could. Returns the number of pages painted.
int paint_document_pages(const QTextDocument& source, QPainter& painter, const QSizeF& page_pixels,
                         qreal device_dpi, qreal screen_dpi, const std::function<bool()>& next_page);

class HtmlView : public QTextBrowser {
    Q_OBJECT

public:
    explicit HtmlView(QWidget* parent = nullptr);

    // Shows a page file written as GBK bytes; an unreadable file shows an empty page.
    void open_page(const QString& path);
    // The page as it was loaded (for tests).
    const QString& page_source() const { return source_; }

    // Writes the shown page to `path`: a PDF when the name ends in ".pdf", otherwise the page
    // as loaded (GBK, as its own charset line says). Written whole or not at all
    // (write_file_safely); the outcome says why it could not be written.
    FileWriteOutcome save_page(const QString& path) const;

    // Asks where an export goes: the path, or empty when the user cancels. The window uses a
    // save dialog; tests install their own answer. An empty chooser restores the dialog.
    using ExportPathChooser = std::function<QString(QWidget* parent)>;
    static void set_export_path_chooser(ExportPathChooser chooser);

public slots:
    // Opens the system print dialog and prints the page when the user agrees (through
    // paint_document_pages, as the PDF export does).
    void print_page();
    // Asks for a file and saves the page there (see save_page); false when cancelled or failed,
    // a failure said through the message seam with its cause.
    bool export_page();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString source_;
};

}  // namespace langyue
