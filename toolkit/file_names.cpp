/*
 * Carries file names between raw bytes and QString without losing bytes that are not valid UTF-8.
 * NameFromBytes takes one sequence at a time, and where ValidSequenceLength finds none it stores
 * the byte as a lone low surrogate. NameToBytes turns such units back into their bytes, and
 * FileUrl builds on it to encode the exact name. The path is one-way in NameForDisplay, whose
 * result no longer tells which bytes were replaced.
 */
#include "toolkit/file_names.h"

namespace toolkit {
namespace {

// Bytes 0x80 to 0xFF map to this range in order, so 0xFF becomes 0xDCFF. Lower bytes are plain
// ASCII and are never kept this way.
constexpr char16_t kFirstKeptByte = 0xDC80;
constexpr char16_t kLastKeptByte = 0xDCFF;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

/// Length of the valid UTF-8 sequence at the start of `bytes`, 0 when there
/// is none. Overlong forms, surrogates and code points past U+10FFFF are not
/// valid, so they are kept byte by byte and still come back unchanged.
std::size_t ValidSequenceLength(std::string_view bytes, char32_t& codePoint)
{
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    // Limits for the second byte, which some lead bytes narrow: after 0xE0 or 0xF0 a lower one
    // would be overlong, after 0xED a higher one would be a surrogate, and after 0xF4 a higher one
    // would pass U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        // Continuation bytes, 0xC0 and 0xC1 (overlong only) and anything from 0xF5 up cannot start
        // a sequence.
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    const auto second = static_cast<unsigned char>(bytes[1]);
    if (second < low || second > high)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if (!IsContinuation(next))
            return 0;
        // Each continuation byte adds six bits: for C3 A9, 0x03 becomes 0xC0, and with 0x29 that
        // makes U+00E9.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return length;
}

void AppendUtf8(std::string& bytes, char32_t codePoint)
{
    if (codePoint < 0x80) {
        bytes += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        bytes += static_cast<char>(0xC0 | (codePoint >> 6));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        bytes += static_cast<char>(0xE0 | (codePoint >> 12));
        bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (codePoint >> 18));
        bytes += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Appended unit by unit: Qt's own UTF-32 decoder would turn a kept byte's
// lone surrogate into U+FFFD.
void AppendUtf16(QString& name, char32_t codePoint)
{
    if (QChar::requiresSurrogates(codePoint)) {
        name += QChar(QChar::highSurrogate(codePoint));
        name += QChar(QChar::lowSurrogate(codePoint));
    } else {
        name += QChar(static_cast<char16_t>(codePoint));
    }
}

bool IsKeptByte(char16_t unit)
{
    return unit >= kFirstKeptByte && unit <= kLastKeptByte;
}

}  // namespace

QString NameFromBytes(std::string_view bytes)
{
    QString name;
    name.reserve(static_cast<qsizetype>(bytes.size()));
    while (!bytes.empty()) {
        const auto lead = static_cast<unsigned char>(bytes[0]);
        char32_t codePoint = lead;
        std::size_t length = lead < 0x80 ? 1 : ValidSequenceLength(bytes, codePoint);
        if (length == 0) {
            // Replaces whatever a failed check left in codePoint. Only this one byte is used up,
            // so the next is tried as a fresh start: E2 82 41 gives U+DCE2, U+DC82 and "A".
            codePoint = kFirstKeptByte + (lead - 0x80);
            length = 1;
        }
        AppendUtf16(name, codePoint);
        bytes.remove_prefix(length);
    }
    return name;
}

std::string NameToBytes(QStringView name)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(name.size()));
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        if (IsKeptByte(unit)) {
            bytes += static_cast<char>(0x80 + (unit - kFirstKeptByte));
        } else if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            AppendUtf8(bytes, QChar::surrogateToUcs4(unit, name[i + 1].unicode()));
            // Skips the low half, which may itself lie in the kept range (U+10080 is D800 DC80)
            // and would otherwise be written again as a byte.
            ++i;
        } else {
            AppendUtf8(bytes, QChar::isSurrogate(unit) ? char32_t(0xFFFD) : char32_t(unit));
        }
    }
    return bytes;
}

QString NameForDisplay(QStringView name)
{
    QString shown = name.toString();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // The second half of a pair may lie in the kept range too.
        if (shown[i].isHighSurrogate() && i + 1 < shown.size() && shown[i + 1].isLowSurrogate())
            ++i;
        else if (IsKeptByte(shown[i].unicode()))
            shown[i] = QChar(QChar::ReplacementCharacter);
    }
    return shown;
}

QUrl FileUrl(QStringView name)
{
    // Encodes the bytes and not the text, so a kept 0xFF becomes %FF; the slashes stay as
    // separators.
    const QByteArray path = QByteArray::fromStdString(NameToBytes(name)).toPercentEncoding("/");
    return QUrl::fromEncoded("file://" + path, QUrl::StrictMode);
}

}  // namespace toolkit
