/*
 * Compares the wording StoryAttsFormatter makes of attribute deltas with expected strings. Para
 * and Glyph let a callback fill a delta, format it with inches and points as the units, and return
 * the text; most tests are tables of such callbacks, each with its result. A flat set goes in
 * beside the delta and supplies what the delta alone doesn't tell, such as the kind of line
 * spacing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/text/attributes/ColourAtt.h"
#include "model/text/StoryAttsFormatter.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsFlat.h"

using namespace Story;

namespace {

// Lengths are counted in 1/72000 inch, which makes a point 1000 units: 6000 reads as 6pt and kInch
// / 2 as 0.5in.
constexpr int kInch = 72000;

// Describes the delta that fill builds. The flat set is a default one unless the wording depends
// on an attribute outside the delta.
CString Para(const std::function<void(CParaAttsDelta&)>& fill, const CParaAttsFlat& flat = CParaAttsFlat())
{
    CParaAttsDelta delta;
    fill(delta);
    StoryAttsFormatter formatter(VCUnit::Inches, VCUnit::Points);
    // Not empty on purpose: the "nothing" rows pass only if the formatter clears the output even
    // when the delta has no entries.
    CString out(u"stale");
    formatter.DescribeParaAtts(flat, delta, out);
    return out;
}

// The character counterpart of Para, with a flat set that is always the default.
CString Glyph(const std::function<void(CGlyphAttsDelta&)>& fill)
{
    CGlyphAttsDelta delta;
    fill(delta);
    StoryAttsFormatter formatter(VCUnit::Inches, VCUnit::Points);
    CString out(u"stale");
    formatter.DescribeGlyphAtts(CGlyphAttsFlat(), delta, out);
    return out;
}

// The RGB value stays the same whatever the name, because the rows look only at the name and the
// tint in the text.
Kernel::CPtr<const CAtt> Colour(const char16_t* name, short tint)
{
    const VorelGDI::CRGBColour colour(0xFF0000, CString(name), tint);
    return Kernel::CPtr<const CAtt>(new ColourAtt(colour));
}

} // namespace

TEST(StoryAttsFormatterTest, ParagraphChangesReadAsHeadedEntriesThenMarkers)
{
    struct Row
    {
        const char* what;
        std::function<void(CParaAttsDelta&)> fill;
        const char16_t* expected;
    };
    // Plain entries are separated by commas, and entries under one heading share it. Alignment 1
    // reads as Center, and a list level is shown one higher than it is stored.
    const Row rows[] = {
        {"nothing", [](CParaAttsDelta&) {}, u""},
        {"alignment alone", [](CParaAttsDelta& d) { d.Add(ParaInt::Alignment, 1); }, u"Alignment: Center"},
        {"one heading for both indents",
         [](CParaAttsDelta& d) {
             d.Add(ParaInt::LeftIndent, kInch);
             d.Add(ParaInt::RightIndent, kInch / 2);
         },
         u"Indent: Left 1in, Right 0.5in"},
        {"a hanging first line",
         [](CParaAttsDelta& d) {
             // With a negative first indent, Left tells where the first line starts: 72000 - 36000
             // = 36000, or 0.5in. Hanging is the size of the negative indent, again 0.5in.
             d.Add(ParaInt::LeftIndent, kInch);
             d.Add(ParaInt::FirstIndent, -kInch / 2);
         },
         u"Indent: Left 0.5in, Hanging 0.5in"},
        {"a marker alone", [](CParaAttsDelta& d) { d.Add(ParaBool::Hyphenate, true); }, u"[Hyphen Settings]"},
        {"an entry then a marker",
         [](CParaAttsDelta& d) {
             // Settings without a wording of their own show as a bracketed marker, joined to the
             // entries by " + " and not by a comma.
             d.Add(ParaInt::Alignment, 1);
             d.Add(ParaInt::Hyphenation9, 3);
         },
         u"Alignment: Center + [Hyphen Settings]"},
        {"level counts from one", [](CParaAttsDelta& d) { d.Add(ParaInt::ListLevel, 0); }, u"Indent: Level 1"},
        {"tag 0 is a paragraph", [](CParaAttsDelta& d) { d.Add(ParaInt::HtmlTag, 0); }, u"HTML Tag: <P>"},
        {"tag 7 is a paragraph", [](CParaAttsDelta& d) { d.Add(ParaInt::HtmlTag, 7); }, u"HTML Tag: <P>"},
        {"tag 2", [](CParaAttsDelta& d) { d.Add(ParaInt::HtmlTag, 2); }, u"HTML Tag: <H2>"},
        {"booleans say Not",
         [](CParaAttsDelta& d) {
             // False puts "Not" before the name, while true gives the name alone.
             d.Add(ParaBool::KeepTogether, false);
             d.Add(ParaBool::RestartNumbering, true);
         },
         u"Not Keep together, Restart numbering"},
        {"a heading nobody used is dropped",
         [](CParaAttsDelta& d) { d.Add(ParaInt::SpaceBefore, 6000); }, u"Space before: 6pt"},
    };
    // Converted to std::string so that a failure prints readable text; row.what then tells which
    // row it was.
    for (const Row& row : rows)
        EXPECT_EQ(Para(row.fill).ToQString().toStdString(), QString::fromUtf16(row.expected).toStdString()) << row.what;
}

TEST(StoryAttsFormatterTest, LineSpacingReadsTheKindFromTheFlatSet)
{
    // The delta holds only the number 1.2. LeadingKind 0 in the flat set is what makes it a
    // proportion, so it reads as 1.2 * 100 = 120%.
    CParaAttsFlat flat;
    flat.Set(ParaInt::LeadingKind, 0);
    flat.Set(ParaFloat::LineSpacing, 1.2);
    EXPECT_EQ(Para([](CParaAttsDelta& d) { d.Add(ParaFloat::LineSpacing, 1.2); }, flat).ToQString(),
              QStringLiteral("Line spacing: 120%"));
}

// The tint prints as its sign and 100 less its size: 20 gives +80%, -30 gives -70%, and 0 adds
// nothing. Slant is stored in tenths of a degree and shown with the sign turned, angles near the
// full circle counting as negative: 3000 is 300 degrees, or -60, and reads as 60, while 200 is 20
// degrees and reads as -20.
TEST(StoryAttsFormatterTest, CharacterChangesReadInTheirOrder)
{
    struct Row
    {
        const char* what;
        std::function<void(CGlyphAttsDelta&)> fill;
        // Signs become words, followed by the size in points: a baseline shift of -3000 is "Raised
        // 3pt" and a letter spacing of -500 is "Condensed 0.5pt".
        const char16_t* expected;
    };
    // The heading "Font:" goes to whichever entry comes first.
    const Row rows[] = {
        {"nothing", [](CGlyphAttsDelta&) {}, u""},
        {"font and size",
         [](CGlyphAttsDelta& d) {
             d.Add(GlyphString::FontName, CString(u"DejaVu Sans"));
             d.Add(GlyphInt::Size, 12000);
         },
         u"Font: DejaVu Sans, 12pt"},
        {"bold off", [](CGlyphAttsDelta& d) { d.Add(GlyphBool::Bold, false); }, u"Font: Not Bold"},
        {"underline 0", [](CGlyphAttsDelta& d) { d.Add(GlyphInt::Underline, 0); }, u"Font: Not Underline"},
        {"dotted", [](CGlyphAttsDelta& d) { d.Add(GlyphInt::Underline, 3); }, u"Font: Dotted underline"},
        {"normal baseline", [](CGlyphAttsDelta& d) { d.Add(GlyphInt::Script, 0); }, u"Font: Not Subscript"},
        {"colour without tint",
         [](CGlyphAttsDelta& d) { d.Add(GlyphAtt::Colour, Colour(u"Red", 0)); }, u"Font: Text color: Red"},
        {"colour with tint 20",
         [](CGlyphAttsDelta& d) { d.Add(GlyphAtt::Colour, Colour(u"Red", 20)); }, u"Font: Text color: Red +80%"},
        {"colour with tint -30",
         [](CGlyphAttsDelta& d) { d.Add(GlyphAtt::Colour, Colour(u"Red", -30)); }, u"Font: Text color: Red -70%"},
        {"angle 300 degrees", [](CGlyphAttsDelta& d) { d.Add(GlyphInt::Slant, 3000); }, u"Font: Angle 60"},
        {"angle 20 degrees", [](CGlyphAttsDelta& d) { d.Add(GlyphInt::Slant, 200); }, u"Font: Angle -20"},
        {"raised", [](CGlyphAttsDelta& d) { d.Add(GlyphInt::BaselineShift, -3000); }, u"Font: Raised 3pt"},
        {"condensed", [](CGlyphAttsDelta& d) { d.Add(GlyphInt::LetterSpacing, -500); }, u"Font: Condensed 0.5pt"},
        {"a marker after an entry",
         [](CGlyphAttsDelta& d) {
             d.Add(GlyphBool::Italic, true);
             // A null attribute will do, because the marker says only that the options are in the
             // delta; the formatter has to cope without a value to read.
             d.Add(GlyphAtt::OpticalOptions, Kernel::CPtr<const CAtt>());
         },
         u"Font: Italic + [Optical Justification Options]"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Glyph(row.fill).ToQString().toStdString(), QString::fromUtf16(row.expected).toStdString()) << row.what;
}

TEST(StoryAttsFormatterTest, TheLanguageIsNamedByTheProofingList)
{
    CGlyphAttsDelta delta;
    delta.Add(GlyphInt::Language, 1031);
    // The third argument turns a language id into its name. It answers "?" for any id but 1031, so
    // "German" appears only if the formatter hands on the id from the delta unchanged.
    StoryAttsFormatter formatter(VCUnit::Inches, VCUnit::Points,
                                 [](int id) { return id == 1031 ? CString(u"German") : CString(u"?"); });
    CString out;
    formatter.DescribeGlyphAtts(CGlyphAttsFlat(), delta, out);
    EXPECT_EQ(out, CString(u"Font: Language: German"));
}
