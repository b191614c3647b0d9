// Writes the game's sound effects as 16-bit mono PCM WAV files into the folder given
// on the command line. Everything is synthesised from filtered noise bursts and
// decaying tones with fixed seeds, so every build produces the same bytes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Samples = std::vector<double>;

// A small deterministic generator (xorshift32).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1U) {}
    double next() {  // uniform in [-1, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }
    double unit() { return (next() + 1.0) / 2.0; }

private:
    std::uint32_t state_;
};

// A second-order filter with the usual audio cookbook coefficients.
class Biquad {
public:
    static Biquad bandPass(double freq, double q) {
        const double w = kTwoPi * freq / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        return Biquad(alpha / a0, 0.0, -alpha / a0, -2.0 * std::cos(w) / a0, (1.0 - alpha) / a0);
    }
    static Biquad lowPass(double freq, double q) {
        const double w = kTwoPi * freq / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        const double a0 = 1.0 + alpha;
        return Biquad((1.0 - c) / 2.0 / a0, (1.0 - c) / a0, (1.0 - c) / 2.0 / a0, -2.0 * c / a0,
                      (1.0 - alpha) / a0);
    }
    double operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    Biquad(double b0, double b1, double b2, double a1, double a2)
        : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Samples silence(double seconds) {
    return Samples(static_cast<std::size_t>(seconds * kRate), 0.0);
}

// Adds a knock at `at` seconds: a burst of noise through a resonant band (the body of
// the tile) over a short low tone (the table), both dying away exponentially.
void addKnock(Samples& out, double at, double gain, double band, double q, double decay,
              double tone, double toneDecay, std::uint32_t seed) {
    Noise noise(seed);
    Biquad filter = Biquad::bandPass(band, q);
    const auto start = static_cast<std::size_t>(at * kRate);
    const auto length = static_cast<std::size_t>((std::max(decay, toneDecay) * 7.0) * kRate);
    for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double attack = std::min(1.0, t / 0.0006);
        const double body = filter(noise.next()) * std::exp(-t / decay);
        const double thud = std::sin(kTwoPi * tone * t) * std::exp(-t / toneDecay) * 0.35;
        out[start + i] += gain * attack * (body + thud);
    }
}

// A soft tone with a rounded start and end.
void addTone(Samples& out, double at, double seconds, double freq, double gain) {
    const auto start = static_cast<std::size_t>(at * kRate);
    const auto length = static_cast<std::size_t>(seconds * kRate);
    for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double rise = std::min(1.0, t / 0.006);
        const double fall = std::exp(-t / (seconds * 0.35));
        const double shape = rise * fall;
        const double wave = std::sin(kTwoPi * freq * t) + 0.18 * std::sin(kTwoPi * 2.0 * freq * t);
        out[start + i] += gain * shape * wave;
    }
}

void normalise(Samples& s, double peak) {
    double top = 0.0;
    for (double v : s) top = std::max(top, std::abs(v));
    if (top <= 0.0) return;
    for (double& v : s) v *= peak / top;
    // Fade the last milliseconds so nothing clicks at the end.
    const std::size_t fade = std::min<std::size_t>(s.size(), kRate / 200);
    for (std::size_t i = 0; i < fade; ++i)
        s[s.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
}

void putLe(std::ofstream& f, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFFU));
}

bool writeWav(const std::filesystem::path& path, const Samples& s) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    const auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    f.write("RIFF", 4);
    putLe(f, 36 + dataBytes, 4);
    f.write("WAVE", 4);
    f.write("fmt ", 4);
    putLe(f, 16, 4);         // size of the format block
    putLe(f, 1, 2);          // PCM
    putLe(f, 1, 2);          // mono
    putLe(f, kRate, 4);      // sample rate
    putLe(f, kRate * 2, 4);  // bytes per second
    putLe(f, 2, 2);          // block align
    putLe(f, 16, 2);         // bits per sample
    f.write("data", 4);
    putLe(f, dataBytes, 4);
    for (double v : s) {
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        putLe(f, static_cast<std::uint32_t>(static_cast<std::int16_t>(q)) & 0xFFFFU, 2);
    }
    return static_cast<bool>(f);
}

