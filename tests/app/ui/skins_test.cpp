// Skins: the list and its order, the cycling of 更换皮肤, the reach of a skin over every
// window, that every look is readable, and that check boxes, radio buttons and the 退出 image
// stand out in every look as drawn.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QStyleOptionButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include "app/ui/skins.h"

namespace langyue {
namespace {

// The strongest contrast between `background` and any pixel of `area` in `image`: a control
// drawn there can be seen when it is at least 3 (the usual floor for the edges of controls).
double strongest_contrast(const QImage& image, const QRect& area, const QColor& background) {
    double strongest = 1.0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            strongest = std::max(strongest, contrast_ratio(image.pixelColor(x, y), background));
        }
    }
    return strongest;
}

QRect indicator_area(QAbstractButton& button, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(element, &option, &button);
}

}  // namespace

class SkinsTest : public QObject {
    Q_OBJECT

private slots:
    void listHas79EntriesOf77Looks() {
        const std::vector<SkinLook>& list = skin_list();
        QCOMPARE(int(list.size()), kSkinCount);
        QCOMPARE(list[56 - 1], list[51 - 1]);
        QCOMPARE(list[67 - 1], list[8 - 1]);
        QSet<QString> sheets;
        QSet<QString> names;
        for (int entry = 1; entry <= kSkinCount; ++entry) {
            if (entry == 56 || entry == 67) continue;
            const SkinLook& look = list[entry - 1];
            QVERIFY2(look.window.isValid() && look.text.isValid() && look.base.isValid() &&
                         look.button.isValid() && look.accent.isValid(),
                     qPrintable(look.name));
            sheets.insert(skin_style_sheet(look));
            names.insert(look.resource_name());
        }
        QCOMPARE(sheets.size(), 77);
        QCOMPARE(names.size(), 77);
        QVERIFY(!skin_style_sheet(list[0]).contains('{' + QStringLiteral("accent")));
    }

