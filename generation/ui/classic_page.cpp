// Page 10 "经典模式": the classic names as one text, with the page's two buttons.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/control_factory.h"
#include "common/ui/control_names.h"
#include "generation/ui/generation_pages.h"

namespace langyue {

ClassicPage build_classic_page() {
    ClassicPage page;
    page.page = new QWidget;
    auto* column = new QVBoxLayout(page.page);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    QGroupBox* group = make_group(controls::kGroup20);
    auto* inner = new QVBoxLayout(group);
    inner->setContentsMargins(6, 6, 6, 6);
    auto* names = new QPlainTextEdit;
    names->setObjectName(controls::kClassicNamesEdit);
    names->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A list to read and double-click, not to edit: what is exported is what the run made.
    names->setReadOnly(true);
    inner->addWidget(names);
    page.names = names;
    column->addWidget(group, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    page.generate =
        make_button(controls::kClassicGenerateButton, QStringLiteral("不满意?再生成一次"));
    page.export_button = make_button(controls::kClassicExportButton, QStringLiteral("导出"));
    buttons->addWidget(page.generate);
    buttons->addWidget(page.export_button);
    column->addLayout(buttons);
    return page;
}

}  // namespace langyue
