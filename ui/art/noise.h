#pragma once

#include <QtGlobal>
#include <span>
#include <vector>

// The deterministic value noise of the textures: hashed values on the integer
// lattice, smoothly interpolated between, and summed over octaves.
namespace lajota::art::detail {

// The lattice's value at (x, y), in [0, 1]. Inline: the textures ask for one
// at every pixel.
inline float lattice(int x, int y, quint32 seed) {
    quint32 h = static_cast<quint32>(x) * 0x8da6b343U ^ static_cast<quint32>(y) * 0xd8163841U ^
                seed * 0xcb1ab31fU;
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffU) / 65535.0F;
}

// Value noise at a point.
float valueNoise(float x, float y, quint32 seed);

// The sum of `octaves` octaves of value noise, each at 2.03 times the
// frequency and half the weight of the one before, in [0, 1].
float fbm(float x, float y, quint32 seed, int octaves);

// fbm over the pixels of an image, a row at a time: the same values as fbm()
// at each pixel, bit for bit, found with a few lattice values per cell rather
// than four per pixel. Column i of the image lies at noise coordinate
// `columns[i]` along the noise's first axis (Columns::First) or its second
// (Columns::Second); each row gives its coordinate along the other axis.
class RowNoise {
public:
    enum class Columns { First, Second };

    RowNoise(std::span<const float> columns, Columns along, quint32 seed, int octaves);

    // What one thread needs to fill rows: what it worked out for the rows it
    // last filled, which the next rows mostly share. Rows in order are cheapest.
    class Reader {
    public:
        explicit Reader(const RowNoise& noise);
        // The noise at each column of the row at coordinate `row`; valid until the next call.
        const std::vector<float>& row(float row);

    private:
        // What the rows between two lattice lines share. With the columns along
        // the first axis, the noise interpolated across each column's cell on
        // either line; along the second, the lattice values on either line.
        struct Lines {
            int cell = 0;
            bool valid = false;
            std::vector<float> low;   // on the line at the row's cell
            std::vector<float> high;  // on the next one
        };
        void prepare(size_t octave, int cell);
        void fillLine(size_t octave, int cell, std::vector<float>& into);

        const RowNoise& m_noise;
        std::vector<Lines> m_lines;  // one for each octave
        std::vector<float> m_lattice;
        std::vector<float> m_values;
    };

private:
    // The columns' place in one octave's lattice: the cell (from `first`) and
    // the smoothed fraction across it.
    struct Octave {
        quint32 seed = 0;
        int first = 0;  // the lowest cell a column falls in
        int cells = 0;  // how many cells the columns cover
        std::vector<int> cell;
        std::vector<float> across;
    };

    Columns m_along;
    size_t m_width;
    std::vector<Octave> m_octaves;
};

}  // namespace lajota::art::detail
