#include "common/ui/media_player_control.h"

#include "common/ui/control_names.h"
#include "common/ui/sound_player.h"

namespace langyue {

MediaPlayerControl::MediaPlayerControl(QWidget* parent) : QToolButton(parent) {
    setObjectName(controls::kMediaPlayer);
    // The note alone said nothing of what it does: its words say it, and it stays grey until
    // a name has been heard, since before that there is nothing to play again.
    setFixedHeight(26);
    setAutoRaise(true);
    setText(QStringLiteral("♪ 再听一遍"));
    setToolTip(QStringLiteral("在英文名列表中双击一个名字即可听它的读音，点这里再听一遍"));
    setEnabled(false);
    connect(this, &QToolButton::clicked, this, [this] {
        if (!source_.isEmpty()) play(source_);
    });
}

void MediaPlayerControl::play(const QUrl& address) {
    source_ = address;
    setEnabled(!source_.isEmpty());
    if (player_ == nullptr) player_ = new SoundPlayer(this);
    player_->play(address);
}

}  // namespace langyue
