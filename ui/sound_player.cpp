#include "ui/sound_player.h"

#include <QCoreApplication>
#include <QDir>

#include "ui/data_files.h"
#include "ui/sound_files.h"

namespace lajota {

namespace {

// The module beside the program, else in ../lib/lajota from its folder.
std::unique_ptr<SoundOutput> loadOutput(QLibrary& module) {
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString name = QString::fromLatin1(kSoundModuleName);
    for (const QString& path : {programDir.filePath(name),
                                programDir.filePath(QStringLiteral("../lib/lajota/") + name)}) {
        module.setFileName(path);
        if (!module.load()) continue;
        const auto create = reinterpret_cast<CreateSoundOutput>(module.resolve(kCreateSoundOutput));
        if (create != nullptr) return std::unique_ptr<SoundOutput>(create());
        module.unload();
    }
    return nullptr;
}

}  // namespace

SoundPlayer::~SoundPlayer() {
    // The output's code lives in the module: it goes before the module may.
    m_output.reset();
}

void SoundPlayer::play(Sound sound) {
    if (!m_tried) {
        m_tried = true;
        m_output = loadOutput(m_module);
    }
    if (m_output == nullptr) return;
    const QString path = findDataFile(QString::fromLatin1(soundFileName(sound)));
    if (!path.isEmpty()) m_output->play(path);
}

}  // namespace lajota
