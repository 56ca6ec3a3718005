#include "analysis/ui/detail_window_frame.h"

#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QResizeEvent>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "common/ui/control_names.h"
#include "common/ui/html_view.h"

namespace langyue {
namespace {

constexpr int kToolbarHeight = 36;
constexpr int kStatusBarHeight = 22;

}  // namespace

QString DetailWindowFrame::window_caption() { return QStringLiteral("姓名详细解释"); }

DetailWindowFrame::DetailWindowFrame(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(controls::kDetailWindow);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(window_caption());

    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(controls::kToolbar);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbar_->setIconSize(QSize(20, 20));
    toolbar_->setMovable(false);
    const struct {
        const char16_t* text;
        QStyle::StandardPixmap icon;
    } buttons[] = {{u"首页", QStyle::SP_DirHomeIcon},
                   {u"后退", QStyle::SP_ArrowBack},
                   {u"前进", QStyle::SP_ArrowForward},
                   {u"导出", QStyle::SP_DialogSaveButton},
                   {u"打印", QStyle::SP_FileDialogContentsView},
                   {u"退出", QStyle::SP_DialogCloseButton}};
    int position = 0;
    for (const auto& button : buttons) {
        if (position > 0) {
            toolbar_->addSeparator();
            ++position;
        }
        QAction* action = toolbar_->addAction(style()->standardIcon(button.icon),
                                              QString::fromUtf16(button.text));
        connect(action, &QAction::triggered, this, [this, position] { toolbar_clicked(position); });
        ++position;
    }
    // The keys a reader expects: Ctrl+P prints the page shown, Esc closes the window.
    toolbar_action(kPrintPosition)->setShortcut(QKeySequence::Print);
    toolbar_action(kExitPosition)->setShortcut(QKeySequence(Qt::Key_Escape));
    for (const int position : {kPrintPosition, kExitPosition}) {
        toolbar_action(position)->setShortcutContext(Qt::WindowShortcut);
    }

    separator_ = new QGroupBox(this);
    separator_->setObjectName(controls::kGroup4);
    separator_->setFlat(true);

    status_bar_ = new QStatusBar(this);
    status_bar_->setObjectName(controls::kStatusBar);
    status_bar_->setSizeGripEnabled(true);

    move(50, 50);
    resize(876, 534);
    update_history_buttons();
}

QAction* DetailWindowFrame::toolbar_action(int position) const {
    const QList<QAction*> actions = toolbar_->actions();
    return position >= 0 && position < actions.size() ? actions[position] : nullptr;
}

void DetailWindowFrame::toolbar_clicked(int position) {
    switch (position) {
        case kHomePosition:
            show_page(0);
            page_visited(0);
            break;
        case kBackPosition: go_to(history_.back()); break;
        case kForwardPosition: go_to(history_.forward()); break;
        case kExportPosition:
            if (HtmlView* view = shown_view()) view->export_page();
            break;
        case kPrintPosition: print_current(); break;
        case kExitPosition: close(); break;
        default: break;
    }
}

void DetailWindowFrame::go_to(std::optional<int> page) {
    if (page) {
        replaying_ = true;
        show_page(*page);
        replaying_ = false;
    }
    update_history_buttons();
}

void DetailWindowFrame::page_visited(int page) {
    if (replaying_) return;
    history_.visit(page);
    update_history_buttons();
}

void DetailWindowFrame::forget_pages() {
    history_.clear();
    update_history_buttons();
}

void DetailWindowFrame::update_history_buttons() {
    if (QAction* back = toolbar_action(kBackPosition)) back->setEnabled(history_.can_go_back());
    if (QAction* forward = toolbar_action(kForwardPosition))
        forward->setEnabled(history_.can_go_forward());
}

void DetailWindowFrame::resizeEvent(QResizeEvent* event) {
    const int width = event->size().width();
    const int height = event->size().height();
    toolbar_->setGeometry(0, 0, width, kToolbarHeight);
    separator_->setGeometry(-5, kToolbarHeight, width + 10, 4);
    status_bar_->setGeometry(0, height - kStatusBarHeight, width, kStatusBarHeight);
    place_content(width, height);
    QWidget::resizeEvent(event);
}

}  // namespace langyue
