#include "ui/sound_files.h"

namespace lajota {

const char* soundFileName(Sound sound) {
    switch (sound) {
        case Sound::Clic1:
            return "clic1.wav";
        case Sound::Clic2:
            return "clic2.wav";
        case Sound::Clic3:
            return "clic3.wav";
        case Sound::Clic4:
            return "clic4.wav";
        case Sound::Clic5:
            return "clic5.wav";
        case Sound::Mistura:
            return "mistura.wav";
        case Sound::Passou:
            return "passou.wav";
    }
    return "";
}

}  // namespace lajota
