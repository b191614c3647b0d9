#pragma once

#include <QObject>
#include <QString>
#include <map>

#include "engine/board.h"

class QSoundEffect;

namespace lajota {

// Plays the wave files of the game. The multimedia backend is loaded only when
// a sound is first played, so a game with the sound off never starts it. A
// sound cuts off the one still playing; a missing file or a machine without a
// sound device is silent.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr) : QObject(parent) {}
    void play(Sound sound);
    // How many sound effects have been created (none until the first sound).
    int effectsCreated() const { return static_cast<int>(m_effects.size()); }

private:
    std::map<Sound, QSoundEffect*> m_effects;  // children of this object; null when no file
    QSoundEffect* m_playing = nullptr;
};

}  // namespace lajota
