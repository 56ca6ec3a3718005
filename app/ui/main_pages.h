// The eleven pages of the main tab control 高级选择夹1, in the order of MainPage
// (common/main_page.h). Each subsystem builds the pages it drives; the records page is the
// application's own.
#pragma once

#include "analysis/ui/scoring_page_layout.h"
#include "calendar/ui/chart_page_layout.h"
#include "generation/ui/generation_pages.h"

class QTableView;
class QWidget;

namespace langyue {

struct RecordsPage {
    QWidget* page = nullptr;
    QTableView* list = nullptr;  // 超级列表框_记录列表
};
RecordsPage build_records_page();  // 起名记录   records_page.cpp

}  // namespace langyue
