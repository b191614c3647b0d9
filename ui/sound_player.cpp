#include "ui/sound_player.h"

#include <QSoundEffect>
#include <QUrl>

#include "ui/data_files.h"

namespace lajota {

void SoundPlayer::play(Sound sound) {
    auto found = m_effects.find(sound);
    if (found == m_effects.end()) {
        QSoundEffect* effect = nullptr;
        const QString path = findDataFile(QString::fromLatin1(soundFileName(sound)));
        if (!path.isEmpty()) {
            effect = new QSoundEffect(this);
            effect->setSource(QUrl::fromLocalFile(path));
        }
        found = m_effects.emplace(sound, effect).first;
    }
    QSoundEffect* effect = found->second;
    if (effect == nullptr) return;
    if (m_playing != nullptr && m_playing != effect) m_playing->stop();
    m_playing = effect;
    effect->play();
}

}  // namespace lajota
