#pragma once

#include "engine/players/computer_level.h"
#include "engine/players/ladder_player.h"
#include "engine/players/random_fitting_player.h"
#include "engine/players/sampling_player.h"

namespace lajota {

// One player of every level, to seat at the table by level.
class PlayerRoster {
public:
    explicit PlayerRoster(SamplingOptions sampling = {})
        : m_sampling(sampling), m_classic(classicSampling(sampling)) {}

    const ComputerPlayer& player(ComputerLevel level) const {
        switch (level) {
            case ComputerLevel::Facil:
                return m_randomFitting;
            case ComputerLevel::Dificil:
                return m_sampling;
            case ComputerLevel::DificilClassic:
                return m_classic;
            case ComputerLevel::Normal:
                break;
        }
        return m_ladder;
    }

    void setSampling(SamplingOptions sampling) {
        m_sampling = SamplingPlayer(sampling);
        m_classic = SamplingPlayer(classicSampling(sampling));
    }
    const SamplingOptions& sampling() const { return m_sampling.options(); }

private:
    LadderPlayer m_ladder;
    RandomFittingPlayer m_randomFitting;
    SamplingPlayer m_sampling;
    SamplingPlayer m_classic;
};

}  // namespace lajota
