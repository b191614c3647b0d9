#pragma once

#include <QLibrary>
#include <QObject>
#include <memory>

#include "engine/board.h"
#include "ui/sound_output.h"

namespace lajota {

// Plays the wave files of the game. The sound module, and with it the
// multimedia backend, is loaded only when a sound is first played, so a game
// with the sound off never maps them. A sound cuts off the one still playing;
// a missing file or module, or a machine without a sound device, is silent.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr) : QObject(parent) {}
    ~SoundPlayer() override;
    void play(Sound sound);
    // Whether the sound module was found and gave an output.
    bool outputLoaded() const { return m_output != nullptr; }

private:
    bool m_tried = false;  // the module was looked for
    QLibrary m_module;
    std::unique_ptr<SoundOutput> m_output;
};

}  // namespace lajota
