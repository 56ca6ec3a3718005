// The main window's hooks into the poetry, combination, nickname and English pages: their
// behaviour bound once to the window's controls, the inputs a run of these modes reads, and
// the two changes such a run makes besides its result list.
#pragma once

#include <QObject>

#include "generation/english_names.h"
#include "generation/generation_inputs.h"
#include "generation/ui/generation_pages.h"

class QWidget;

namespace langyue {

class EnglishNamesPage;
class MediaPlayerControl;
class PoetrySelectionPage;

class CharacterModePages : public QObject {
    Q_OBJECT

public:
    // Binds the four pages; `player` plays the English names. `window` becomes the parent.
    CharacterModePages(QWidget* window, const PoetryPage& poetry, const CombinationPage& combination,
                       const NicknamePage& nickname, const EnglishPage& english,
                       MediaPlayerControl* player);

    PoetrySelectionPage& poetry() { return *poetry_; }
    EnglishNamesPage& english() { return *english_; }

    // Poetry: the ticked grid characters; combination: 编辑框_组合的字; nickname: the checked
    // pattern; English: the page's given name, gender and lengths. The rest of `inputs` is
    // left alone.
    void read_inputs(GenerationInputs& inputs) const;

    // What a poetry run and an English run change besides the lists of names, on the
    // window's thread: the tab of the generated names, the English rows.
    void show_poem_names_tab();
    void add_english_row(const EnglishNameRow& row);

signals:
    // A page's generate button was pressed and its list emptied (the English inputs checked):
    // the window starts a run of `mode` (a GenerationMode).
    void run_requested(int mode);

private:
    CombinationPage combination_;
    NicknamePage nickname_;
    PoetrySelectionPage* poetry_ = nullptr;
    EnglishNamesPage* english_ = nullptr;
};

// Makes the pages' behaviour on `window` and hands the pages to the window's generation
// controller (its mode-page hooks, and the runs the pages ask for).
CharacterModePages& bind_character_mode_pages(QWidget* window, const PoetryPage& poetry,
                                              const CombinationPage& combination,
                                              const NicknamePage& nickname,
                                              const EnglishPage& english,
                                              MediaPlayerControl* player);
// The pages' behaviour made for `window` before.
CharacterModePages& character_mode_pages(QWidget* window);

}  // namespace langyue
