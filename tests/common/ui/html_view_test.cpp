// The HTML view: a GBK page file is shown as its text, a missing file as an empty page, and the
// page's context menu never opens.
#include "common/ui/html_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "analysis/report_pages.h"
#include "common/messages.h"
#include "common/ui/page_font.h"
#include "tests/common/file_size_limit.h"
#include "text/gbk.h"

using langyue::HtmlView;

class HtmlViewTest : public QObject {
    Q_OBJECT

private slots:
    void opens_gbk_pages_and_missing_ones_empty() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString page = folder.filePath(QStringLiteral("temp.html"));
        langyue::write_gbk_file(page.toStdString(),
                                langyue::gbk("<html><body><p>朗月照人</p></body></html>"));
        HtmlView view;
        view.open_page(page);
        QVERIFY(view.page_source().contains(QStringLiteral("朗月照人")));
        QVERIFY(view.toPlainText().contains(QStringLiteral("朗月照人")));

        view.open_page(folder.filePath(QStringLiteral("missing.html")));
        QCOMPARE(view.page_source(), QString());
        QVERIFY(view.toPlainText().trimmed().isEmpty());
    }

    void context_menu_is_refused() {
        HtmlView view;
        QTextBrowser plain;  // the toolkit's own view opens its menu: the check can see one
        QVERIFY(right_click_opens_a_menu(plain));
        QVERIFY(!right_click_opens_a_menu(view));
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

    // 导出 writes the page as loaded (GBK) or as a PDF, where the chooser says; a cancelled
    // choice writes nothing.
    void exports_the_page_as_html_or_pdf() {
        QTemporaryDir folder;
        const QString page = folder.filePath(QStringLiteral("temp.html"));
        const std::string bytes = langyue::gbk(
            "<html><head><meta charset=gb2312></head><body><table bgcolor=#BBAC85><tr>"
            "<td bgcolor=#FDFBF2>朗月</td></tr></table></body></html>");
        langyue::write_gbk_file(page.toStdString(), bytes);
        HtmlView view;
        view.open_page(page);
        QString answer;
        HtmlView::set_export_path_chooser([&answer](QWidget*) { return answer; });
        QVERIFY(!view.export_page());  // cancelled
        answer = folder.filePath(QStringLiteral("导出.html"));
        QVERIFY(view.export_page());
        QFile html(answer);
        QVERIFY(html.open(QIODevice::ReadOnly));
        QCOMPARE(html.readAll().toStdString(), bytes);
        answer = folder.filePath(QStringLiteral("导出.pdf"));
        QVERIFY(view.export_page());
        QFile pdf(answer);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        HtmlView::set_export_path_chooser({});
    }

    // An export that does not fit (a full disk) leaves the earlier file whole, as HTML or as
    // PDF, and says which file and why.
    void a_failed_export_keeps_the_earlier_file_and_is_said() {
        QTemporaryDir folder;
        const QString page = folder.filePath(QStringLiteral("temp.html"));
        langyue::write_gbk_file(page.toStdString(),
                                langyue::gbk("<html><body><p>朗月照人</p></body></html>"));
        HtmlView view;
        view.open_page(page);
        std::vector<std::string> said;
        const langyue::MessageHandler previous =
            langyue::set_message_handler([&said](const langyue::Message& message) {
                said.push_back(langyue::gbk_to_utf8(message.text));
                return langyue::MessageAnswer::kOk;
            });
        QString answer;
        HtmlView::set_export_path_chooser([&answer](QWidget*) { return answer; });
        for (const char* name : {"earlier.html", "earlier.pdf"}) {
            answer = folder.filePath(QString::fromUtf8(name));
            QFile earlier(answer);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
            earlier.close();
            bool exported = true;
            {
                const langyue::test::FileSizeLimit full(8);
                exported = view.export_page();
            }
            QVERIFY2(!exported, name);
            QVERIFY(earlier.open(QIODevice::ReadOnly));
            QCOMPARE(earlier.readAll(), QByteArray("earlier"));
            QCOMPARE(said.size(), size_t(1));
            QVERIFY2(said[0].find(answer.toStdString()) != std::string::npos, said[0].c_str());
            said.clear();
        }
        HtmlView::set_export_path_chooser({});
        langyue::set_message_handler(previous);
    }

    // The pages' font draws every radical and tone mark; 宋体 of the templates resolves to it.
    void one_page_font_draws_every_glyph() {
        HtmlView view;
        const QString family = langyue::page_font_family();
        QVERIFY2(!family.isEmpty(), "no installed CJK font draws every page glyph");
        const QRawFont raw = QRawFont::fromFont(QFont(family));
        for (const uint code : langyue::page_font_sample().toUcs4()) {
            QVERIFY2(raw.supportsCharacter(code), qPrintable(QString::number(code, 16)));
        }
        QCOMPARE(QFont::substitute(QStringLiteral("宋体")).toLower(), family.toLower());
        QCOMPARE(view.document()->defaultFont().family(), family);
    }

    // On paper the tables keep their one-pixel borders (drawn by the frame's colour between
    // the cells) at the printer's resolution, and the cells keep their colours.
    void printing_keeps_borders_and_cell_colours() {
        QTextDocument page;
        page.setHtml(QStringLiteral(
            "<table style='background-color:#BBAC85' cellspacing=1 cellpadding=4 width=100%>"
            "<tr><td style='background-color:#FDFBF2'>朗月</td>"
            "<td style='background-color:#EFE6CC'>康熙笔划</td></tr></table>"));
        QImage paper(1200, 1600, QImage::Format_RGB32);  // a page at 300 dpi
        paper.fill(Qt::white);
        QPainter painter(&paper);
        QCOMPARE(langyue::paint_document_pages(page, painter, paper.size(), 300, 96,
                                               [] { return false; }),
                 1);
        painter.end();
        // The border between the two cells: a run of frame-coloured pixels about three device
        // pixels wide (one screen pixel at 300 / 96).
        const int row = [&paper] {
            for (int y = 0; y < paper.height(); ++y)
                if (paper.pixelColor(paper.width() / 4, y) == QColor(0xFD, 0xFB, 0xF2)) return y + 20;
            return -1;
        }();
        QVERIFY(row > 0);
        int border_run = 0, longest = 0;
        bool light = false, head = false;
        for (int x = 0; x < paper.width(); ++x) {
            const QColor pixel = paper.pixelColor(x, row);
            light = light || pixel == QColor(0xFD, 0xFB, 0xF2);
            head = head || pixel == QColor(0xEF, 0xE6, 0xCC);
            border_run = pixel == QColor(0xBB, 0xAC, 0x85) ? border_run + 1 : 0;
            longest = std::max(longest, border_run);
        }
        QVERIFY(light && head);
        QVERIFY2(longest >= 2, qPrintable(QString::number(longest)));
    }

private:
    // Right-clicks the view's page. A menu that opened would run its own loop; the timer
    // closes it and notes that it came.
    static bool right_click_opens_a_menu(QTextBrowser& view) {
        view.setHtml(QStringLiteral("<p>页面</p>"));
        view.show();
        if (!QTest::qWaitForWindowExposed(&view)) return false;
        bool menu_opened = false;
        QTimer::singleShot(0, &view, [&menu_opened] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                menu_opened = true;
                popup->close();
            }
        });
        const QPoint inside(10, 10);
        QContextMenuEvent click(QContextMenuEvent::Mouse, inside,
                                view.viewport()->mapToGlobal(inside));
        QCoreApplication::sendEvent(view.viewport(), &click);
        QCoreApplication::processEvents();
        view.hide();
        return menu_opened;
    }
};

QTEST_MAIN(HtmlViewTest)
#include "html_view_test.moc"
