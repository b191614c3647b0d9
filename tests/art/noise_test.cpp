#include "ui/art/noise.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using lajota::art::detail::fbm;
using lajota::art::detail::RowNoise;

bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Columns as the textures lay them out: pixel x at ratio dpr, scaled, from `origin`.
std::vector<float> columnsOf(int width, double dpr, float scale, float origin) {
    std::vector<float> columns;
    for (int x = 0; x < width; ++x) columns.push_back(origin + static_cast<float>(x / dpr) * scale);
    return columns;
}

// Reads the rows in the given order with one reader and checks every value
// against fbm() at the point, to the bit.
void expectRowsMatchPoints(const std::vector<float>& columns, RowNoise::Columns along, quint32 seed,
                           int octaves, const std::vector<float>& rows) {
    const RowNoise noise(columns, along, seed, octaves);
    RowNoise::Reader reader(noise);
    for (float row : rows) {
        const std::vector<float>& values = reader.row(row);
        ASSERT_EQ(values.size(), columns.size());
        int wrong = 0;
        for (size_t i = 0; i < columns.size(); ++i) {
            const float expected = along == RowNoise::Columns::First
                                       ? fbm(columns[i], row, seed, octaves)
                                       : fbm(row, columns[i], seed, octaves);
            if (!sameBits(values[i], expected)) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << "row " << row;
    }
}

// Rows a step apart from `start`: many rows share a lattice cell, then move on by one.
std::vector<float> rowsInOrder(float start, float step, int count) {
    std::vector<float> rows;
    for (int i = 0; i < count; ++i) rows.push_back(start + step * static_cast<float>(i));
    return rows;
}

TEST(RowNoise, RowsInOrderMatchTheNoiseAtEachPoint) {
    for (auto along : {RowNoise::Columns::First, RowNoise::Columns::Second}) {
        for (int octaves : {1, 2, 3}) {
            for (double dpr : {1.0, 1.25, 2.0}) {
                SCOPED_TRACE("octaves " + std::to_string(octaves) + ", ratio " +
                             std::to_string(dpr) +
                             (along == RowNoise::Columns::First ? ", first" : ", second"));
                // Low frequencies (many pixels a cell) and high (cells narrower than a pixel).
                expectRowsMatchPoints(columnsOf(300, dpr, 1.0F / 60.0F, 0), along, 5, octaves,
                                      rowsInOrder(0, 0.05F, 80));
                expectRowsMatchPoints(columnsOf(300, dpr, 2.2F, 0), along, 23, octaves,
                                      rowsInOrder(0, 0.7F, 80));
            }
        }
    }
}

TEST(RowNoise, RowsOutOfOrderMatchTheNoiseAtEachPoint) {
    // The same cell again, the next, a jump ahead, back, and below zero.
    const std::vector<float> rows = {3.2F, 3.7F, 4.1F, 9.5F, 9.6F, 2.9F, 3.0F, -1.5F, -0.2F, 0.4F};
    for (auto along : {RowNoise::Columns::First, RowNoise::Columns::Second}) {
        expectRowsMatchPoints(columnsOf(120, 2.0, 0.35F, -20.0F), along, 91, 3, rows);
    }
}

TEST(RowNoise, ReadersOfOneNoiseDoNotDisturbEachOther) {
    const std::vector<float> columns = columnsOf(200, 1.5, 0.9F, 0);
    const RowNoise noise(columns, RowNoise::Columns::First, 11, 2);
    RowNoise::Reader ahead(noise);
    RowNoise::Reader behind(noise);
    ahead.row(50.0F);
    const std::vector<float> early = behind.row(1.0F);
    const std::vector<float> late = ahead.row(50.4F);
    for (size_t i = 0; i < columns.size(); ++i) {
        EXPECT_TRUE(sameBits(early[i], fbm(columns[i], 1.0F, 11, 2))) << i;
        EXPECT_TRUE(sameBits(late[i], fbm(columns[i], 50.4F, 11, 2))) << i;
    }
}

}  // namespace
