#include "ui/art/noise.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lajota::art::detail {

namespace {

float smooth(float t) {
    return t * t * (3.0F - 2.0F * t);
}

constexpr float kLacunarity = 2.03F;

quint32 octaveSeed(quint32 seed, int octave) {
    return seed + static_cast<quint32>(octave) * 101U;
}

}  // namespace

float valueNoise(float x, float y, quint32 seed) {
    const float fx0 = std::floor(x);
    const float fy0 = std::floor(y);
    const int x0 = static_cast<int>(fx0);
    const int y0 = static_cast<int>(fy0);
    const float sx = smooth(x - fx0);
    const float sy = smooth(y - fy0);
    const float a = lattice(x0, y0, seed);
    const float b = lattice(x0 + 1, y0, seed);
    const float c = lattice(x0, y0 + 1, seed);
    const float d = lattice(x0 + 1, y0 + 1, seed);
    const float top = a + (b - a) * sx;
    const float bottom = c + (d - c) * sx;
    return top + (bottom - top) * sy;
}

float fbm(float x, float y, quint32 seed, int octaves) {
    float sum = 0.0F;
    float amplitude = 0.5F;
    float norm = 0.0F;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, octaveSeed(seed, i));
        norm += amplitude;
        x *= kLacunarity;
        y *= kLacunarity;
        amplitude *= 0.5F;
    }
    return sum / norm;
}

// The arithmetic below follows valueNoise() and fbm() step for step, in the
// same order, so that each pixel comes out to the same bits.

RowNoise::RowNoise(std::span<const float> columns, Columns along, quint32 seed, int octaves)
    : m_along(along), m_width(columns.size()) {
    std::vector<float> at(columns.begin(), columns.end());
    for (int i = 0; i < octaves; ++i) {
        Octave octave;
        octave.seed = octaveSeed(seed, i);
        octave.cell.resize(m_width);
        octave.across.resize(m_width);
        int first = 0;
        int last = 0;
        for (size_t x = 0; x < m_width; ++x) {
            const float floor = std::floor(at[x]);
            const int cell = static_cast<int>(floor);
            octave.cell[x] = cell;
            octave.across[x] = smooth(at[x] - floor);
            first = x == 0 ? cell : std::min(first, cell);
            last = x == 0 ? cell : std::max(last, cell);
            at[x] *= kLacunarity;
        }
        for (int& cell : octave.cell) cell -= first;
        octave.first = first;
        octave.cells = last - first + 1;
        m_octaves.push_back(std::move(octave));
    }
}

RowNoise::Reader::Reader(const RowNoise& noise)
    : m_noise(noise), m_lines(noise.m_octaves.size()), m_values(noise.m_width) {
    size_t cells = 0;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        // A cell's far side is the next cell's near side: one more value than cells.
        const auto values = static_cast<size_t>(noise.m_octaves[i].cells + 1);
        const size_t size = noise.m_along == Columns::First ? noise.m_width : values;
        m_lines[i].low.resize(size);
        m_lines[i].high.resize(size);
        cells = std::max(cells, values);
    }
    m_lattice.resize(cells);
}

void RowNoise::Reader::fillLine(size_t octave, int cell, std::vector<float>& into) {
    const Octave& o = m_noise.m_octaves[octave];
    const auto values = static_cast<size_t>(o.cells + 1);
    if (m_noise.m_along == Columns::Second) {
        for (size_t k = 0; k < values; ++k)
            into[k] = lattice(cell, o.first + static_cast<int>(k), o.seed);
        return;
    }
    float* const line = m_lattice.data();
    for (size_t k = 0; k < values; ++k)
        line[k] = lattice(o.first + static_cast<int>(k), cell, o.seed);
    for (size_t x = 0; x < m_noise.m_width; ++x) {
        const auto k = static_cast<size_t>(o.cell[x]);
        into[x] = line[k] + (line[k + 1] - line[k]) * o.across[x];
    }
}

void RowNoise::Reader::prepare(size_t octave, int cell) {
    Lines& lines = m_lines[octave];
    if (lines.valid && lines.cell == cell) return;
    if (lines.valid && lines.cell + 1 == cell) {
        std::swap(lines.low, lines.high);
    } else {
        fillLine(octave, cell, lines.low);
    }
    fillLine(octave, cell + 1, lines.high);
    lines.cell = cell;
    lines.valid = true;
}

const std::vector<float>& RowNoise::Reader::row(float row) {
    float* const out = m_values.data();
    const size_t width = m_values.size();
    std::fill_n(out, width, 0.0F);
    float amplitude = 0.5F;
    float norm = 0.0F;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const float floor = std::floor(row);
        const float s = smooth(row - floor);
        prepare(i, static_cast<int>(floor));
        const float* const low = m_lines[i].low.data();
        const float* const high = m_lines[i].high.data();
        if (m_noise.m_along == Columns::First) {
            // Across the cell on either line (kept from row to row), then between the lines.
            for (size_t x = 0; x < width; ++x)
                out[x] += amplitude * (low[x] + (high[x] - low[x]) * s);
        } else {
            // The row gives the first coordinate: between the lines first, then across the cell.
            const Octave& o = m_noise.m_octaves[i];
            for (size_t x = 0; x < width; ++x) {
                const auto k = static_cast<size_t>(o.cell[x]);
                const float top = low[k] + (high[k] - low[k]) * s;
                const float bottom = low[k + 1] + (high[k + 1] - low[k + 1]) * s;
                out[x] += amplitude * (top + (bottom - top) * o.across[x]);
            }
        }
        norm += amplitude;
        row *= kLacunarity;
        amplitude *= 0.5F;
    }
    for (size_t x = 0; x < width; ++x) out[x] /= norm;
    return m_values;
}

}  // namespace lajota::art::detail
