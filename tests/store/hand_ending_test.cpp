#include "store/hand_ending.h"

#include <gtest/gtest.h>

namespace lajota::store {
namespace {

// The keys are in every file ever written: they must never change.
TEST(HandEndingTest, StoredKeysAndBack) {
    const std::pair<HandEnding, const char*> keys[] = {
        {HandEnding::Simple, "simples"},       {HandEnding::Carroca, "carrocao"},
        {HandEnding::LaELo, "la_e_lo"},        {HandEnding::Crossed, "cruzada"},
        {HandEnding::ClosedWon, "closed_won"}, {HandEnding::ClosedTied, "closed_tied"},
    };
    for (const auto& [ending, key] : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(endingKey(ending), QString::fromLatin1(key));
        EXPECT_EQ(endingFromKey(QString::fromLatin1(key)), ending);
    }
}

TEST(HandEndingTest, UnknownKeysAreNoEnding) {
    for (const char* key : {"", "Simples", "carroção", "closed", "la e lo"}) {
        EXPECT_FALSE(endingFromKey(QString::fromUtf8(key)).has_value()) << key;
    }
}

}  // namespace
}  // namespace lajota::store
