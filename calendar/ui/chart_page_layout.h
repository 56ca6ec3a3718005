// The builder of the main window's page "生辰八字": the date choice and the chart text. The
// chart is filled in by birth_chart_page.
#pragma once

class QWidget;

namespace langyue {

QWidget* build_chart_page();

}  // namespace langyue
