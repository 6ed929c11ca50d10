/*
 * Feeds colour markup and UTF-8 text, both well formed and broken, to the parsers and compares the
 * letters and colours that come out.
 */
#include "engine/ui/text/Markup.h"
#include "engine/ui/text/Unicode.h"

#include <gtest/gtest.h>

namespace Brackenvow::UI
{
namespace
{

TEST(Markup, ColourTagsNestAndAnythingElseIsText)
{
    const struct
    {
        const char* Source;
        const char* Text;
        // One mark for each letter of the text: a dot without colour, r for red and g for another
        // colour. The inner tag's end brings the outer red back, hence .rgr. for abcde.
        const char* Inks;
    } cases[] = {
        {"a<color=red>b<color=#00ff00>c</color>d</color>e", "abcde", ".rgr."},
        {"</color>1 < 2<color=\"red\">é", "1 < 2é", ".....r"},
        {"<color=#12>x", "<color=#12>x", "............"},
        {"<color=red", "<color=red", ".........."},
    };
    for (const auto& [source, expectedText, expectedInks] : cases)
    {
        std::u32string text;
        std::string inks;
        for (const Letter& letter : ParseMarkup(source))
        {
            text += letter.Code;
            inks += !letter.Ink ? '.' : letter.Ink->R == 1 ? 'r' : 'g';
        }
        EXPECT_EQ(Unicode::Encode(text), expectedText);
        EXPECT_EQ(inks, expectedInks);
    }
}

TEST(Unicode, SurvivesMalformedBytesAndRecasesAnyScript)
{
    EXPECT_EQ(Unicode::Encode(Unicode::Decode("aé€🐉")), "aé€🐉");
    // A stray continuation byte, an overlong form, a surrogate and a cut-off sequence become one
    // replacement character apiece, and the letters between them survive.
    EXPECT_EQ(Unicode::Decode("\x80x\xC0\xAFy\xED\xA0\x80z\xE2\x82"), U"\uFFFDx\uFFFDy\uFFFDz\uFFFD");
    EXPECT_EQ(Unicode::ToUpper("огонь é1"), "ОГОНЬ É1");
    EXPECT_EQ(Unicode::ToLower("ÜBER"), "über");
    // The rest of the word keeps its case.
    EXPECT_EQ(Unicode::ToUpperFirst("élan vITAL"), "Élan vITAL");
    EXPECT_EQ(Unicode::ToUpperFirst(""), "");
}

} // namespace
} // namespace Brackenvow::UI
