/*
 * Checks the conversion of file names between raw bytes and QString in both directions. A table
 * pins exact results, and random byte strings then test the round trip, with Qt's own UTF-8
 * decoder as the judge of what is valid. The last tests cover the form shown to the player and
 * file URLs.
 */
#include "toolkit/file_names.h"

#include <QString>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

/// How a byte that is no part of valid UTF-8 is kept in a name.
QString Kept(unsigned char byte)
{
    // Byte 0xE9 becomes U+DCE9. Valid UTF-8 never decodes to a low surrogate standing alone, so a
    // kept byte cannot be mistaken for text.
    return QString(QChar(static_cast<char16_t>(0xDC00 + byte)));
}

struct NameCase {
    // Becomes part of the test's name, so it must be unique and hold no spaces.
    const char* what;
    std::string bytes;
    QString name;
};

class FileNameBytes : public testing::TestWithParam<NameCase> {};

}  // namespace

TEST_P(FileNameBytes, DecodeAsTextWhereValidKeepEveryOtherByteAndComeBackExactly)
{
    const NameCase& c = GetParam();
    const QString name = toolkit::NameFromBytes(c.bytes);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(toolkit::NameToBytes(name), c.bytes);
}

// The bytes ED B3 A9 would spell U+DCE9, the very unit that stands for a kept E9. They must be
// kept as three bytes, or two different names would decode to the same text.
INSTANTIATE_TEST_SUITE_P(
    Names, FileNameBytes,
    testing::Values(
        NameCase {"Ascii", "photo 1.jpg", QStringLiteral("photo 1.jpg")},
        NameCase {"Utf8", "caf\xC3\xA9.jpg", QString::fromUtf8("caf\xC3\xA9.jpg")},
        NameCase {"Latin1", "caf\xE9.jpg", "caf" + Kept(0xE9) + ".jpg"},
        NameCase {"ReplacementCharacterItself", "\xEF\xBF\xBD", QString(QChar(0xFFFD))},
        NameCase {"OutsideTheBasicPlane", "\xF0\x9F\x98\x80", QString::fromUtf8("\xF0\x9F\x98\x80")},
        NameCase {"Overlong", "\xC0\xAF", Kept(0xC0) + Kept(0xAF)},
        NameCase {"EncodedSurrogate", "\xED\xB3\xA9", Kept(0xED) + Kept(0xB3) + Kept(0xA9)},
        NameCase {"PastTheLastCodePoint", "\xF4\x90\x80\x80", Kept(0xF4) + Kept(0x90) + Kept(0x80) + Kept(0x80)},
        NameCase {"CutShortThenAscii", "\xE2\x82" "a", Kept(0xE2) + Kept(0x82) + "a"},
        NameCase {"LoneContinuationAndFF", "\x80\xFF", Kept(0x80) + Kept(0xFF)}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.what); });

TEST(FileNameBytes, EveryByteStringComesBackExactlyAndValidTextDecodesAsUtf8)
{
    std::mt19937 random(25);
    // Mostly bytes from the top half, with lead bytes of every length among
    // them, so that valid, cut and broken sequences all come up.
    std::uniform_int_distribution<int> length(0, 12), half(0, 3), high(0x80, 0xFF), low(0x01, 0x7F);
    for (int round = 0; round < 50000; ++round) {
        std::string bytes;
        // One byte in four is below 0x80. Zero is never drawn, as no file name can hold it.
        for (int i = length(random); i > 0; --i)
            bytes += static_cast<char>(half(random) == 0 ? low(random) : high(random));
        const QString name = toolkit::NameFromBytes(bytes);
        ASSERT_EQ(toolkit::NameToBytes(name), bytes) << testing::PrintToString(bytes);
        // Qt decodes broken input to U+FFFD, which encodes as EF BF BD, so the bytes return
        // unchanged only if they were valid.
        const bool valid = QString::fromUtf8(bytes).toUtf8() == QByteArray::fromStdString(bytes);
        if (valid) {
            ASSERT_EQ(name, QString::fromUtf8(bytes)) << testing::PrintToString(bytes);
        }
        ASSERT_EQ(toolkit::NameForDisplay(name) == name, valid) << testing::PrintToString(bytes);
    }
}

TEST(FileNameBytes, DisplayShowsKeptBytesAsTheReplacementCharacter)
{
    EXPECT_EQ(toolkit::NameForDisplay(toolkit::NameFromBytes("caf\xE9.jpg")), QString::fromUtf8("caf\xEF\xBF\xBD.jpg"));
    // Text typed by the player that cannot be a name's bytes is not lost.
    EXPECT_EQ(toolkit::NameToBytes(QString(QChar(0xD800)) + "x"), "\xEF\xBF\xBD" "x");
}

TEST(FileNameBytes, FileAddressesCarryTheExactBytes)
{
    // The kept byte is written as %E9, not as the %C3%A9 of a properly encoded letter.
    const QUrl url = toolkit::FileUrl(toolkit::NameFromBytes("/tmp/caf\xE9 game/HELP/help.htm"));
    EXPECT_EQ(url.toEncoded(), "file:///tmp/caf%E9%20game/HELP/help.htm");
    EXPECT_EQ(toolkit::FileUrl(QString::fromUtf8("/tmp/caf\xC3\xA9/help.htm")).toLocalFile(),
              QString::fromUtf8("/tmp/caf\xC3\xA9/help.htm"));
}
