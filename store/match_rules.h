#pragma once

namespace lajota::store {

// The rules a match is played by, in the numbers the settings store them as.
struct MatchRules {
    int mode = 1;         // 1 each for himself ("Individual"), 2 in pairs ("Duplas")
    int scoringRule = 1;  // 1 points by the kind of going out, 2 the pips left
    int startRule = 1;    // 1 the winner opens, 2 the holder of 6:6 always, 3 rotation
    int pointsLimit = 4;  // points that win the match
    bool clockwise = true;
    bool closeOnlyNatural = true;

    friend bool operator==(const MatchRules&, const MatchRules&) = default;
};

}  // namespace lajota::store
