/*
 * Converts between UTF-8 and code points, and re-cases text by decoding, mapping and encoding it
 * again. Decoding accepts any bytes and puts replacement characters where they are malformed,
 * while encoding expects valid code points. Case is mapped one code point at a time, so the number
 * of letters stays the same.
 */
#include "engine/ui/text/Unicode.h"

#include <bit>
#include <clocale>
#include <cwctype>

namespace Brackenvow::Unicode
{
namespace
{
constexpr char32_t Replacement = 0xFFFD;

std::string Recase(std::string_view text, wint_t (*map)(wint_t, locale_t), size_t count = std::string::npos)
{
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::u32string letters = Decode(text);
    for (size_t i = 0; i < letters.size() && i < count; ++i)
        letters[i] = map(letters[i], locale);
    return Encode(letters);
}
} // namespace

std::u32string Decode(std::string_view text)
{
    // The least code point that needs each length. Overlong forms fall below it: C0 80 gives 0,
    // which is under 0x80, and is replaced.
    constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string letters;
    for (size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits give the length: none for ASCII, one for a stray continuation byte,
        // which is replaced on its own.
        const int length = std::countl_one(lead);
        if (length < 2 || length > 4)
        {
            letters += length == 0 ? lead : Replacement;
            continue;
        }
        char32_t letter = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that continues nothing, so a sequence cut short doesn't swallow the
        // next letter: E2 82 41 gives one replacement and then `A`.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            letter = letter << 6 | (text[i++] & 0x3F);
        const bool surrogate = letter >= 0xD800 && letter < 0xE000;
        const bool valid = read == length && letter >= SmallestOfLength[length] && letter <= 0x10FFFF && !surrogate;
        letters += valid ? letter : Replacement;
    }
    return letters;
}

std::string Encode(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t letter : text)
    {
        const int following = letter < 0x80 ? 0 : letter < 0x800 ? 1 : letter < 0x10000 ? 2 : 3;
        // The cast below keeps the low byte, here C0, E0 or F0. U+20AC has two following bytes and
        // becomes E2 82 AC.
        const unsigned lead = following == 0 ? 0 : 0xFF80 >> following;
        bytes += static_cast<char>(lead | letter >> 6 * following);
        for (int i = following - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (letter >> 6 * i & 0x3F));
    }
    return bytes;
}

std::string ToUpper(std::string_view text)
{
    return Recase(text, towupper_l);
}

std::string ToLower(std::string_view text)
{
    return Recase(text, towlower_l);
}

std::string ToUpperFirst(std::string_view text)
{
    return Recase(text, towupper_l, 1);
}
} // namespace Brackenvow::Unicode
