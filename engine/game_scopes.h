#pragma once

#include "engine/game.h"

namespace lajota {

// Marks an action as running for the lifetime of the scope, also when a board
// operation unwinds it with ProgramClosing.
class Game::BusyScope {
public:
    explicit BusyScope(Game& game) : m_game(game) { ++m_game.m_busy; }
    ~BusyScope() { --m_game.m_busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Game& m_game;
};

// Marks the moment the listeners are told of a restore point, also when one
// of them unwinds it.
class Game::RestorePointScope {
public:
    explicit RestorePointScope(Game& game) : m_game(game) { m_game.m_atRestorePoint = true; }
    ~RestorePointScope() { m_game.m_atRestorePoint = false; }
    RestorePointScope(const RestorePointScope&) = delete;
    RestorePointScope& operator=(const RestorePointScope&) = delete;

private:
    Game& m_game;
};

// The deal caption while the human picks, after `picks` tiles.

}  // namespace lajota
