#pragma once

#include <QString>

namespace lajota::bench {

// The large file the store's benchmarks read: this many finished matches of
// six hands each for the player, and a few of two others.
inline constexpr int kStoredMatches = 10'000;

// A small fixed sequence of numbers, so that every run stores the same rows.
class Sequence {
public:
    int next(int bound) {
        m_state = m_state * 1103515245u + 12345u;
        return static_cast<int>((m_state >> 16) % static_cast<unsigned>(bound));
    }

private:
    unsigned m_state = 2024;
};

// Records the large history in the game database in `folder`, as the game records it.
void recordHistory(const QString& folder, const QString& player);

}  // namespace lajota::bench
