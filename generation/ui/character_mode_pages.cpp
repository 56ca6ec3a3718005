#include "generation/ui/character_mode_pages.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include "common/messages.h"
#include "common/ui/control_names.h"
#include "common/ui/media_player_control.h"
#include "common/ui/name_list_model.h"
#include "common/ui/qt_text.h"
#include "common/ui/result_list_model.h"
#include "generation/ui/english_page.h"
#include "generation/ui/english_pronunciation.h"
#include "generation/ui/generation_controller.h"
#include "generation/ui/poetry_page.h"
#include "text/gbk.h"

namespace langyue {
namespace {

const char* const kObjectName = "CharacterModePages";

}  // namespace

CharacterModePages::CharacterModePages(QWidget* window, const PoetryPage& poetry,
                                       const CombinationPage& combination,
                                       const NicknamePage& nickname, const EnglishPage& english,
                                       MediaPlayerControl* player)
    : QObject(window),
      combination_(combination),
      nickname_(nickname),
      poetry_(new PoetrySelectionPage(poetry, this)),
      english_(new EnglishNamesPage(english, this)) {
    setObjectName(QString::fromLatin1(kObjectName));
    connect(poetry_, &PoetrySelectionPage::generate_requested, this,
            [this] { emit run_requested(static_cast<int>(GenerationMode::kPoetry)); });
    connect(english_, &EnglishNamesPage::generate_requested, this,
            [this] { emit run_requested(static_cast<int>(GenerationMode::kEnglish)); });

    // The pronunciations play on the window's player 媒体播放1.
    if (player != nullptr) {
        english_->pronunciation().set_player([player](const QUrl& sound) { player->play(sound); });
    }

    // 按钮_组合起名 and 按钮_起小名 empty their list and ask for a run.
    const struct {
        QPushButton* button;
        QTableView* list;
        GenerationMode mode;
    } buttons[] = {{combination.generate, combination.list, GenerationMode::kCombination},
                   {nickname.generate, nickname.list, GenerationMode::kNickname}};
    for (const auto& b : buttons) {
        QTableView* list = b.list;
        const GenerationMode mode = b.mode;
        connect(b.button, &QAbstractButton::clicked, this, [this, list, mode] {
            if (NameListModel* model = name_list_model_of(list)) model->clear();
            emit run_requested(static_cast<int>(mode));
        });
    }
}

void CharacterModePages::read_inputs(GenerationInputs& inputs) const {
    inputs.poem_characters = poetry_->ticked_characters();
    // Characters GBK lacks (an emoji, 𠀀) are left out one by one, and the user told.
    const GbkConversion typed =
        utf8_to_gbk_noting_dropped(combination_.characters->text().toStdString());
    if (!typed.dropped.empty()) show_info(dropped_characters_message(typed.dropped));
    inputs.combination_text = typed.gbk;
    for (size_t style = 0; style < nickname_.styles.size(); ++style) {
        if (nickname_.styles[style]->isChecked())
            inputs.nickname_style = static_cast<NicknameStyle>(style);
    }
    inputs.english = english_->inputs();
}

void CharacterModePages::show_poem_names_tab() { poetry_->show_names_tab(); }

void CharacterModePages::add_english_row(const EnglishNameRow& row) { english_->add_row(row); }

CharacterModePages& character_mode_pages(QWidget* window) {
    // By its type: the window made one.
    return *window->findChild<CharacterModePages*>(QString(), Qt::FindDirectChildrenOnly);
}

CharacterModePages& bind_character_mode_pages(QWidget* window, const PoetryPage& poetry,
                                              const CombinationPage& combination,
                                              const NicknamePage& nickname,
                                              const EnglishPage& english,
                                              MediaPlayerControl* player) {
    auto* pages = new CharacterModePages(window, poetry, combination, nickname, english, player);
    // The window's generation controller starts the runs the pages ask for, reads their
    // inputs, fills the poet list on "开始起名" in poetry mode, and hands back the two changes
    // these runs make besides their result lists.
    GenerationController& controller = generation_controller(window);
    pages->poetry().set_form(&controller.form());
    GenerationController::ModePageHooks hooks;
    hooks.read_inputs = [pages](GenerationInputs& inputs) { pages->read_inputs(inputs); };
    hooks.fill_poet_list = [pages] { pages->poetry().fill_poet_list(); };
    hooks.show_poem_names_tab = [pages] { pages->show_poem_names_tab(); };
    hooks.add_english_row = [pages](const EnglishNameRow& row) { pages->add_english_row(row); };
    controller.set_mode_page_hooks(std::move(hooks));
    QObject::connect(pages, &CharacterModePages::run_requested, &controller,
                     &GenerationController::run_requested);
    return *pages;
}

}  // namespace langyue
