#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/game.h"
#include "engine/layout.h"
#include "tests/support/recording_board.h"
#include "tests/support/scripted_random.h"

namespace lajota::testing {

// A game on a recording board, with helpers that put the table in a given position.
class TableFixture : public ::testing::Test {
protected:
    RecordingBoard board;
    ScriptedRandom random{7};
    Game game{board, random};

    EstadoJogo& state() { return game.stateForTest(); }

    // Fills slots 1..n of a seat's hand and empties the rest.
    void setHand(int seat, std::initializer_list<const char*> codes) {
        Hand& hand = state().Pedras[seat];
        hand.fill(Tile());
        int slot = 1;
        for (const char* code : codes) hand[slot++] = Tile::fromCode(code);
    }

    // Puts these tiles on the table (entry 1 is the opening tile) with the given
    // open ends, both ends still at the opening tile's place.
    void setTable(std::initializer_list<const char*> tiles, int requerA, int requerB) {
        auto& s = state();
        s.NaMesa = 0;
        for (const char* code : tiles) s.PedrasMesa[++s.NaMesa] = Tile::fromCode(code);
        s.RequerA = requerA;
        s.RequerB = requerB;
        s.LadoALeft = s.LadoBLeft = layout::kOpeningLeft;
        s.LadoATop = s.LadoBTop = layout::kOpeningTop;
        s.EstiloA = 4;
        s.EstiloB = 2;
        s.PrimeiraMao = false;
    }

    // Names and a match in progress with the human to play.
    void humanToPlay() {
        auto& s = state();
        s.NomesJogadores = {"Jogador", "Oraldo", "Lirena", "Ceniro"};
        s.Inicia = 1;
        s.Ocupado = false;
        game.setPhaseForTest(Phase::HumanToPlay);
    }
};

}  // namespace lajota::testing
