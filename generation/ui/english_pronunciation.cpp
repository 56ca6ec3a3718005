#include "generation/ui/english_pronunciation.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QTimer>

#include "common/ui/qt_text.h"
#include "common/ui/sound_player.h"
#include "generation/english_names.h"

namespace langyue {

EnglishPronunciation::EnglishPronunciation(QObject* parent)
    : QObject(parent),
      network_(new QNetworkAccessManager(this)),
      address_(QString::fromLatin1(kEnglishDictionaryAddress)) {}

EnglishPronunciation::~EnglishPronunciation() = default;

void EnglishPronunciation::pronounce(const QString& name) {
    if (pending_ != nullptr) {
        QNetworkReply* old = pending_;
        pending_ = nullptr;
        old->disconnect(this);
        old->abort();
        old->deleteLater();
    }
    // The name is percent-encoded into the address, so it can add no part of its own.
    QNetworkRequest request(
        QUrl(address_ + QString::fromLatin1(QUrl::toPercentEncoding(name)), QUrl::StrictMode));
    request.setTransferTimeout(timeout_);
    request.setMaximumRedirectsAllowed(3);
    QNetworkReply* reply = network_->get(request);
    pending_ = reply;
    // Bounded in size and in total time: either ends the fetch, and the name is said locally.
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [reply](qint64 received, qint64 total) {
                if (received > kPageLimitBytes || total > kPageLimitBytes) reply->abort();
            });
    QTimer::singleShot(timeout_, reply, [reply] {
        if (reply->isRunning()) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, name] { page_arrived(reply, name); });
}

void EnglishPronunciation::page_arrived(QNetworkReply* reply, const QString& name) {
    if (reply != pending_) return;
    pending_ = nullptr;
    reply->deleteLater();
    std::string link;
    if (reply->error() == QNetworkReply::NoError) {
        link = pronunciation_link(utf8_to_gbk(reply->read(kPageLimitBytes).toStdString()));
    }
    // Only a web address is handed to the player: the page chooses it, and must not make the
    // player open a local file or another kind of address.
    const QUrl sound(from_gbk(link) + QStringLiteral(".mp3"), QUrl::StrictMode);
    if (!link.empty() && (!sound.isValid() || (sound.scheme() != QStringLiteral("http") &&
                                               sound.scheme() != QStringLiteral("https")))) {
        link.clear();
    }
    if (link.empty()) {
        // Said, not silent: the user hears another voice, or nothing, and should know why.
        emit note(QStringLiteral("在线读音取不到，改由本机朗读"));
        if (say_) {
            say_(name);
        } else if (!say_default(name)) {
            emit note(QStringLiteral("无法朗读：本机没有找到朗读程序 %1").arg(speech_program_));
        }
        emit finished(false);
        return;
    }
    if (play_)
        play_(sound);
    else
        play_default(sound);
    emit finished(true);
}

void EnglishPronunciation::play_default(const QUrl& address) {
    if (player_ == nullptr) player_ = new SoundPlayer(this);
    player_->play(address);
}

bool EnglishPronunciation::say_default(const QString& name) {
    // Started and left alone: the window never waits for the speech engine.
    return QProcess::startDetached(
        speech_program_, {QStringLiteral("-v"), QStringLiteral("en"), QStringLiteral("--"), name});
}

}  // namespace langyue
