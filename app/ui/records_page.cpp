// Page 8 "起名记录": the naming records. A right-click on the list opens the popup menu
// 记录列表菜单 (the main window connects it).
#include <QGroupBox>
#include <QTableView>
#include <QVBoxLayout>

#include "app/ui/main_pages.h"
#include "common/ui/control_factory.h"
#include "common/ui/control_names.h"

namespace langyue {

RecordsPage build_records_page() {
    RecordsPage page;
    page.page = new QWidget;
    auto* column = new QVBoxLayout(page.page);
    column->setContentsMargins(8, 8, 8, 8);
    QGroupBox* group = make_group(
        controls::kGroup10,
        QStringLiteral("姓名列表(双击姓名可查看详细解释,右键点击姓名可以删除不要的记录)"));
    auto* inner = new QVBoxLayout(group);
    inner->setContentsMargins(6, 6, 6, 6);
    QTableView* records = make_list(controls::kRecordsList);
    records->setContextMenuPolicy(Qt::CustomContextMenu);
    inner->addWidget(records);
    column->addWidget(group);
    page.list = records;
    return page;
}

}  // namespace langyue
