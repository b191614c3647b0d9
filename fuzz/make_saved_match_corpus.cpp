// Writes the seed corpus of the saved-match fuzz target: the saved text of
// seeded matches at a few of their restore points, under every kind of match
// (each for himself and in pairs, both scorings, the three ways to open).
//
//   make_saved_match_corpus FOLDER

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/game.h"
#include "engine/random_source.h"
#include "engine/run_table.h"
#include "engine/saved_match_text.h"
#include "tools/sim/human_policy.h"

namespace {

using namespace lajota;

// Keeps the text of every n-th restore point.
class RestorePoints final : public TableEvents {
public:
    explicit RestorePoints(int every) : m_every(every) {}
    bool savesMatch() const override { return true; }
    void restorePoint(const RestorePointRecord& point) override {
        if (m_seen++ % m_every != 0) return;
        if (const std::optional<SavedMatchState>& state = point.state()) {
            m_texts.push_back(savedMatchText(*state));
        }
    }
    const std::vector<std::string>& texts() const { return m_texts; }

private:
    int m_every;
    int m_seen = 0;
    std::vector<std::string> m_texts;
};

std::vector<std::string> playAndKeep(const SettingsValues& settings, std::uint32_t seed, int every,
                                     int limit) {
    NullBoard board;
    SeededRandom tableRandom(seed);
    SeededRandom humanRandom(seed + 1);
    Game game(board, tableRandom, settings);
    RestorePoints points(every);
    game.addListener(points);
    sim::HumanPlayer human(sim::HumanPolicy::Ladder, humanRandom);
    game.start();
    runUntilHumanOrEnd(game);
    while (game.phase() != Phase::Finished && static_cast<int>(points.texts().size()) < limit) {
        if (game.phase() == Phase::BetweenHands ? !game.goOn() : !human.act(game)) break;
        runUntilHumanOrEnd(game);
    }
    return points.texts();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_saved_match_corpus FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    int written = 0;
    std::uint32_t seed = 1;
    for (const int mode : {1, 2}) {
        for (const int scoring : {1, 2}) {
            for (const int start : {1, 2, 3}) {
                SettingsValues settings;
                settings.TipoJogo = mode;
                settings.TipoRegra = scoring;
                settings.TipoInicio = start;
                settings.PontosLimit = scoring == 1 ? 4 : 100;
                settings.SentidoHorario = start != 2;
                settings.names[0] = "Ana";
                // Early, middle and late moments of the match.
                for (const std::string& text : playAndKeep(settings, seed++, 7, 3)) {
                    std::ofstream out(folder / ("saved-" + std::to_string(++written) + ".txt"),
                                      std::ios::binary);
                    out << text;
                }
            }
        }
    }
    std::printf("%d saved texts written to %s\n", written, folder.c_str());
    return written > 0 ? 0 : 1;
}
