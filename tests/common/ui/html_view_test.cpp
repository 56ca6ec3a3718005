// The HTML view: a GBK page file is shown as its text, a missing file as an empty page, and the
// page's context menu never opens.
#include "common/ui/html_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "analysis/report_pages.h"
#include "common/ui/page_font.h"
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

    // The pages' font draws every radical and tone mark; 宋体 of the templates resolves to it.
    void one_page_font_draws_every_glyph() {
        HtmlView view;
        const QString family = langyue::page_font_family();
        QVERIFY2(!family.isEmpty(), "no installed CJK font draws every page glyph");
        const QRawFont raw = QRawFont::fromFont(QFont(family));
        for (const uint code : langyue::page_font_sample().toUcs4()) {
            QVERIFY2(raw.supportsCharacter(code), qPrintable(QString::number(code, 16)));
        }
        QCOMPARE(QFont::substitute(QStringLiteral("宋体")), family);
        QCOMPARE(view.document()->defaultFont().family(), family);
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
