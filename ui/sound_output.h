#pragma once

#include <QString>

namespace lajota {

// The sound device as the sound module gives it to the program: wave files
// played one at a time, each cutting off the one still playing. A missing file
// or a machine without a sound device is silent.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QString& path) = 0;
};

// The module's one entry point, looked up by this name: a new output that the
// caller owns.
using CreateSoundOutput = SoundOutput* (*)();
inline constexpr char kCreateSoundOutput[] = "lajotaCreateSoundOutput";
// The module's file name without its suffix, beside the program or in
// ../lib/lajota from the program's folder.
inline constexpr char kSoundModuleName[] = "lajota_sound";

}  // namespace lajota
