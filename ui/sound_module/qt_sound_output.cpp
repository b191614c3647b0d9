// The sound module: the program's sounds played by Qt Multimedia. It is a
// module of its own, loaded when the first sound plays, so that a game with
// the sound off never maps the multimedia libraries.

#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <memory>

#include "ui/sound_output.h"

namespace lajota {
namespace {

class QtSoundOutput : public SoundOutput {
public:
    void play(const QString& path) override {
        auto found = m_effects.find(path);
        if (found == m_effects.end()) {
            auto effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(path));
            found = m_effects.emplace(path, std::move(effect)).first;
        }
        QSoundEffect* effect = found->second.get();
        if (m_playing != nullptr && m_playing != effect) m_playing->stop();
        m_playing = effect;
        effect->play();
    }

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;
    QSoundEffect* m_playing = nullptr;
};

}  // namespace
}  // namespace lajota

extern "C" Q_DECL_EXPORT lajota::SoundOutput* lajotaCreateSoundOutput() {
    return new lajota::QtSoundOutput;
}