// A tile put down on the table: a crisp knock with a little bounce.
Samples tileOnTable() {
    Samples s = silence(0.12);
    addKnock(s, 0.0, 1.0, 2600, 2.2, 0.0045, 190, 0.012, 11);
    addKnock(s, 0.021, 0.22, 3100, 2.5, 0.0030, 210, 0.006, 12);
    normalise(s, 0.85);
    return s;
}

// Another landing, heavier and lower, with two small bounces.
Samples tileSettling() {
    Samples s = silence(0.14);
    addKnock(s, 0.0, 1.0, 1700, 1.8, 0.0060, 150, 0.016, 41);
    addKnock(s, 0.018, 0.30, 2100, 2.0, 0.0040, 170, 0.008, 42);
    addKnock(s, 0.034, 0.10, 2300, 2.0, 0.0030, 170, 0.005, 43);
    normalise(s, 0.85);
    return s;
}

// A refused move: two dull knocks.
Samples refused() {
    Samples s = silence(0.22);
    Samples knocks = silence(0.22);
    addKnock(knocks, 0.0, 1.0, 520, 1.2, 0.010, 110, 0.030, 21);
    addKnock(knocks, 0.095, 0.85, 480, 1.2, 0.010, 104, 0.030, 22);
    Biquad soften = Biquad::lowPass(1100, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = soften(knocks[i]);
    normalise(s, 0.8);
    return s;
}

// A menu click: short and bright.
Samples menuClick() {
    Samples s = silence(0.045);
    addKnock(s, 0.0, 1.0, 4800, 3.0, 0.0018, 900, 0.003, 31);
    normalise(s, 0.6);
    return s;
}

// Picking a tile up: a light tick followed by a brief scrape.
Samples pickUp() {
    Samples s = silence(0.09);
    addKnock(s, 0.0, 1.0, 3600, 3.0, 0.0025, 420, 0.004, 51);
    Noise noise(52);
    Biquad band = Biquad::bandPass(5200, 1.2);
    const auto start = static_cast<std::size_t>(0.008 * kRate);
    const auto length = static_cast<std::size_t>(0.045 * kRate);
    for (std::size_t i = 0; i < length && start + i < s.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(length);
        s[start + i] += 0.12 * band(noise.next()) * std::sin(std::numbers::pi * t);
    }
    normalise(s, 0.7);
    return s;
}

// Shuffling: tiles clattering against each other over a soft rumble.
Samples shuffle() {
    Samples s = silence(0.42);
    Noise pick(61);
    for (int i = 0; i < 46; ++i) {
        const double at = 0.36 * pick.unit();
        const double swell = std::sin(std::numbers::pi * std::min(1.0, at / 0.36));
        const double gain = (0.25 + 0.75 * pick.unit()) * (0.35 + 0.65 * swell);
        const double band = 1800 + 2600 * pick.unit();
        addKnock(s, at, gain, band, 2.0 + pick.unit(), 0.0025 + 0.002 * pick.unit(),
                 160 + 120 * pick.unit(), 0.006, 100U + static_cast<std::uint32_t>(i));
    }
    Noise rumble(62);
    Biquad low = Biquad::lowPass(700, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(s.size());
        s[i] += 0.10 * low(rumble.next()) * std::sin(std::numbers::pi * t);
    }
    normalise(s, 0.8);
    return s;
}

// A player passes: a soft falling two-tone blip.
Samples passed() {
    Samples s = silence(0.26);
    addTone(s, 0.0, 0.11, 880.0, 0.5);
    addTone(s, 0.10, 0.15, 660.0, 0.5);
    normalise(s, 0.5);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const struct {
        const char* name;
        Samples (*make)();
    } effects[] = {
        {"clic1.wav", tileOnTable},  {"clic2.wav", refused}, {"clic3.wav", menuClick},
        {"clic4.wav", tileSettling}, {"clic5.wav", pickUp},  {"mistura.wav", shuffle},
        {"passou.wav", passed},
    };
    for (const auto& effect : effects) {
        if (!writeWav(folder / effect.name, effect.make())) {
            std::fprintf(stderr, "cannot write %s\n", (folder / effect.name).string().c_str());
            return 1;
        }
    }
    return 0;
}
