// The synthesised sounds: short, quiet, free of DC and of steps at either
// end, and shipped exactly as the synthesiser makes them.
#include "tools/sounds/sound_synth.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

namespace {

using Samples = std::vector<std::int16_t>;

double Seconds(const Samples& s)
{
    return double(s.size()) / sounds::kSampleRate;
}

// The loudest sample in decibels below full scale: a peak of 16384 gives about -6. Silence gives
// minus infinity, which fails the "still heard" check.
double PeakDbfs(const Samples& s)
{
    int peak = 0;
    for (std::int16_t v : s)
        peak = std::max(peak, std::abs(int(v)));
    return 20 * std::log10(peak / 32768.0);
}

double Mean(const Samples& s)
{
    double sum = 0;
    for (std::int16_t v : s)
        sum += v;
    return sum / double(s.size()) / 32768.0;
}

// Sign changes a second: a rough measure of how bright a sound is.
double CrossingsPerSecond(const Samples& s)
{
    // Zero counts as positive, so -1, 0, 1 is one crossing. A plain tone crosses twice a cycle, so
    // 440 Hz gives about 880.
    int crossings = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        crossings += (s[i - 1] < 0) != (s[i] < 0);
    return crossings / Seconds(s);
}

std::map<std::string, Samples> ByPath()
{
    std::map<std::string, Samples> sounds;
    // Two sounds with the same path would collapse into one entry, which the count check against
    // kLimits then catches.
    for (sounds::GameSound& sound : sounds::GameSounds())
        sounds[sound.path] = std::move(sound.samples);
    return sounds;
}

struct Limits {
    const char* path;
    double longestSeconds;
    double loudestDbfs;
};

const Limits kLimits[] = {
    {"sounds/fit.wav", 0.15, -12},
    {"sounds/refused.wav", 0.2, -18},
    {"sounds/win.wav", 1.5, -12},
    {"sounds/best-time.wav", 2.5, -12},
};

TEST(GameSounds, EachIsShortQuietAndFadedWithoutDc)
{
    const std::map<std::string, Samples> sounds = ByPath();
    // Equal counts, with each distinct path in kLimits found below, mean that no sound goes
    // without limits.
    ASSERT_EQ(sounds.size(), std::size(kLimits));
    for (const Limits& limits : kLimits) {
        SCOPED_TRACE(limits.path);
        ASSERT_TRUE(sounds.count(limits.path));
        const Samples& s = sounds.at(limits.path);
        EXPECT_GT(Seconds(s), 0.03);
        EXPECT_LE(Seconds(s), limits.longestSeconds);
        // The 0.01 leaves room for rounding to whole samples; -12 dBFS is a peak of about 8231.
        EXPECT_LE(PeakDbfs(s), limits.loudestDbfs + 0.01);
        EXPECT_GT(PeakDbfs(s), -30);  // still heard
        EXPECT_LT(std::abs(Mean(s)), 0.001);
        EXPECT_LE(std::abs(int(s.front())), 30);
        EXPECT_LE(std::abs(int(s.back())), 30);
    }
}

TEST(GameSounds, RefusalIsDullerAndQuieterThanAFitAndABestTimeOutlastsAWin)
{
    const std::map<std::string, Samples> sounds = ByPath();
    const Samples& fit = sounds.at("sounds/fit.wav");
    const Samples& refused = sounds.at("sounds/refused.wav");
    // 3 dB lower is a peak under about 71% of the fit's.
    EXPECT_LT(PeakDbfs(refused), PeakDbfs(fit) - 3);
    EXPECT_LT(CrossingsPerSecond(refused), CrossingsPerSecond(fit) / 2);
    EXPECT_GT(Seconds(sounds.at("sounds/best-time.wav")), Seconds(sounds.at("sounds/win.wav")) + 0.3);
}

// Starts at the highest byte and shifts down to the lowest: 80 BB 00 00 gives 0xBB80, 48000. The
// cast to unsigned keeps a byte such as 0x80 from being sign-extended over the others.
std::uint32_t LittleEndian(const QByteArray& bytes, int at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

TEST(GameSounds, ShippedFilesArePlainPcmWavesOfTheSynthesisedSamples)
{
    for (const sounds::GameSound& sound : sounds::GameSounds()) {
        SCOPED_TRACE(sound.path);
        QFile file(QString::fromStdString(std::string(QUILTARA_RUN_DIR) + "/" + sound.path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A 44-byte header, then two bytes a sample. This has to stop the test on failure, because
        // the reads below index the header at fixed offsets.
        ASSERT_EQ(bytes.size(), 44 + 2 * qsizetype(sound.samples.size()));
        EXPECT_EQ(bytes.left(4), "RIFF");
        EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
        // The RIFF size leaves out its own first 8 bytes: 1000 samples make a 2044-byte file, with
        // 2036 here and 2000 in the data size.
        EXPECT_EQ(LittleEndian(bytes, 4, 4), std::uint32_t(bytes.size() - 8));
        EXPECT_EQ(LittleEndian(bytes, 20, 2), 1u);  // PCM
        EXPECT_EQ(LittleEndian(bytes, 22, 2), 1u);  // mono
        EXPECT_EQ(LittleEndian(bytes, 24, 4), 48000u);
        EXPECT_EQ(LittleEndian(bytes, 34, 2), 16u);
        EXPECT_EQ(bytes.mid(36, 4), "data");
        EXPECT_EQ(LittleEndian(bytes, 40, 4), std::uint32_t(bytes.size() - 44));
        const std::string fresh = sounds::WavBytes(sound.samples);
        EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), bytes.begin(), bytes.end()));
    }
}

}  // namespace
