#include "common/ui/html_view.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStandardPaths>

#include <memory>

#include "common/messages.h"
#include "common/safe_file.h"
#include "common/ui/page_font.h"
#include "common/ui/qt_text.h"

namespace langyue {

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent) {
    // One font with every glyph the pages show, for Chinese and pinyin alike.
    install_page_font();
    if (const QString family = page_font_family(); !family.isEmpty()) {
        QFont page_font = document()->defaultFont();
        page_font.setFamily(family);
        document()->setDefaultFont(page_font);
    }
    setOpenLinks(false);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void HtmlView::open_page(const QString& path) {
    QFile file(path);
    source_.clear();
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        source_ = from_gbk(bytes.toStdString());
    }
    // Relative links and images resolve against the page's folder.
    document()->setMetaInformation(
        QTextDocument::DocumentUrl,
        QUrl::fromLocalFile(QFileInfo(path).absolutePath() + "/").toString());
    setHtml(source_);
}

int paint_document_pages(const QTextDocument& source, QPainter& painter, const QSizeF& page_pixels,
                         qreal device_dpi, qreal screen_dpi, const std::function<bool()>& next_page) {
    const std::unique_ptr<QTextDocument> document(source.clone());
    const qreal scale = device_dpi / (screen_dpi > 0 ? screen_dpi : 96);
    const QSizeF page(page_pixels.width() / scale, page_pixels.height() / scale);
    document->setPageSize(page);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    const int pages = document->pageCount();
    int painted = 0;
    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !next_page()) break;
        const QRectF shown(0, index * page.height(), page.width(), page.height());
        painter.save();
        painter.scale(scale, scale);
        painter.translate(0, -shown.top());
        painter.setClipRect(shown);
        context.clip = shown;
        document->documentLayout()->draw(&painter, context);
        painter.restore();
        ++painted;
    }
    return painted;
}

namespace {

// Prints or writes a PDF of the page through paint_document_pages.
template <typename PagedDevice>
bool print_document(const QTextDocument& document, PagedDevice& device, qreal screen_dpi) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QSizeF page = device.pageLayout().paintRectPixels(device.resolution()).size();
    paint_document_pages(document, painter, page, device.resolution(), screen_dpi,
                         [&device] { return device.newPage(); });
    return painter.end();
}

}  // namespace

void HtmlView::print_page() {
    QPrinter printer;
    printer.setColorMode(QPrinter::Color);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) print_document(*document(), printer, logicalDpiY());
}

namespace {

HtmlView::ExportPathChooser& export_path_chooser() {
    static HtmlView::ExportPathChooser chooser;
    return chooser;
}

QString ask_export_path(QWidget* parent) {
    return QFileDialog::getSaveFileName(
        parent, QStringLiteral("导出"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
            QStringLiteral("/姓名详细解释.html"),
        QStringLiteral("网页文件 (*.html *.htm);;PDF 文件 (*.pdf)"));
}

}  // namespace

void HtmlView::set_export_path_chooser(ExportPathChooser chooser) {
    export_path_chooser() = std::move(chooser);
}

FileWriteOutcome HtmlView::save_page(const QString& path) const {
    const std::string target = QFile::encodeName(path).toStdString();
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        return write_file_safely(target, to_gbk(source_.isEmpty() ? toHtml() : source_));
    }
    // The PDF is made in memory, on the page layout a PDF printer gives, then written whole.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        QPrinter layout(QPrinter::HighResolution);
        layout.setOutputFormat(QPrinter::PdfFormat);
        writer.setResolution(layout.resolution());
        writer.setPageLayout(layout.pageLayout());
        if (!print_document(*document(), writer, logicalDpiY())) {
            return {false, gbk("无法生成PDF文件") + utf8_to_gbk(target)};
        }
    }
    return write_file_safely(target, std::string_view(pdf.data().constData(),
                                                      static_cast<size_t>(pdf.data().size())));
}

bool HtmlView::export_page() {
    const ExportPathChooser& chooser = export_path_chooser();
    const QString path = chooser ? chooser(window()) : ask_export_path(window());
    if (path.isEmpty()) return false;
    const FileWriteOutcome saved = save_page(path);
    if (!saved) show_error(saved.message);
    return static_cast<bool>(saved);
}

void HtmlView::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

}  // namespace langyue
