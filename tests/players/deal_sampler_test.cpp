// The deals of the unseen tiles: each fits what the seat knows, and every
// fitting deal is as likely as the others.

#include "engine/players/deal_sampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "tests/players/played_positions.h"

namespace lajota {
namespace {

using testing::PlayedPosition;
using testing::playedPositions;

std::vector<int> unseenTiles(const SeatView& view) {
    std::vector<int> unseen;
    for (int index = 0; index < kTilesInSet; ++index) {
        bool own = false;
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            const Tile& tile = view.ownHand()[slot];
            own = own || (!tile.empty() && canonicalIndex(tile) == index);
        }
        if (!own && view.laidBy(index) < 0) unseen.push_back(index);
    }
    return unseen;
}

Tile tileOf(int index) {
    for (int a = 0; a < kPipValues; ++a) {
        for (int b = a; b < kPipValues; ++b) {
            if (canonicalIndex(Tile::fromPips(a, b)) == index) return Tile::fromPips(a, b);
        }
    }
    return Tile();
}

// Every way of giving the unseen tiles to the other seats that fits the view,
// as the seat each tile goes to.
void enumerateDeals(const SeatView& view, const std::vector<int>& unseen, std::size_t next,
                    std::array<int, kSeats>& room, std::vector<int>& seatOf,
                    std::vector<std::vector<int>>& deals) {
    if (next == unseen.size()) {
        deals.push_back(seatOf);
        return;
    }
    const Tile tile = tileOf(unseen[next]);
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat == view.seat() || room[seat] == 0) continue;
        if (view.lacks(seat).contains(tile.first()) || view.lacks(seat).contains(tile.second())) {
            continue;
        }
        --room[seat];
        seatOf[next] = seat;
        enumerateDeals(view, unseen, next + 1, room, seatOf, deals);
        ++room[seat];
    }
}

// What must hold of every deal: the seat's own hand and the table untouched,
// each other seat with its known number of tiles and none carrying a value it
// lacks, all 28 tiles once, and the counts per value matching the hands.
void expectDealFits(const SeatView& view, const Position& dealt) {
    std::array<int, kTilesInSet> found{};
    for (int index = 0; index < kTilesInSet; ++index) {
        if (view.laidBy(index) >= 0) ++found[index];
    }
    EXPECT_EQ(dealt.hands[view.seat()], view.ownHand());
    for (int seat = 0; seat < kSeats; ++seat) {
        int size = 0;
        std::array<int, kPipValues> held{};
        for (int slot = 1; slot < kHandSlots; ++slot) {
            const Tile& tile = dealt.hands[seat][slot];
            if (tile.empty()) continue;
            EXPECT_EQ(slot, size + 1) << "a gap in the hand of seat " << seat;
            ++size;
            ++found[canonicalIndex(tile)];
            ++held[tile.first()];
            if (!tile.isDouble()) ++held[tile.second()];
            if (seat != view.seat()) {
                EXPECT_FALSE(view.lacks(seat).contains(tile.first())) << tile.code();
                EXPECT_FALSE(view.lacks(seat).contains(tile.second())) << tile.code();
            }
        }
        EXPECT_EQ(size, view.handSize(seat)) << "seat " << seat;
        EXPECT_EQ(dealt.handSize[seat], view.handSize(seat)) << "seat " << seat;
        for (int value = 0; value < kPipValues; ++value) {
            EXPECT_EQ(dealt.held[seat][value], held[value])
                << "seat " << seat << " value " << value;
        }
    }
    for (int index = 0; index < kTilesInSet; ++index) EXPECT_EQ(found[index], 1) << index;
}

TEST(DealSampler, EveryDealRespectsThePassesAndTheHandSizes) {
    int views = 0;
    int withPasses = 0;
    for (const RuleSet& rules : testing::everyRuleSet()) {
        if (!rules.closeOnlyNatural || rules.startRule != 1) continue;  // 8 of the 48 suffice here
        const auto positions =
            playedPositions(rules, 17 + (rules.pairs ? 2 : 0) + rules.scoring, 8);
        for (const PlayedPosition& played : positions) {
            const SeatView view = played.view();
            const DealSampler sampler(view);
            ASSERT_TRUE(sampler.possible());
            ++views;
            bool passes = false;
            for (int seat = 0; seat < kSeats; ++seat) passes = passes || !view.lacks(seat).empty();
            withPasses += passes ? 1 : 0;
            SeededRandom random(views);
            Position dealt = view.openPosition();
            for (int n = 0; n < 20; ++n) {
                sampler.deal(dealt, random);
                expectDealFits(view, dealt);
            }
        }
    }
    EXPECT_GT(views, 500);
    EXPECT_GT(withPasses, 100);
}

