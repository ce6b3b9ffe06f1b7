/*
 * Tests how TextWrapper breaks text into lines for a box of a given width. Sample texts are
 * measured in a CBitmapRC with the same font that Wrap is given, so the box widths follow the
 * fonts of the machine instead of being fixed numbers. The resulting lines are then compared as a
 * whole, or checked for fitting and for lost letters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/fonts/TextWrapper.h"

namespace {

using VorelGDI::CBitmapRC;
using VorelGDI::CRenderContextStack;

LOGFONT TestFont()
{
    LOGFONT font = GetDefaultGuiFont();
    font.lfHeight = -12000;
    return font;
}

// The width in which the text just fits (a piece fits when it is narrower).
LONG JustFits(CRenderContextStack& rc, const CString& text)
{
    rc.PushFont(TestFont());
    const LONG width = rc.GetTextExtent(text).cx + 1;
    rc.PopFont();
    return width;
}

std::vector<CString> Lines(const TextWrapper& wrapper)
{
    std::vector<CString> lines;
    for (int i = 0; i < wrapper.GetLineCount(); ++i)
        lines.push_back(wrapper.GetLine(i));
    return lines;
}

} // namespace

TEST(TextWrapper, BreaksAtLineEndsBlanksAndInsideLongWords)
{
    CBitmapRC rc(10, 10);
    const LONG wide = 10000000;
    struct Case
    {
        const char16_t* text;
        const char16_t* fitting; // the widest text that fits; null: very wide
        std::vector<CString> lines;
    };
    const Case cases[] = {
        {u"", nullptr, {}},
        {u"a\r\n\r\nb", nullptr, {CString(u"a "), CString(), CString(u"b ")}},
        {u"a  b", nullptr, {CString(u"a  b ")}},
        {u"aa bb cc", u"aa bb", {CString(u"aa bb "), CString(u"cc ")}},
        // The last piece of a cut word goes on with the next words.
        {u"WWWWWWW i", u"WWW", {CString(u"WWW"), CString(u"WWW"), CString(u"W i ")}},
    };
    // A line closed at a blank or at the end of its source line ends in one blank; pieces cut out
    // of a word, such as WWW, and empty lines have none.
    for (const Case& test : cases) {
        SCOPED_TRACE(CString(test.text).ToUtf8().constData());
        const LONG width = test.fitting ? JustFits(rc, CString(test.fitting)) : wide;
        TextWrapper wrapper;
        // The box starts at 1000, so the width has to be taken as right minus left. Its height of
        // 5000 is less than the font height of 12000, yet no line may be dropped for that.
        wrapper.Wrap(rc, RECT{1000, 0, 1000 + width, 5000}, TestFont(), CString(test.text));
        EXPECT_TRUE(wrapper.IsWrapped());
        EXPECT_EQ(Lines(wrapper), test.lines);
    }
}

TEST(TextWrapper, EveryLineFitsAndTheFirstWrapStays)
{
    CBitmapRC rc(10, 10);
    const LONG width = JustFits(rc, CString(u"Submit a"));
    TextWrapper wrapper;
    const CString text(u"Submit all the answers\r\nand a supercalifragilistic word");
    wrapper.Wrap(rc, RECT{0, 0, width, 1000}, TestFont(), text);
    // The text has two source lines, so more than three lines show that the width forced breaks.
    ASSERT_GT(wrapper.GetLineCount(), 3);
    rc.PushFont(TestFont());
    CString joined;
    for (const CString& line : Lines(wrapper)) {
        // The blank that closes a line may stick out of the box, so it is not measured.
        CString trimmed = line;
        trimmed.TrimRight(u' ');
        EXPECT_LT(rc.GetTextExtent(trimmed).cx, width) << line.ToUtf8().constData();
        joined += trimmed;
    }
    rc.PopFont();
    CString letters = text;
    // Wrapping adds and drops blanks and swallows the line ends, so only the letters and their
    // order are compared.
    letters.Remove(u' ');
    letters.Remove(u'\r');
    letters.Remove(u'\n');
    joined.Remove(u' ');
    EXPECT_EQ(joined, letters);
    // The font pushed for measuring is popped again.
    EXPECT_EQ(rc.GetFont().lfHeight, GetDefaultGuiFont().lfHeight);

    const std::vector<CString> first = Lines(wrapper);
    // A wrapper wraps once: other text and a wider box leave the first lines in place.
    wrapper.Wrap(rc, RECT{0, 0, 100000000, 1000}, TestFont(), CString(u"other"));
    EXPECT_EQ(Lines(wrapper), first);
}
