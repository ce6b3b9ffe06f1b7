/*
 * Asks AutoFontSizer for the size of a text in a rectangle and checks the answer with the sizer's
 * own fit test from both sides. Each case measures in a fresh context over a small image, with one
 * fixed font face. The sizer remembers its answer, so each case also takes a new sizer, and a
 * second test shows what discarding the answer changes.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/gdi/render/CRenderContextStack.h"
#include "tables/AutoFontSizer.h"

namespace {

struct Measuring
{
    Measuring() : image(8, 8, QImage::Format_ARGB32_Premultiplied), context(image, 96)
    {
        font.lfFaceName = CString(u"DejaVu Sans Mono");
    }
    // Declared before the context, which is built on it: members are constructed in the order of
    // declaration and destroyed in reverse.
    QImage image;
    VorelGDI::CRenderContextStack context;
    LOGFONT font;
};

} // namespace

// The answer is the largest size at which the text fits: one size more no
// longer fits, so a field drawn at the answer never overflows.
TEST(AutoFontSizerTest, TheSizeIsTheLargestAtWhichTheTextFits)
{
    struct Row
    {
        const char16_t* text;
        CRect rectangle;
        int expected; // -1: found by the fit test alone
    };
    const Row rows[] = {
        {u"Name", CRect(0, 0, 144000, 20000), -1},
        {u"Name", CRect(1000, 1000, 145000, 21000), -1},
        {u"A much longer line of text for the field", CRect(0, 0, 144000, 72000), -1},
        {u"W", CRect(0, 0, 36000, 300000), -1},
        {u"", CRect(0, 0, 50000, 12000), -1},
        {u"x", CRect(0, 0, 2000000, 2000000), AutoFontSizer::kMaxSize},
        {u"Name", CRect(0, 0, 0, 0), 0},
        {u"Name", CRect(0, 0, 144000, 0), 0},
        {u"Name", CRect(0, 0, 10, 10), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << QString::fromUtf16(row.text).toStdString() << " in "
                                        << row.rectangle.Width() << "x" << row.rectangle.Height());
        Measuring m;
        AutoFontSizer sizer;
        const CString text(row.text);
        const int size = sizer.GetSize(m.context, row.rectangle, m.font, text);
        if (row.expected >= 0)
            EXPECT_EQ(size, row.expected);
        if (size > 0)
            EXPECT_TRUE(AutoFontSizer::Fits(m.context, row.rectangle, m.font, text, size)) << size;
        // For an answer of 0 this checks that even size 1 does not fit; at kMaxSize there is no
        // larger size to try.
        if (size < AutoFontSizer::kMaxSize)
            EXPECT_FALSE(AutoFontSizer::Fits(m.context, row.rectangle, m.font, text, size + 1)) << size;
    }
}

TEST(AutoFontSizerTest, TheAnswerIsKeptUntilDiscarded)
{
    Measuring m;
    AutoFontSizer sizer;
    const CRect field(0, 0, 144000, 20000);
    const int first = sizer.GetSize(m.context, field, m.font, CString(u"Name"));
    ASSERT_GT(first, 0);
    EXPECT_TRUE(sizer.IsCached());
    // Measured afresh this would give a smaller size, as "Name" alone gets 0 in a 10 by 10
    // rectangle; the kept answer ignores the new rectangle and text.
    EXPECT_EQ(sizer.GetSize(m.context, CRect(0, 0, 10, 10), m.font, CString(u"A far longer text")), first);
    sizer.Discard();
    EXPECT_LT(sizer.GetSize(m.context, field, m.font, CString(u"A far longer text")), first);
}