    void everyLookIsReadable() {
        const QColor paper(0xFF, 0xFF, 0xFF);
        const QColor ink(0x1A, 0x1A, 0x1A);
        QVERIFY(contrast_ratio(ink, paper) >= 4.5);
        QCOMPARE(contrast_ratio(Qt::black, Qt::white), 21.0);
        int dark = 0;
        for (const SkinLook& look : skin_list()) {
            const struct {
                const char* what;
                QColor foreground, background;
            } pairs[] = {{"text on window", look.text, look.window},
                         {"text on base", look.text, look.base},
                         {"text on button", look.text, look.button},
                         {"accent text on accent", look.accent_text(), look.accent},
                         {"bar text on bar", look.bar_text(), look.bar()}};
            for (const auto& pair : pairs) {
                const double ratio = contrast_ratio(pair.foreground, pair.background);
                QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 is %3")
                                                      .arg(look.name, pair.what)
                                                      .arg(ratio)));
            }
            if (look.window.lightnessF() < 0.5) {
                ++dark;
                QVERIFY2(!look.accent_bar, qPrintable(look.name));  // bright bars only on light looks
            }
        }
        // Light looks and dark looks both.
        QVERIFY(dark >= 15);
        QVERIFY(dark <= kSkinCount - 15);
    }

    // Fusion draws these edges in shades of the window colour, which vanish on dark looks
    // (and come to about 2:1 on light ones); the skins draw them from their own colours.
    void indicatorsAndTheQuitImageStandOutOnEverySkin() {
        constexpr double kFloor = 3.0;
        for (int entry = 1; entry <= kSkinCount; ++entry) {
            apply_skin(entry);
            const SkinLook& look = skin_list()[entry - 1];
            QWidget page;
            auto* column = new QVBoxLayout(&page);
            auto* filter = new QCheckBox(QStringLiteral("过滤不雅名字"));
            auto* other_mode = new QRadioButton(QStringLiteral("经典起名"));
            auto* chosen_mode = new QRadioButton(QStringLiteral("高分起名"));
            chosen_mode->setChecked(true);
            for (QWidget* control : {static_cast<QWidget*>(filter), static_cast<QWidget*>(other_mode),
                                     static_cast<QWidget*>(chosen_mode)}) {
                column->addWidget(control);
            }
            auto* toolbar = new QToolBar;
            toolbar->setIconSize(QSize(20, 20));
            QAction* quit =
                toolbar->addAction(page.style()->standardIcon(QStyle::SP_DialogCloseButton),
                                   QStringLiteral("退出"));
            column->addWidget(toolbar);
            page.resize(240, 160);
            const QImage shot = page.grab().toImage();
            const auto at = [&page](QWidget* control, const QRect& area) {
                return QRect(control->mapTo(&page, area.topLeft()), area.size());
            };
            const QRect box = at(filter, indicator_area(*filter, QStyle::SE_CheckBoxIndicator));
            const QRect ring =
                at(other_mode, indicator_area(*other_mode, QStyle::SE_RadioButtonIndicator));
            const QRect dot_box =
                at(chosen_mode, indicator_area(*chosen_mode, QStyle::SE_RadioButtonIndicator));
            const QRect dot(dot_box.center() - QPoint(1, 1), QSize(3, 3));
            QWidget* quit_button = toolbar->widgetForAction(quit);
            const QRect quit_image = at(quit_button, quit_button->rect().adjusted(3, 3, -3, -3));
            const struct {
                const char* what;
                double contrast;
            } checks[] = {
                {"empty check box on window", strongest_contrast(shot, box, look.window)},
                {"radio ring on window", strongest_contrast(shot, ring, look.window)},
                {"chosen radio dot on base", strongest_contrast(shot, dot, look.base)},
                {"退出 on toolbar", strongest_contrast(shot, quit_image, look.bar())},
            };
            for (const auto& check : checks) {
                QVERIFY2(check.contrast >= kFloor,
                         qPrintable(QStringLiteral("skin %1 %2: %3 is %4")
                                        .arg(entry)
                                        .arg(look.name, QString::fromUtf8(check.what))
                                        .arg(check.contrast)));
            }
        }
        // The same figures from the colours alone, and the 退出 image under the mouse too.
        for (const SkinLook& look : skin_list()) {
            QVERIFY(contrast_ratio(look.indicator_edge(), look.window) >= kFloor);
            QVERIFY(contrast_ratio(look.indicator_edge(), look.base) >= kFloor);
            QVERIFY(contrast_ratio(look.indicator_mark(), look.base) >= kFloor);
            QVERIFY(contrast_ratio(look.bar_selected_text(), look.bar_selected()) >= kFloor);
        }
    }

    void startSkinThenStepsFromOneToSeventyNine() {
        QLabel open_before(QStringLiteral("朗月"));
        open_before.show();
        apply_start_skin();
        QCOMPARE(current_skin(), kStartSkin);
        QCOMPARE(next_skin_number(), 1);
        QCOMPARE(qApp->styleSheet(), skin_style_sheet(skin_list()[kStartSkin - 1]));
        QCOMPARE(open_before.palette().color(QPalette::Window),
                 skin_list()[kStartSkin - 1].window);

        QString sheet_of[kSkinCount + 1];
        for (int press = 1; press <= kSkinCount; ++press) {
            next_skin();
            QCOMPARE(current_skin(), press);
            sheet_of[press] = qApp->styleSheet();
            QCOMPARE(sheet_of[press], skin_style_sheet(skin_list()[press - 1]));
            if (press == 1) {
                QCOMPARE(open_before.palette().color(QPalette::Window), skin_list()[0].window);
                QLabel opened_later(QStringLiteral("新"));
                QCOMPARE(opened_later.palette().color(QPalette::Window), skin_list()[0].window);
                QCOMPARE(opened_later.palette().color(QPalette::WindowText), skin_list()[0].text);
            }
        }
        QCOMPARE(sheet_of[56], sheet_of[51]);
        QCOMPARE(sheet_of[67], sheet_of[8]);
        QVERIFY(sheet_of[50] != sheet_of[51]);
        QVERIFY(sheet_of[1] != sheet_of[kStartSkin + 1]);

        const QPalette palette_before = qApp->palette();
        for (int press = 80; press <= 83; ++press) {
            next_skin();
            QCOMPARE(next_skin_number(), press + 1);
            QCOMPARE(current_skin(), kSkinCount);
            QCOMPARE(qApp->styleSheet(), sheet_of[kSkinCount]);
            QCOMPARE(qApp->palette(), palette_before);
        }

        // A new start begins at the start skin again.
        apply_start_skin();
        QCOMPARE(current_skin(), kStartSkin);
        QCOMPARE(next_skin_number(), 1);
    }

    void numbersOutsideTheListChangeNothing() {
        apply_skin(3);
        for (const int entry : {0, -1, 80}) {
            apply_skin(entry);
            QCOMPARE(current_skin(), 3);
        }
    }
};

}  // namespace langyue

QTEST_MAIN(langyue::SkinsTest)
#include "skins_test.moc"
