#include "tools/sounds/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {
namespace {

/// A sine partial that starts at `start` seconds and dies away with time
/// constant `decay`.
struct Partial {
    double frequency;
    double amplitude;
    double decay;
    double start = 0;
};

double DecibelsToLevel(double dbfs)
{
    return std::pow(10.0, dbfs / 20.0);
}

// Sums the partials, takes out any DC, fades both ends so that no click of
// a step is heard on a small speaker, and scales the peak to `peakDbfs`.
std::vector<std::int16_t> Render(const std::vector<Partial>& partials, double seconds, double peakDbfs,
                                 double fadeIn = 0.002, double fadeOut = 0.012)
{
    const int count = static_cast<int>(seconds * kSampleRate);
    std::vector<double> wave(count, 0.0);
    for (const Partial& p : partials) {
        const int first = static_cast<int>(p.start * kSampleRate);
        for (int i = std::max(first, 0); i < count; ++i) {
            const double t = double(i - first) / kSampleRate;
            // Each partial rises over a millisecond of its own.
            const double rise = std::min(1.0, t / 0.001);
            wave[i] += p.amplitude * rise * std::exp(-t / p.decay) * std::sin(2 * std::numbers::pi * p.frequency * t);
        }
    }
    double mean = 0;
    for (double v : wave)
        mean += v;
    mean /= count;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        const double left = double(count - 1 - i) / kSampleRate;
        const double in = t < fadeIn ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / fadeIn) : 1.0;
        const double out = left < fadeOut ? 0.5 - 0.5 * std::cos(std::numbers::pi * left / fadeOut) : 1.0;
        wave[i] = (wave[i] - mean) * in * out;
    }
    double peak = 0;
    for (double v : wave)
        peak = std::max(peak, std::abs(v));
    const double scale = peak > 0 ? DecibelsToLevel(peakDbfs) * 32767.0 / peak : 0;
    std::vector<std::int16_t> samples(count);
    for (int i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(wave[i] * scale));
    return samples;
}

// A small wooden tick with a bright top: the piece snaps into its cell.
std::vector<std::int16_t> FitClick()
{
    return Render({{2350, 0.55, 0.006}, {3900, 0.25, 0.004}, {880, 0.45, 0.014}, {1320, 0.2, 0.010}}, 0.075, -14);
}

// Lower, softer and without the bright top: nothing happened.
std::vector<std::int16_t> RefusedThud()
{
    return Render({{310, 0.7, 0.022}, {465, 0.35, 0.016}, {720, 0.12, 0.010}}, 0.11, -21, 0.004, 0.03);
}

// A bell-like note: the fundamental with the slightly sharp upper partials
// of a small bell, all dying away together.
void Bell(std::vector<Partial>& partials, double frequency, double start, double amplitude, double decay)
{
    partials.push_back({frequency, amplitude, decay, start});
    partials.push_back({frequency * 2.0, amplitude * 0.28, decay * 0.6, start});
    partials.push_back({frequency * 3.01, amplitude * 0.09, decay * 0.35, start});
}

// A rising major triad.
std::vector<std::int16_t> WinChime()
{
    std::vector<Partial> partials;
    Bell(partials, 1046.5, 0.00, 0.8, 0.30);
    Bell(partials, 1318.5, 0.11, 0.7, 0.30);
    Bell(partials, 1568.0, 0.22, 0.7, 0.40);
    return Render(partials, 1.1, -12, 0.002, 0.15);
}

// The triad runs on to the octave and rings longer.
std::vector<std::int16_t> BestTimeChime()
{
    std::vector<Partial> partials;
    Bell(partials, 1046.5, 0.00, 0.8, 0.35);
    Bell(partials, 1318.5, 0.11, 0.7, 0.35);
    Bell(partials, 1568.0, 0.22, 0.7, 0.40);
    Bell(partials, 2093.0, 0.36, 0.6, 0.55);
    Bell(partials, 1046.5, 0.36, 0.35, 0.60);
    return Render(partials, 1.9, -12, 0.002, 0.25);
}

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

std::vector<GameSound> GameSounds()
{
    return {
        {"sounds/fit.wav", FitClick()},
        {"sounds/refused.wav", RefusedThud()},
        {"sounds/win.wav", WinChime()},
        {"sounds/best-time.wav", BestTimeChime()},
    };
}

std::string WavBytes(const std::vector<std::int16_t>& samples)
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);  // the format block's size
    PutLittleEndian(out, 1, 2);   // PCM
    PutLittleEndian(out, 1, 2);   // one channel
    PutLittleEndian(out, kSampleRate, 4);
    PutLittleEndian(out, kSampleRate * 2, 4);  // bytes a second
    PutLittleEndian(out, 2, 2);                // bytes a frame
    PutLittleEndian(out, 16, 2);               // bits a sample
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (std::int16_t s : samples)
        PutLittleEndian(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

}  // namespace sounds