// Seat 0 to move; seat 2 has passed on 1, 2, 3 and 4, so of the unseen tiles
// it can hold only those of 0, 5 and 6, and exactly as many as it has.
Position seatLackingFourValues() {
    std::array<Hand, kSeats> hands{};
    const auto fill = [&](int seat, std::initializer_list<const char*> codes) {
        int slot = 1;
        for (const char* code : codes) hands[seat][slot++] = Tile::fromCode(code);
    };
    fill(0, {"01", "02", "03", "04", "11", "12", "13"});
    fill(1, {"14", "15", "16", "22", "24", "25"});
    fill(2, {"00", "05", "06", "55", "56"});
    fill(3, {"26", "33", "34", "44", "45", "46"});
    Position position = positionWithHands(hands);
    for (const char* code : {"66", "36", "35", "23"}) {
        const Tile tile = Tile::fromCode(code);
        position.laidBy[canonicalIndex(tile)] = 1;
        ++position.onTable[tile.first()];
        if (!tile.isDouble()) ++position.onTable[tile.second()];
    }
    position.tilesOnTable = 4;
    position.endA = 5;
    position.endB = 2;
    position.lacks[2] = PipSet::fromBits(0b0011110);
    position.opener = 1;
    position.toMove = 0;
    return position;
}

TEST(DealSampler, ASeatLackingFourValuesGetsOnlyTheTilesLeftToIt) {
    const Position position = seatLackingFourValues();
    const SeatView view(position, RuleSet{}, Scores{}, 0);
    const DealSampler sampler(view);
    ASSERT_TRUE(sampler.possible());
    // Seat 2 must take all five tiles of 0, 5 and 6 still out; seats 1 and 3
    // share the other twelve in every way: C(12, 6) deals.
    EXPECT_EQ(sampler.dealCount(), 924);
    SeededRandom random(3);
    Position dealt = view.openPosition();
    std::map<std::string, int> timesAtSeat1;
    for (int n = 0; n < 2000; ++n) {
        sampler.deal(dealt, random);
        expectDealFits(view, dealt);
        for (int slot = 1; slot <= 5; ++slot) {
            const Tile& tile = dealt.hands[2][slot];
            EXPECT_TRUE(tile.fits(0) || tile.fits(5) || tile.fits(6)) << tile.code();
        }
        for (int slot = 1; slot <= 6; ++slot) ++timesAtSeat1[dealt.hands[1][slot].code()];
        if (::testing::Test::HasFailure()) return;
    }
    // Each of the twelve is at seat 1 half the time.
    EXPECT_EQ(timesAtSeat1.size(), 12u);
    for (const auto& [code, times] : timesAtSeat1) {
        EXPECT_NEAR(times, 1000, 120) << code;
    }
}

TEST(DealSampler, CountsEveryFittingDealAndDrawsEachAsOften) {
    // Late positions, where the fitting deals can be listed one by one.
    int checked = 0;
    for (const RuleSet& rules : {RuleSet{}, RuleSet{true, 2, 1, 100, false, true}}) {
        for (const PlayedPosition& played : playedPositions(rules, 99, 30)) {
            const SeatView view = played.view();
            const std::vector<int> unseen = unseenTiles(view);
            if (unseen.size() < 4 || unseen.size() > 8 || checked >= 40) continue;
            std::array<int, kSeats> room{};
            for (int seat = 0; seat < kSeats; ++seat) room[seat] = view.handSize(seat);
            std::vector<int> seatOf(unseen.size());
            std::vector<std::vector<int>> deals;
            enumerateDeals(view, unseen, 0, room, seatOf, deals);

            const DealSampler sampler(view);
            ASSERT_EQ(sampler.dealCount(), static_cast<double>(deals.size()));
            if (deals.size() < 2) continue;
            ++checked;
            // How often each tile should be at each seat, against how often it is.
            std::map<std::pair<int, int>, int> dealsWith;
            for (const auto& deal : deals) {
                for (std::size_t t = 0; t < unseen.size(); ++t) ++dealsWith[{unseen[t], deal[t]}];
            }
            constexpr int kDeals = 6000;
            std::map<std::pair<int, int>, int> seen;
            SeededRandom random(checked);
            Position dealt = view.openPosition();
            for (int n = 0; n < kDeals; ++n) {
                sampler.deal(dealt, random);
                for (int seat = 0; seat < kSeats; ++seat) {
                    if (seat == view.seat()) continue;
                    for (int slot = 1; slot <= view.handSize(seat); ++slot) {
                        ++seen[{canonicalIndex(dealt.hands[seat][slot]), seat}];
                    }
                }
            }
            for (const auto& [where, count] : dealsWith) {
                const double share = static_cast<double>(count) / static_cast<double>(deals.size());
                const double observed = static_cast<double>(seen[where]) / kDeals;
                // Five standard errors of a share from 6000 draws.
                const double margin = 5 * std::sqrt(share * (1 - share) / kDeals) + 1e-9;
                EXPECT_NEAR(observed, share, margin)
                    << "tile " << tileOf(where.first).code() << " at seat " << where.second;
            }
        }
    }
    EXPECT_GE(checked, 20);
}

TEST(DealSampler, NoDealWhenAnUnseenTileHasNoPlace) {
    Position position = seatLackingFourValues();
    // Seat 1 and seat 3 both said they lack 4 as well: 14, 24, 34, 44, 45 and 46
    // could then go only to seat 2, which lacks 4 too.
    position.lacks[1].add(4);
    position.lacks[3].add(4);
    EXPECT_FALSE(DealSampler(SeatView(position, RuleSet{}, Scores{}, 0)).possible());

    // Sizes that do not add up to the unseen tiles.
    Position wrongSize = seatLackingFourValues();
    wrongSize.handSize[3] = 5;
    EXPECT_FALSE(DealSampler(SeatView(wrongSize, RuleSet{}, Scores{}, 0)).possible());
}

}  // namespace
}  // namespace lajota
