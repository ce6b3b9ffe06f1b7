/*
 * These tests compose small stories into columns, draw them with a renderer that logs its calls,
 * and compare the log, and in places the pixels, with the composed lines. Draw covers the usual
 * path: full layout update, bitmap context, optional set-up, then one column after another. Fixed
 * metrics make a glyph 7200 units wide, so expected positions can be written as multiples of
 * kAdvance. Tests that need a colour scheme, a shared bitmap or a second thread build context and
 * renderer themselves. The thread tests at the end share one layout between threads, where the
 * document's lock and the layout's published state decide what is drawn.
 */
#include <gtest/gtest.h>

#include "support/story/TextField.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <numeric>

#include "TextRendererSupport.h"
#include "model/ColourScheme.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/IStoryRootDocument.h"
#include "model/IDornelDoc.h"
#include "model/text/attributes/LineAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "model/text/PreviewButtonRenderer.h"
#include "model/text/TextExtentRenderer.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fonts/CGDIFont.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/gdi/colour/ColourIntPairs.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/CNoteAtts.h"
#include "platform/story/atts/CTabStops.h"
#include "platform/story/cmds/CCmdNoteAtts.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphField.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CNotePlacer.h"
#include "platform/story/layout/CHyphenator.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"

using namespace RenderTest;
using namespace Story;

namespace {

constexpr DWORD kRed = VorelGDI::MakeColourWord(255, 0, 0);

struct Drawn
{
    std::vector<Call> calls;
    std::vector<std::vector<POINT>> clips;
    QImage image;
};

// Composes the columns and draws each with one renderer.
Drawn Draw(Composed& text, const std::function<void(RecordingRenderer&, VorelGDI::CBitmapRC&)>& setUp = {},
           int width = 600, int height = 300)
{
    // Rendering only draws lines that are already composed, so the layout has to be brought up to
    // date first. Callers can therefore change the story or its attributes right up to this call,
    // and can read the lines through Composed::Lines afterwards.
    text.layout.FullUpdate();
    VorelGDI::CBitmapRC rc(width, height);
    // The scheme pointer is null here; tests about scheme colours construct their own renderer.
    RecordingRenderer renderer(&rc, Kernel::CPtr<ColourScheme>());
    if (setUp)
        setUp(renderer, rc);
    for (const auto& column : text.columns)
        renderer.RenderColumn(*column);
    // The bitmap context ends with this function, so the image is copied out deep and the logs are
    // copied by value. The result stays usable for as long as the caller keeps it.
    return {renderer.calls, renderer.oversetClips, rc.GetBitmap()->GetImage().copy()};
}

int Sum(const std::vector<int>& v)
{
    return std::accumulate(v.begin(), v.end(), 0);
}

int DejaVuAdvance(char32_t c, int size = 12000)
{
    // This is the width in the real font, in document units, and differs from the fixed kAdvance.
    // A negative height asks for the size of the characters without the internal leading, so
    // -12000 is a 12-point font at 1000 units a point.
    LOGFONT font;
    font.lfFaceName = CString(u"DejaVu Sans");
    font.lfHeight = -size;
    return VorelGDI::CGDIFont(font).GetCharAdvance(c);
}

// At 7200 units a glyph this holds 55 glyphs on a line, so the short texts below break only where
// they contain a paragraph end.
const CRect kWide(0, 0, 400000, 200000);

} // namespace

// Where a pending string is cut: anything about the look, a slant of its
// own, a hidden glyph between.
TEST(TextRendererRuns, SplitWhereTheLookChanges)
{
    struct Case
    {
        const char* name;
        // An empty function stands for default attributes; both pieces then look the same and have
        // to come out as one run.
        std::function<void(CGlyphAttsDelta&)> second;
        std::vector<QString> texts;
    };
    const std::vector<Case> cases = {
        {"same attributes", {}, {QStringLiteral("ab cd")}},
        {"slant only", [](CGlyphAttsDelta& d) { d.Add(GlyphInt::Slant, 150); }, {QStringLiteral("ab "), QStringLiteral("cd")}},
        {"colour", [](CGlyphAttsDelta& d) { d.Add(GlyphAtt::Colour, Kernel::CPtr<const CAtt>(new ColourAtt(VorelGDI::CRGBColour(kRed)))); },
         {QStringLiteral("ab "), QStringLiteral("cd")}},
        {"weight", [](CGlyphAttsDelta& d) { d.Add(GlyphInt::Weight, 700); }, {QStringLiteral("ab "), QStringLiteral("cd")}},
        {"hidden between", [](CGlyphAttsDelta& d) { d.Add(GlyphBool::Hidden, true); }, {QStringLiteral("ab "), QStringLiteral("d")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto second = c.second ? Atts(c.second) : Atts();
        // This case needs three pieces, because the hidden glyph has to stand between two visible
        // ones. The other cases change the look of the second piece only.
        const bool hidden = std::string(c.name) == "hidden between";
        Composed text(hidden ? std::vector<Piece>{{QStringLiteral("ab ")}, {QStringLiteral("c"), second}, {QStringLiteral("d")}}
                             : std::vector<Piece>{{QStringLiteral("ab ")}, {QStringLiteral("cd"), second}},
                      {kWide});
        const auto texts = Draw(text).calls;
        ASSERT_EQ(texts.size(), c.texts.size());
        int x = 0;
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, c.texts[i]);
            EXPECT_EQ(texts[i].point.y, text.Lines()[0].GetBaseline());
            if (i > 0 && !hidden)
                EXPECT_EQ(texts[i].point.x, x) << "runs follow on";
            // The end of this run, its start plus the sum of its advances, is where the next one
            // has to begin. For "ab " and "cd" the second run starts at 3 * 7200 = 21600. The
            // hidden case is left out of that check, since there a gap of one glyph is right.
            x = texts[i].point.x + Sum(texts[i].advances);
        }
        if (hidden)
            EXPECT_EQ(texts[1].point.x, 4 * kAdvance) << "the hidden glyph keeps its place";
    }
}

// What a field shows is drawn where composition set it, and the text after
// the field keeps its place.
TEST(TextRendererRuns, FieldTextAndWhatFollowsStandWhereComposed)
{
    Composed text({{QStringLiteral("page  of")}}, {kWide});
    // Offset 5 lies between the two spaces of "page  of". The story then holds "page ", the field
    // as glyph 5, a space as glyph 6, and "o" and "f" as glyphs 7 and 8. The field counts as one
    // glyph although it shows two characters.
    text.story->Insert(5, {CLogGlyphState(Kernel::CPtr<const CGlyph>(new TextField(u"12")), Atts())});
    text.layout.SetFieldExpander(Kernel::CPtr<CFieldExpander>(new CFieldExpander));
    const auto calls = Draw(text).calls;
    const CLinePart& line = text.Lines()[0];
    std::map<QString, int> at;
    for (const Call& c : calls)
        at[c.text] = c.point.x;
    // Indexing the map below would add a missing key with position 0, so the key is checked first.
    ASSERT_TRUE(at.count(QStringLiteral("12")));
    EXPECT_EQ(at[QStringLiteral("12")], line.GetGeneratedX()[0]);
    // "of" follows the field at its composed place.
    bool found = false;
    for (const Call& c : calls)
        if (c.text.endsWith(QStringLiteral("of"))) {
            found = true;
            // The run that ends in "of" may begin earlier, for instance with the space. Its start
            // plus all its advances is its right end, and two glyphs back from there is the left
            // edge of "o", which is glyph 7.
            EXPECT_EQ(c.point.x + Sum(c.advances) - 2 * kAdvance, line.GetGlyphX(7));
        }
    EXPECT_TRUE(found);
}

namespace {

// An object in the text: a box that records where it was drawn.
class BoxObject : public CGlyphPlaceHolder
{
public:
    // Ascent and width are fixed whatever the attributes, so the tests can work out the object's
    // middle, 15000 units from its left edge.
    int GetAscent(const CGlyphAtts&) const override { return 15000; }
    CABCWidths GetABCWidths(const CGlyphAtts&) const override { return {0, 30000, 0}; }
    // A clone starts with an empty list. What was drawn is therefore found only in the instance
    // that stands in the composed story.
    Kernel::CPtr<CGlyph> BaseClone() const override { return Kernel::CPtr<CGlyph>(new BoxObject); }
    void Draw(VorelGDI::CRenderContextStack& stack, const CLayPos& pos) override { drawnAt.push_back(pos); }
    std::vector<CLayPos> drawnAt;
};

} // namespace

// An inline object draws itself at its composed place; under underlined
// text for print its underline is a drawn bar, the text after it follows.
TEST(TextRendererRuns, InlineObjectsDrawThemselvesWithTheirUnderline)
{
    for (const auto target : {ComposeTarget::Print, ComposeTarget::Screen}) {
        SCOPED_TRACE(int(target));
        const auto underlined = Atts([](CGlyphAttsDelta& d) { d.Add(GlyphInt::Underline, 1); });
        Composed text({{QStringLiteral("ab"), underlined}}, {kWide});
        Kernel::CPtr<BoxObject> box(new BoxObject);
        // The box goes between "a" and "b" and becomes glyph 1, which moves "b" to glyph 2. It
        // carries the same underline as the letters, so that the underline has to pass beneath it
        // too.
        text.story->Insert(1, {CLogGlyphState(Kernel::CPtr<const CGlyph>(box.get()), underlined)});
        text.layout.SetComposeTarget(target);
        const auto drawn = Draw(text);
        const CLinePart& line = text.Lines()[0];
        ASSERT_EQ(box->drawnAt.size(), 1u);
        EXPECT_EQ(box->drawnAt[0].GetGlyph(), 1);
        EXPECT_EQ(box->drawnAt[0].GetPos().x, line.GetGlyphX(1));
        // The object cuts the text into two runs, "a" and "b"; it draws itself and leaves no text
        // call of its own.
        ASSERT_EQ(drawn.calls.size(), 2u);
        EXPECT_EQ(drawn.calls[1].point.x, line.GetGlyphX(2));
        // The bar under the object, in the middle of its advance.
        const int x = (line.GetGlyphX(1) + 15000) / kPx;
        // One pixel column through the middle of the object is scanned from the baseline to the
        // bottom of the line. The box's Draw paints nothing, so a dark pixel there can only be the
        // underline bar.
        int dark = 0;
        for (int y = line.GetBaseline() / kPx; y < line.GetLineRect().bottom / kPx; ++y)
            dark += qGray(drawn.image.pixel(x, y)) < 128;
        if (target == ComposeTarget::Print)
            EXPECT_GE(dark, 1);
        else
            EXPECT_EQ(dark, 0);
        // The box leaves the story while the local reference still holds it.
        text.story->Delete(1, 1);
    }
}

class HyphenAfterTwo : public CHyphenator
{
public:
    // The same break, after two letters, is offered for whatever word comes. Whether it is used
    // depends on the line's width and on the paragraph's Hyphenate attribute.
    std::vector<int> GetHyphenPoints(QStringView word, int) override { return {2}; }
};

TEST(TextRendererRuns, SoftHyphensShowOnlyWhereTheLineBreaks)
{
    {
        // In a wide column the soft hyphen neither shows nor takes up room: one run of four
        // letters, 4 * 7200 = 28800 units wide, although the story holds five glyphs.
        Composed text({{QStringLiteral("ab\u00ADcd")}}, {kWide});
        const auto calls = Draw(text).calls;
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, QStringLiteral("abcd"));
        EXPECT_EQ(Sum(calls[0].advances), 4 * kAdvance);
    }
    // Room for "ab-" only: the soft hyphen ends the line as a hyphen.
    struct Case
    {
        const char* name;
        QString text;
        bool hyphenator;
    };
    for (const Case& c : {Case{"soft hyphen", QStringLiteral("ab\u00ADcd"), false},
                          Case{"automatic hyphen", QStringLiteral("abcd"), true}}) {
        SCOPED_TRACE(c.name);
        // The width of 22100 units has room for three glyphs of 7200, but not for the four letters
        // of the word. Both ways of breaking must then give "ab-" and "cd".
        Composed text({{c.text}}, {CRect(0, 0, 3 * kAdvance + 500, 100000)});
        HyphenAfterTwo hyphenator;
        // The hyphenator alone is not enough; the paragraph has to allow hyphenation as well. The
        // soft hyphen case sets neither and still breaks.
        if (c.hyphenator) {
            text.layout.SetHyphenator(&hyphenator);
            text.SetParaAtts(0, [](CParaAttsDelta& d) { d.Add(ParaBool::Hyphenate, true); });
        }
        const auto calls = Draw(text).calls;
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].text, QStringLiteral("ab-"));
        // The hyphen that composition puts in is measured with the real font, so its advance
        // differs from the fixed width of the letters before it.
        EXPECT_EQ(calls[0].advances.back(), DejaVuAdvance(U'-'));
        EXPECT_EQ(calls[1].text, QStringLiteral("cd"));
    }
}

namespace {

Kernel::CPtr<const CAtt> Stops(std::vector<CTabStop> stops)
{
    // The stops are added while the list can still be changed. From then on it is held by a
    // pointer to const, the form in which attributes go into a delta.
    auto* tabs = new CTabStops;
    for (const CTabStop& s : stops)
        tabs->Add(s);
    return Kernel::CPtr<const CAtt>(tabs);
}

} // namespace

TEST(TextRendererLeaders, CharacterLeadersFillTheTabWithWiderLastSteps)
{
    const int dot = DejaVuAdvance(U'.');
    // A stop that leaves a width no whole number of dots fills.
    const int stopAt = 2 * kAdvance + 10 * dot + dot / 2 + 3;
    // The gap between "ab" and the stop is ten dots wide plus a bit over half a dot. An eleventh
    // dot does not fit, so ten are drawn and the remainder is spread over their advances.
    Composed text({{QStringLiteral("ab\tc")}}, {kWide});
    text.SetParaAtts(0, [&](CParaAttsDelta& d) { d.Add(ParaAtt::TabStops, Stops({CTabStop(stopAt, CTabStop::Left, 1, u'.')})); });
    const auto calls = Draw(text).calls;
    ASSERT_EQ(calls.size(), 1u);
    const QString& s = calls[0].text;
    ASSERT_EQ(s, QStringLiteral("ab") + QString(10, u'.') + u'c');
    // The two letters before the tab and the one after it are cut off, which leaves the advances
    // of the ten dots.
    const std::vector<int> dots(calls[0].advances.begin() + 2, calls[0].advances.end() - 1);
    EXPECT_EQ(Sum(dots), stopAt - 2 * kAdvance);
    EXPECT_TRUE(std::is_sorted(dots.begin(), dots.end())) << "the difference goes to the last ones";
    // The remainder is shared out evenly in whole units. What does not divide goes to the last
    // dots, one unit each, so no two dots differ by more than 1 and none is narrower than the
    // font's own dot.
    EXPECT_LE(dots.back() - dots.front(), 1);
    EXPECT_GE(dots.front(), dot);
}

TEST(TextRendererLeaders, ALeaderCharacterWithoutWidthLeavesASpace)
{
    const int stopAt = 10 * kAdvance;
    Composed text({{QStringLiteral("ab\tc")}}, {kWide});
    // U+200B draws nothing and has no advance.
    text.SetParaAtts(0, [&](CParaAttsDelta& d) { d.Add(ParaAtt::TabStops, Stops({CTabStop(stopAt, CTabStop::Left, 1, 0x200B)})); });
    const auto calls = Draw(text).calls;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, QStringLiteral("ab c"));
    // A leader without an advance could never fill the gap by repetition. The tab is drawn as one
    // space instead, as wide as the whole gap: 10 - 2 = 8 glyphs, or 57600 units. This keeps the
    // "c" at its stop.
    EXPECT_EQ(calls[0].advances[2], stopAt - 2 * kAdvance);
}

TEST(TextRendererLeaders, LineLeadersTakeTheFontsStrokes)
{
    LOGFONT font;
    font.lfFaceName = CString(u"DejaVu Sans");
    font.lfHeight = -12000;
    const auto metrics = VorelGDI::CGDIFont(font).GetMetrics();
    struct Case
    {
        int kind, thickness, offset;
    };
    // Each row pairs a leader kind with the stroke expected for it: kind 2 the font's underline,
    // kind 3 a stroke of twice the underline's thickness at offset 0, kind 4 the strike-out. The
    // values are read from the font, so the rows hold whatever its metrics are.
    for (const Case& c : {Case{2, metrics.underlineThickness, metrics.underlinePosition},
                          Case{3, 2 * metrics.underlineThickness, 0},
                          Case{4, metrics.strikeoutThickness, metrics.strikeoutPosition}}) {
        SCOPED_TRACE(c.kind);
        Composed text({{QStringLiteral("ab\tc")}}, {kWide});
        text.SetParaAtts(0, [&](CParaAttsDelta& d) { d.Add(ParaAtt::TabStops, Stops({CTabStop(10 * kAdvance, CTabStop::Left, c.kind, 0)})); });
        const auto calls = Draw(text).calls;
        // A line leader breaks the run. The text before it, the line itself and the text after it
        // are three calls, in that order, where a character leader stays within a single run.
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_EQ(calls[0].text, QStringLiteral("ab"));
        ASSERT_EQ(calls[1].kind, Call::Leader);
        EXPECT_EQ(calls[1].thickness, c.thickness);
        EXPECT_EQ(calls[1].offset, c.offset);
        // The line starts where "ab" ends, at the left edge of the tab.
        EXPECT_EQ(calls[1].point.x, 2 * kAdvance);
        // The text after the tab stands at the stop, past the space.
        EXPECT_EQ(calls[2].text, QStringLiteral(" c"));
        // The run after the leader starts with a space that covers the tab, so the "c" is found by
        // adding that first advance to the run's start.
        EXPECT_EQ(calls[2].point.x + calls[2].advances[0], 10 * kAdvance);
    }
}

// Within one line underlines come all from the font or all as rectangles.
TEST(TextRendererUnderlines, FontOrDrawnPerLine)
{
    const auto underlined = Atts([](CGlyphAttsDelta& d) { d.Add(GlyphInt::Underline, 1); });
    // An outlined run has its underline drawn as a rectangle, and its presence on a line makes the
    // other underlined runs of that line do the same.
    const auto hollowUnderlined = Atts([](CGlyphAttsDelta& d) {
        d.Add(GlyphInt::Underline, 1);
        d.Add(GlyphBool::Outline, true);
    });
    // The paragraph end after "font" splits the text into two lines. The first has only plain
    // underlining and leaves it to the font; the second contains the hollow run, so "drawn "
    // changes over too although its attributes equal those of the first piece.
    Composed text({{QStringLiteral("plain "), underlined},
                   {QStringLiteral("font\n")},
                   {QStringLiteral("plain ")},
                   {QStringLiteral("drawn "), underlined},
                   {QStringLiteral("hollow"), hollowUnderlined}},
                  {kWide});
    const auto calls = Draw(text).calls;
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].fontUnderline, 1);
    EXPECT_FALSE(calls[0].drawnUnderline);
    EXPECT_EQ(calls[1].fontUnderline, 0);
    EXPECT_FALSE(calls[1].drawnUnderline);
    // Plain text before drawn underlines is a run of its own, not underlined.
    EXPECT_EQ(calls[2].text, QStringLiteral("plain "));
    EXPECT_FALSE(calls[2].drawnUnderline);
    // Either the font draws the underline or rectangles do, not both: where rectangles are used
    // the font's underline byte has to be 0, or the line would be drawn twice.
    for (int i : {3, 4}) {
        EXPECT_EQ(calls[size_t(i)].fontUnderline, 0) << i;
        EXPECT_TRUE(calls[size_t(i)].drawnUnderline) << i;
    }
}

TEST(TextRendererColours, OverridesAndGradients)
{
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(kRed));
    pairs.Add(100, VorelGDI::CRGBColour(VorelGDI::MakeColourWord(0, 0, 255)));
    const Kernel::CPtr<const CAtt> gradient(new ColourAtt(VorelGDI::CFillLinear(pairs)));
    Kernel::CPtr<const CAtt> link;
    {
        auto* l = new CHyperLinkAtt(GlyphHyperLink::Url);
        // The flag is set while the attribute can still be changed, before the pointer to const
        // takes it over. It asks for the link colour in place of the run's own colour.
        l->SetUsingHyperLinkColour(true);
        link = Kernel::CPtr<const CAtt>(l);
    }
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    // This colour differs from the one used without a scheme, so the two link cases cannot be
    // mistaken for each other.
    const DWORD schemeLink = VorelGDI::MakeColourWord(10, 120, 30);
    const VorelGDI::CRGBColour linkColour(schemeLink);
    scheme->SetColour(ColourScheme::Hyperlink, &linkColour);

    struct Case
    {
        const char* name;
        std::function<void(CGlyphAttsDelta&)> atts;
        bool allowGradient;
        bool withScheme;
        bool marks;
        VorelGDI::CFill::Kind kind;
        DWORD colour;
        bool highlighted;
    };
    using K = VorelGDI::CFill::Kind;
    const DWORD black = VorelGDI::MakeColourWord(0, 0, 0);
    // Where gradients are not allowed, the text falls back to the single colour the attribute
    // reports. A marked run gives up its own red for black on a highlight, but only while marks
    // are shown; with marks hidden the red comes back.
    const std::vector<Case> cases = {
        {"gradient kept", [&](CGlyphAttsDelta& d) { d.Add(GlyphAtt::Colour, gradient); }, true, false, false, K::Linear, 0, false},
        {"gradient in HTML frame", [&](CGlyphAttsDelta& d) { d.Add(GlyphAtt::Colour, gradient); }, false, false, false, K::Solid,
         static_cast<const ColourAtt&>(*gradient).GetRGB(), false},
        {"link without scheme", [&](CGlyphAttsDelta& d) { d.Add(GlyphAtt::HyperLink, link); }, true, false, false, K::Solid,
         VorelGDI::MakeColourWord(0, 0, 128), false},
        {"link with scheme", [&](CGlyphAttsDelta& d) { d.Add(GlyphAtt::HyperLink, link); }, true, true, false, K::Solid, schemeLink, false},
        {"bool 15", [&](CGlyphAttsDelta& d) { d.Add(GlyphBool::OverrideBlue, true); }, true, false, false, K::Solid,
         VorelGDI::MakeColourWord(0, 0, 255), false},
        {"bool 16", [&](CGlyphAttsDelta& d) { d.Add(GlyphBool::OverrideDarkRed, true); }, true, false, false, K::Solid,
         VorelGDI::MakeColourWord(128, 0, 0), false},
        {"marked, marks shown", [&](CGlyphAttsDelta& d) {
             d.Add(GlyphBool::SpecialCharacter, true);
             d.Add(GlyphAtt::Colour, Kernel::CPtr<const CAtt>(new ColourAtt(VorelGDI::CRGBColour(kRed))));
         }, true, false, true, K::Solid, black, true},
        {"marked, marks hidden", [&](CGlyphAttsDelta& d) {
             d.Add(GlyphBool::SpecialCharacter, true);
             d.Add(GlyphAtt::Colour, Kernel::CPtr<const CAtt>(new ColourAtt(VorelGDI::CRGBColour(kRed))));
         }, true, false, false, K::Solid, kRed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Composed text({{QStringLiteral("text"), Atts(c.atts)}}, {kWide});
        text.layout.FullUpdate();
        VorelGDI::CBitmapRC rc(600, 300);
        // Whether marks are shown is a flag of the render context, not of the renderer, and is set
        // before drawing.
        rc.SetRCFlag(TextRenderer::kShowSpecialMarks, c.marks);
        RecordingRenderer renderer(&rc, c.withScheme ? scheme : Kernel::CPtr<ColourScheme>());
        renderer.SetAllowGradientText(c.allowGradient);
        renderer.RenderColumn(*text.columns[0]);
        // With marks shown the paragraph mark is a second run.
        ASSERT_EQ(renderer.calls.size(), c.marks ? 2u : 1u);
        const Call& call = renderer.calls[0];
        EXPECT_EQ(call.fillKind, c.kind);
        // The logged colour is filled in only for solid fills, so it says nothing for the gradient
        // that was kept.
        if (c.kind == K::Solid) {
            EXPECT_EQ(call.colour, c.colour);
        }
        EXPECT_EQ(call.highlighted, c.highlighted);
        if (c.highlighted)
            EXPECT_EQ(call.highlight, VorelGDI::MakeColourWord(200, 200, 184));
    }
}

// An outline set on one run does not carry over to the next run, which
// has none.
TEST(TextRendererColours, OutlinesEndWithTheirRun)
{
    // The two pieces differ only in their outline. If the pen were not set back for the second
    // run, "plain" would be drawn with the red outline of the first.
    const VorelGDI::CLineStyleSolid style(300);
    const auto outlined = Atts([&](CGlyphAttsDelta& d) {
        d.Add(GlyphAtt::LineColour, Kernel::CPtr<const CAtt>(new ColourAtt(VorelGDI::CRGBColour(kRed))));
        d.Add(GlyphAtt::OutlineStyle, Kernel::CPtr<const CAtt>(new LineStyleAtt(style)));
    });
    Composed text({{QStringLiteral("outlined "), outlined}, {QStringLiteral("plain")}}, {kWide});
    const auto calls = Draw(text).calls;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].lineFillKind, VorelGDI::CFill::Kind::Solid);
    EXPECT_TRUE(calls[0].lineStyled);
    EXPECT_EQ(calls[1].lineFillKind, VorelGDI::CFill::Kind::None);
    EXPECT_FALSE(calls[1].lineStyled);
}

namespace {

// Gap is the distance from the edge of the line the rule belongs to, width the thickness of the
// stroke. Both come back in the expected positions of the tests that use this helper.
Kernel::CPtr<const CAtt> Rule(int indentType, int gap = 0, int width = 1500)
{
    const VorelGDI::CLineStyleSolid style(width);
    const VorelGDI::CFillSolid fill(kRed);
    return Kernel::CPtr<const CAtt>(new LineAtt(&style, &fill, 0, 0, indentType, gap, 0));
}

} // namespace

TEST(TextRendererRules, ParagraphRulesByMode)
{
    // Two lines of a paragraph indented 10 glyphs left, 5 right, the first
    // line 2 more; centred so the text extent differs from the indents.
    const CRect box(0, 0, 40 * kAdvance, 200000);
    struct Case
    {
        int mode;
        int which;
        int left, right;
    };
    // The box is 40 glyphs wide, so a left indent of 10 and a right indent of 5 leave the text
    // between 10 and 35. A rule above in indent mode follows the first line and starts at 12,
    // while one below follows the last line and starts at 10.
    const int textLeft = 10 * kAdvance, textRight = 35 * kAdvance;
    for (const Case& c : {Case{LineAtt::Column, ParaAtt::RuleAbove, 0, 40 * kAdvance},
                          Case{LineAtt::Indent, ParaAtt::RuleAbove, 12 * kAdvance, textRight},
                          Case{LineAtt::Indent, ParaAtt::RuleBelow, textLeft, textRight},
                          Case{LineAtt::Text, ParaAtt::RuleBelow, -1, -1}}) {
        SCOPED_TRACE(testing::Message() << c.mode << "/" << c.which);
        Composed text({{QStringLiteral("aaaa bbbb cccc dddd eeee ffff")}}, {box});
        text.SetParaAtts(0, [&](CParaAttsDelta& d) {
            d.Add(ParaInt::LeftIndent, textLeft);
            d.Add(ParaInt::RightIndent, 5 * kAdvance);
            d.Add(ParaInt::FirstIndent, 2 * kAdvance);
            d.Add(ParaInt::Alignment, 1);
            d.Add(ParaAtt::Type(c.which), Rule(c.mode, 600));
        });
        const auto drawn = Draw(text);
        const auto rules = std::vector<Call>([&] {
            std::vector<Call> r;
            for (const Call& call : drawn.calls)
                if (call.kind == Call::Rule)
                    r.push_back(call);
            return r;
        }());
        ASSERT_EQ(rules.size(), 1u);
        const auto& lines = text.Lines();
        ASSERT_GE(lines.size(), 2u);
        int left = c.left, right = c.right;
        // The text extent depends on where the lines broke and how they were centred. It is
        // therefore taken from the composed lines: the smallest left edge and the largest right
        // edge of the two.
        if (c.mode == LineAtt::Text) {
            left = std::min(lines[0].GetX(), lines[1].GetX());
            right = std::max(lines[0].GetX() + lines[0].GetUsedWidth(), lines[1].GetX() + lines[1].GetUsedWidth());
        }
        EXPECT_EQ(rules[0].rect.left, left);
        EXPECT_EQ(rules[0].rect.right, right);
        const CLinePart& line = c.which == ParaAtt::RuleAbove ? lines.front() : lines.back();
        // Both rules lie inside the line's rectangle. The upper one starts 600 below its top; the
        // lower one ends 600 above its bottom and so starts another 1500, its own thickness,
        // higher.
        const int top = c.which == ParaAtt::RuleAbove ? line.GetLineRect().top + 600 : line.GetLineRect().bottom - 600 - 1500;
        EXPECT_EQ(rules[0].rect.top, top);
        EXPECT_EQ(rules[0].rect.Height(), 1500);
    }
}

TEST(TextRendererRules, RuleOffsetsAndLengthStayInTheColumn)
{
    struct Case
    {
        int leftOffset, rightOffset, length;
        int firstPixel, lastPixel; // red columns of the 96-dpi image
    };
    // Column 40 to 440 pixels.
    for (const Case& c : {Case{0, 0, 0, 40, 439}, Case{75000, 75000, 0, 140, 339}, Case{-75000, 0, 0, 40, 439},
                          Case{75000, 0, 75000, 140, 239}, Case{0, 0, 600000, 40, 439}}) {
        SCOPED_TRACE(testing::Message() << c.leftOffset << " " << c.rightOffset << " " << c.length);
        Composed text({{QStringLiteral("a")}}, {CRect(30000, 0, 330000, 100000)});
        // A stroke of 3000 units is 4 pixels thick, enough to show up in the ten rows scanned
        // below.
        const VorelGDI::CLineStyleSolid style(3000);
        const VorelGDI::CFillSolid fill(kRed);
        auto* rule = new LineAtt(&style, &fill, c.leftOffset, c.rightOffset, LineAtt::Column, 0, 0);
        rule->SetLength(c.length);
        text.SetParaAtts(0, [&](CParaAttsDelta& d) { d.Add(ParaAtt::RuleAbove, Kernel::CPtr<const CAtt>(rule)); });
        const QImage image = Draw(text).image;
        int first = -1, last = -1;
        // The scan keeps the first and the last pixel column that has red in it. The letter is
        // black and does not count, and the tolerance of one pixel allows for rounding at the
        // ends.
        for (int x = 0; x < image.width(); ++x)
            if (CountRedPixels(image, QRect(x, 0, 1, 10)) > 0) {
                if (first < 0)
                    first = x;
                last = x;
            }
        EXPECT_NEAR(first, c.firstPixel, 1);
        EXPECT_NEAR(last, c.lastPixel, 1);
    }
}

TEST(TextRendererRules, NoteSeparatorOverTheColumnsNotes)
{
    CRoot root;
    Kernel::CPtr<CStory> story = MakeStory({{QStringLiteral("aaaa bbbb")}});
    root.Append(story);
    CNoteAtts notes(Note::Footnote);
    const VorelGDI::CLineStyleSolid style(750);
    const VorelGDI::CFillSolid fill(kRed);
    const LineAtt separator(&style, &fill, 0, 0, LineAtt::Column, 0, 0);
    notes.SetInitialLine(&separator);
    // The separator is part of the footnote settings in the style sheet of the story's root, so
    // the story has to belong to a root for the column to find it.
    root.GetStyleSheet()->SetNoteAtts(Note::Footnote, notes);
    Kernel::CPtr<CGlyphNote> note(new CGlyphNote(Note::Footnote));
    note->GetBody()->SetText(CString(u"the note"), Atts());
    // Glyph 4 is right after "aaaa". The note is a single glyph in the story, and its body is a
    // story of its own that is composed in a separate column.
    story->Insert(4, {CLogGlyphState(Kernel::CPtr<const CGlyph>(note.get()), Atts())});

    Composed text({}, {CRect(0, 0, 20 * kAdvance, 10 * 12000)});
    // The column was built around an empty story. Setting the real one here makes the layout use
    // the story that belongs to the root, and Draw then composes it.
    text.layout.SetStory(story.get());
    const auto drawn = Draw(text);
    const auto composed = text.columns[0]->GetComposed();
    const CNotePlacer* placer = text.columns[0]->GetNotePlacer();
    ASSERT_TRUE(placer);
    ASSERT_EQ(placer->GetNoteCount(), 1);
    EXPECT_EQ(placer->GetSeparator(), root.GetStyleSheet()->GetNoteAtts(Note::Footnote).GetInitialLine());
    std::vector<Call> rules, texts;
    // This renderer logs neither leaders nor spelling marks for this text, so whatever is not a
    // rule is a run of text.
    for (const Call& c : drawn.calls)
        (c.kind == Call::Rule ? rules : texts).push_back(c);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].rect.top, composed->separator.top);
    EXPECT_EQ(rules[0].rect.left, 0);
    EXPECT_EQ(rules[0].rect.right, 20 * kAdvance);
    // The text, and the note's mark after "aaaa".
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const Call& c) { return c.text == QStringLiteral("1"); }));
    // The note's text is in its note column, drawn at its own line with the
    // layout and as the frame draws its note columns.
    CColumn& noteColumn = *placer->GetNoteColumn(0);
    const int baseline = noteColumn.GetComposed()->lines.at(0).GetBaseline();
    EXPECT_GT(baseline, composed->separator.top);
    VorelGDI::CBitmapRC rc(600, 300);
    RecordingRenderer byLayout(&rc, Kernel::CPtr<ColourScheme>());
    // Visiting the layout draws the note columns as well as the text column, while RenderColumn on
    // the text column alone gave no note text above. Either way the note's line comes last and at
    // the same baseline.
    byLayout.VisitLayout(text.layout);
    RecordingRenderer byColumn(&rc, Kernel::CPtr<ColourScheme>());
    byColumn.RenderColumn(noteColumn);
    for (const auto* calls : {&byLayout.calls, &byColumn.calls}) {
        ASSERT_FALSE(calls->empty());
        EXPECT_EQ(calls->back().text, QStringLiteral("the note"));
        EXPECT_EQ(calls->back().point.y, baseline);
    }
    // No rule without notes.
    story->Delete(4, 1);
    // The same columns are composed again without the note. The placer fetched earlier is still
    // the column's own and now reports that it is empty, and the separator has gone with the
    // notes.
    const auto plain = Draw(text);
    EXPECT_TRUE(placer->IsEmpty());
    EXPECT_TRUE(std::none_of(plain.calls.begin(), plain.calls.end(), [](const Call& c) { return c.kind == Call::Rule; }));
}

namespace {

// A story of one line with a footnote after "aaaa" and one at the end,
// its root holding the footnote settings.
struct TwoNotes
{
    TwoNotes()
    {
        root.Append(text.story);
        // The later place is filled first, so that the note at offset 9 does not move by the one
        // at 4. Each is put at the front of the list, which leaves the notes in the order of the
        // text: notes[0] follows "aaaa" and notes[1] follows "bbbb".
        for (int at : {9, 4}) {
            Kernel::CPtr<CGlyphNote> note(new CGlyphNote(Note::Footnote));
            note->GetBody()->SetText(CString(u"note"), Atts());
            text.story->Insert(at, {CLogGlyphState(Kernel::CPtr<const CGlyph>(note.get()), Atts())});
            notes.insert(notes.begin(), note);
        }
    }
    // Each character drawn on the first line, by its left edge.
    std::map<int, QChar> Drawn()
    {
        std::map<int, QChar> at;
        // The footnotes' own text stands lower in the column, so only runs whose baseline is above
        // the bottom of the first line are taken.
        for (const Call& c : Draw(text).calls)
            if (c.kind == Call::Text && c.point.y < text.Lines()[0].GetLineRect().bottom) {
                int x = c.point.x;
                for (qsizetype i = 0; i < c.text.size(); ++i) {
                    at[x] = c.text[i];
                    // Adding up the advances gives each character its own left edge, so the result
                    // does not depend on how the renderer cut the line into runs.
                    x += size_t(i) < c.advances.size() ? c.advances[size_t(i)] : 0;
                }
            }
        return at;
    }

    // The root is declared before the text and so outlives it, since members are destroyed in
    // reverse order.
    CRoot root;
    Composed text{{{QStringLiteral("aaaa bbbb")}}, {CRect(0, 0, 40 * kAdvance, 10 * 12000)}};
    std::vector<Kernel::CPtr<CGlyphNote>> notes;
};

} // namespace

// Each note shows its mark where it stands, in the number format of the
// footnote settings or as its own mark, and the text after a mark moves on
// by the mark's width.
TEST(TextRendererNotes, MarksShowInTheirFormatAndTakeTheirRoom)
{
    struct Case
    {
        const char* name;
        int format;
        const char16_t* customFormat;
        int start;
        const char16_t* firstOwnMark;
        QString first, second;
    };
    // The second mark follows from the first: 26 is "z" and 27 starts over as "aa". With two
    // symbols and a start of 2, the first note takes the second symbol and the next, number 3,
    // takes the first one again, doubled. Format and start come from the settings, the own mark
    // from the note itself.
    const std::vector<Case> cases = {
        {"decimal", NumberFormat::Decimal, u"", 1, u"", QStringLiteral("1"), QStringLiteral("2")},
        {"upper roman from 4", NumberFormat::UpperRoman, u"", 4, u"", QStringLiteral("IV"), QStringLiteral("V")},
        {"lower roman", NumberFormat::LowerRoman, u"", 1, u"", QStringLiteral("i"), QStringLiteral("ii")},
        {"lower letters from 26", NumberFormat::LowerLetter, u"", 26, u"", QStringLiteral("z"), QStringLiteral("aa")},
        {"symbols", NumberFormat::Custom, u"*, \u2020", 1, u"", QStringLiteral("*"), QStringLiteral("\u2020")},
        {"symbols come round doubled", NumberFormat::Custom, u"\u2020,*", 2, u"", QStringLiteral("*"),
         QStringLiteral("\u2020\u2020")},
        // A note with its own mark takes no number from the others.
        {"own mark", NumberFormat::Decimal, u"", 1, u"\u2021", QStringLiteral("\u2021"), QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoNotes noted;
        CNoteAtts settings(Note::Footnote);
        settings.SetNumberFormat(c.format);
        settings.SetCustomFormat(CString(c.customFormat));
        settings.SetStartNumber(c.start);
        noted.root.GetStyleSheet()->SetNoteAtts(Note::Footnote, settings);
        noted.notes[0]->SetCustomMark(CString(c.firstOwnMark));
        // One glyph after another, every one as wide as the next.
        const QString shown = QStringLiteral("aaaa") + c.first + QStringLiteral(" bbbb") + c.second;
        // The whole line is expected as one unbroken row of glyphs. For a first mark "IV" the
        // space after it stands at 6 * 7200 and the "b" at 7 * 7200, so a mark that took no room
        // would shift each position after it.
        std::map<int, QChar> expected;
        for (qsizetype i = 0; i < shown.size(); ++i)
            expected[int(i) * kAdvance] = shown[i];
        EXPECT_EQ(noted.Drawn(), expected) << shown.toStdString();
        // In the story the mark is one glyph however long it is: four letters, the note as glyph
        // 4, the space as glyph 5 and "b" as glyph 6.
        const CLinePart& line = noted.text.Lines()[0];
        EXPECT_EQ(line.GetGlyphX(6), (5 + c.first.size()) * kAdvance) << "\"b\" after the mark and the space";
    }
}

// A note put in before another renumbers it though the other's paragraph is
// unchanged and starts where it started (the next column's top, after a
// column break), and new settings renumber every mark once applied.
TEST(TextRendererNotes, MarksFollowNotesBeforeThemAndTheSettings)
{
    CRoot root;
    Composed text({{QStringLiteral("aaaa\nbbbb\ncccc")}},
                  {CRect(0, 0, 40 * kAdvance, 10 * 12000), CRect(0, 0, 40 * kAdvance, 10 * 12000)});
    root.Append(text.story);
    // The break ends the first paragraph, so the other two start at the top of the second column.
    // Text put into the first paragraph then does not move them, and only the numbering can make
    // their lines out of date.
    text.story->Insert(4, {CLogGlyphState(Kernel::CPtr<const CGlyph>(new CGlyphBreak(Break::Column)), Atts())});
    const auto insertNote = [&](int paragraph) {
        Kernel::CPtr<CGlyphNote> note(new CGlyphNote(Note::Footnote));
        // The place is computed from paragraph and glyph at the time of the call, as earlier
        // insertions shift the offsets. Glyph 4 is after the four letters and, in the first
        // paragraph, before the column break.
        const int at = text.story->ToOffset(CLogPos(text.story.get(), paragraph, 4));
        text.story->Insert(at, {CLogGlyphState(Kernel::CPtr<const CGlyph>(note.get()), Atts())});
    };
    const auto markOf = [&](int paragraph) {
        // The mark is read from the composed lines without drawing: it consists of the glyphs
        // composition generated for the note. An empty string means that the paragraph has no line
        // with generated glyphs.
        for (const auto& column : text.columns)
            for (const CLinePart& line : column->GetComposed()->lines)
                if (line.GetParagraph()->GetIndex() == paragraph && !line.GetGenerated().empty()) {
                    QString mark;
                    for (const CLogGlyphState& g : line.GetGenerated())
                        mark += g.GetGlyph()->GetText().ToQString();
                    return mark;
                }
        return QString();
    };
    insertNote(2);
    text.layout.FullUpdate();
    ASSERT_EQ(markOf(2), QStringLiteral("1"));
    insertNote(0);
    // The quick update has to notice by itself that the note in the other column changed its
    // number; a full update would hide a line that was left as it was.
    text.layout.FastUpdate();
    EXPECT_EQ(markOf(0), QStringLiteral("1"));
    EXPECT_EQ(markOf(2), QStringLiteral("2")) << "the later note counts the one before it";
    // The offset is that of the first note, so the remaining one goes back from 2 to 1.
    text.story->Delete(4, 1);
    text.layout.FastUpdate();
    EXPECT_EQ(markOf(2), QStringLiteral("1"));

    CNoteAtts roman(Note::Footnote);
    roman.SetNumberFormat(NumberFormat::UpperRoman);
    roman.SetStartNumber(3);
    CCmdNoteAtts apply(roman, &root);
    // The settings are applied through the command, as an edit would do it, and the next quick
    // update must pick them up. Counting from 3 in upper roman gives III for the only note left.
    apply.BaseDo(nullptr);
    text.layout.FastUpdate();
    EXPECT_EQ(markOf(2), QStringLiteral("III"));
}

namespace {

Kernel::CPtr<const CGlyphAtts> Misspelt()
{
    return Atts([](CGlyphAttsDelta& d) { d.Add(GlyphInt::SpellingStatus, 2); });
}

} // namespace

TEST(TextRendererSpelling, WavyLinesUnderMisspeltWordsOnScreenOnly)
{
    struct Case
    {
        const char* name;
        std::function<void(RecordingRenderer&, VorelGDI::CBitmapRC&)> setUp;
        bool spellCheck;
        bool drawn;
    };
    // The mesh is declared outside the loop because the lambda refers to it and the context is
    // given its address; it has to exist for as long as a case may draw.
    VorelGDI::CWarpMesh mesh;
    mesh.Create(2, 2, CRect(0, 0, 400000, 200000), true);
    // The set-up function changes the context or the renderer before drawing. Five cases use the
    // same misspelt word, and only the first may show a line: printing, marks switched off, a
    // story that is not checked and a mesh each suppress it.
    const std::vector<Case> cases = {
        {"screen", {}, true, true},
        {"printing", [](RecordingRenderer&, VorelGDI::CBitmapRC& rc) { rc.SetDrawMode(VorelGDI::CRenderContext::DrawModePrint); }, true, false},
        {"marks off", [](RecordingRenderer& r, VorelGDI::CBitmapRC&) { r.SetSpellingMarks(false); }, true, false},
        {"story not checked", {}, false, false},
        {"under a mesh", [&](RecordingRenderer&, VorelGDI::CBitmapRC& rc) { rc.PushMesh(&mesh); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Composed text({{QStringLiteral("ok ")}, {QStringLiteral("wrogn"), Misspelt()}, {QStringLiteral(" ok")}}, {kWide});
        text.story->SetIsSpellCheckEnabled(c.spellCheck);
        const auto drawn = Draw(text, c.setUp);
        const int red = CountRedPixels(drawn.image, QRect(0, 0, 600, 40));
        if (c.drawn) {
            std::vector<Call> marks;
            for (const Call& call : drawn.calls)
                if (call.kind == Call::Spelling)
                    marks.push_back(call);
            ASSERT_EQ(marks.size(), 1u);
            // "ok " takes three glyphs and "wrogn" five, so the one range goes from 3 * 7200 =
            // 21600 to 8 * 7200 = 57600. The spaces on either side are not part of it.
            EXPECT_EQ(marks[0].ranges, (std::vector<std::pair<int, int>>{{3 * kAdvance, 8 * kAdvance}}));
            EXPECT_GT(red, 20);
            // Only under the word.
            EXPECT_EQ(CountRedPixels(drawn.image, QRect(0, 0, 3 * kAdvance / kPx - 1, 40)), 0);
        } else {
            EXPECT_EQ(red, 0);
        }
    }
}

TEST(TextRendererSpelling, ChecksOffForAStoryStayOffForLaterColumns)
{
    Composed unchecked({{QStringLiteral("wrogn"), Misspelt()}}, {kWide});
    unchecked.story->SetIsSpellCheckEnabled(false);
    // The second column lies lower on the page, so its line would show up in a place of its own if
    // it were drawn.
    Composed checked({{QStringLiteral("wrogn"), Misspelt()}}, {CRect(0, 100000, 400000, 200000)});
    unchecked.layout.FullUpdate();
    checked.layout.FullUpdate();
    VorelGDI::CBitmapRC rc(600, 300);
    RecordingRenderer renderer(&rc, Kernel::CPtr<ColourScheme>());
    // One renderer draws both columns, the unchecked story first. The order matters: what is
    // tested is that switching marks off for the first story still holds when the second is drawn,
    // although its checking was not switched off.
    renderer.RenderColumn(*unchecked.columns[0]);
    renderer.RenderColumn(*checked.columns[0]);
    EXPECT_EQ(CountRedPixels(rc.GetBitmap()->GetImage(), QRect(0, 0, 600, 300)), 0);
}

// At a zoom where two pixels are less than one unit, each step is still
// one unit: the zigzag ends.
TEST(TextRendererSpelling, HighZoomStepsAtLeastOneUnit)
{
    Composed text({{QStringLiteral("ab"), Misspelt()}}, {kWide});
    LOGFONT font;
    font.lfFaceName = CString(u"DejaVu Sans");
    font.lfHeight = -12000;
    const int descent = VorelGDI::CGDIFont(font).GetMetrics().descent;
    // Four pixels a unit, the wavy line's start near the image's middle.
    const int y0 = 9600 + descent / 3;
    const auto drawn = Draw(text, [&](RecordingRenderer&, VorelGDI::CBitmapRC& rc) {
        // The transform maps y to 4 * y - 4 * y0 + 200, so y0 lands on pixel row 200, inside the
        // strip of rows 190 to 219 counted below. The image of 400 pixels shows only 100 units
        // across, the start of the text.
        rc.SetViewTransform(V2DLtGeneral(4.0, 0, 0, 4.0, 0, -4.0 * y0 + 200));
    }, 400, 400);
    EXPECT_GT(CountRedPixels(drawn.image, QRect(0, 190, 400, 30)), 50);
}

TEST(TextRendererClip, OversetTextIsCutAtTheFrameBox)
{
    // A glyph wider than the frame's column sticks out of it.
    Kernel::CPtr<FrameLayout> layout(new FrameLayout);
    auto* frame = new Frame;
    layout->AppendFrame(frame);
    // A new frame has no columns.
    frame->SetColumnCount(1);
    Kernel::CPtr<CStory> story = MakeStory({{QStringLiteral("ab")}});
    FixedMetricsFontProvider fonts;
    layout->SetStory(story.get());
    layout->SetFontProvider(&fonts);
    // The column is 3600 units wide, half a glyph, so "a" and "b" each get a line of their own and
    // each reaches 3600 units past the right edge.
    const CRect box(10000, 20000, 10000 + kAdvance / 2, 20000 + 100000);
    frame->GetTextColumns()[0]->SetFlowBox(box);
    // The column's flow box and the frame's bounds are set to the same rectangle, so the edge the
    // text crosses is also the edge it has to be cut at.
    frame->SetBounds(VCRect(box), VCRect(box), VCRect(box));
    layout->FullUpdate();
    // The rest relies on this: a glyph wider than its column counts as overset even though the
    // lines fit in height.
    ASSERT_TRUE(layout->IsOverset());

    VorelGDI::CBitmapRC rc(600, 300);
    RecordingRenderer renderer(&rc, Kernel::CPtr<ColourScheme>());
    renderer.RenderFrame(*frame);
    ASSERT_EQ(renderer.oversetClips.size(), 2u) << "each line sticks out";
    const std::vector<POINT>& clip = renderer.oversetClips[0];
    ASSERT_EQ(clip.size(), 4u);
    // The clip is the frame's box as four corners; entry 0 is the top left and entry 2, the
    // opposite corner, the bottom right.
    EXPECT_EQ(clip[0].x, box.left);
    EXPECT_EQ(clip[0].y, box.top);
    EXPECT_EQ(clip[2].x, box.right);
    EXPECT_EQ(clip[2].y, box.bottom);
    // No ink right of the frame box.
    const QImage image = rc.GetBitmap()->GetImage();
    // The right edge at 13600 units falls within pixel 18, so counting starts at pixel 19 and
    // leaves out the column the edge runs through.
    int inkOutside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = box.right / kPx + 1; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                ++inkOutside;
    EXPECT_EQ(inkOutside, 0);

    // Drawn as a column alone (no frame) nothing is clipped this way.
    RecordingRenderer alone(&rc, Kernel::CPtr<ColourScheme>());
    // The clip needs the box of a frame, which the renderer has only when it is started through
    // RenderFrame. Only the log is checked here, since the bitmap still has the first drawing on
    // it.
    alone.RenderColumn(*frame->GetTextColumns()[0]);
    EXPECT_TRUE(alone.oversetClips.empty());
}

TEST(TextRendererSubclasses, ExtentMeasuresWithoutDrawing)
{
    Composed text({{QStringLiteral("abc\tde")}}, {kWide});
    text.layout.FullUpdate();
    // This renderer is given no context to draw on; it follows the composed line and only adds up
    // how far the text reaches.
    TextExtentRenderer extent;
    extent.VisitColumn(*text.columns[0]);
    const auto& line = text.Lines()[0];
    // Glyph 3 is the tab and glyph 5 the "e", so the width runs to the right edge of the last
    // letter and includes the gap the tab leaves.
    EXPECT_EQ(extent.GetWidth(), line.GetGlyphX(5) + line.GetGlyphAdvance(5));
    extent.Clear();
    EXPECT_EQ(extent.GetWidth(), 0);

    // A character leader adds nothing.
    text.SetParaAtts(0, [&](CParaAttsDelta& d) { d.Add(ParaAtt::TabStops, Stops({CTabStop(20 * kAdvance, CTabStop::Left, 1, u'.')})); });
    text.layout.FullUpdate();
    extent.VisitColumn(*text.columns[0]);
    // Only the five letters count now. Neither the dots nor the gap they fill are added, even
    // though the stop stands at 20 glyphs.
    EXPECT_EQ(extent.GetWidth(), 5 * kAdvance);
}

TEST(TextRendererSubclasses, PreviewGreeksAllButFlaggedRuns)
{
    // The flagged run is the exception: it is drawn as text, while the run before it is replaced
    // by a bar.
    const auto flagged = Atts([](CGlyphAttsDelta& d) { d.Add(GlyphBool::IgnorableAtLineStart, true); });
    Composed text({{QStringLiteral("greek ")}, {QStringLiteral("kept"), flagged}}, {CRect(0, 0, 300000, 100000)});
    text.layout.FullUpdate();
    VorelGDI::CBitmapRC rc(600, 300);
    PreviewButtonRenderer renderer(&rc, Kernel::CPtr<ColourScheme>());
    renderer.RenderColumn(*text.columns[0]);
    const QImage image = rc.GetBitmap()->GetImage();
    const CLinePart& line = text.Lines()[0];
    // The bar of the greeked run is one stroke at the strike-out height;
    // it runs to the line's right edge.
    int barRows = 0;
    // The column scanned is 3 pixels inside the right edge of the box, at pixel 397 of 400. The
    // ten letters end far to the left of it, so dark pixels there belong to the bar. One or two
    // rows allow for a thin stroke that falls between pixels.
    for (int y = 0; y < 30; ++y)
        if (qGray(image.pixel(300000 / kPx - 3, y)) < 128)
            ++barRows;
    EXPECT_GE(barRows, 1);
    EXPECT_LE(barRows, 2);
    (void)line;
}

// A list marker stands in the indent, left of its line's box, and is drawn
// there all the same.
TEST(TextRendererRuns, ListMarkersAreDrawnInTheIndent)
{
    // The last argument switches to the real fonts, so the glyphs of the marker are measured and
    // drawn as they would be in a document.
    Composed text({{QStringLiteral("text")}}, {CRect(0, 0, 300000, 100000)}, true);
    Kernel::CPtr<CListAtts> lists(new CListAtts);
    CListAtt number(ParaList::Number);
    number.SetMarker({{CString(), 0}, {CString(u"."), -1}});
    lists->SetAt(0, &number);
    text.SetParaAtts(0, [&](CParaAttsDelta& d) {
        d.Add(ParaAtt::List, Kernel::CPtr<const CAtt>(lists.get()));
        // The negative first indent leaves 40000 units, about 53 pixels, in front of the text for
        // the marker.
        d.Add(ParaInt::LeftIndent, 60000);
        d.Add(ParaInt::FirstIndent, -40000);
    });
    text.layout.FullUpdate();
    const CLinePart& line = text.Lines()[0];
    ASSERT_FALSE(line.GetGenerated().empty());
    // The ink count below means something only if the marker really stands outside the line's
    // rectangle. A renderer that clipped to that rectangle would lose it.
    ASSERT_LT(line.GetGeneratedX()[0], line.GetLineRect().left);
    VorelGDI::CBitmapRC rc(420, 140);
    TextRenderer renderer(&rc, Kernel::CPtr<ColourScheme>());
    renderer.RenderColumn(*text.columns[0]);
    const QImage image = rc.GetBitmap()->GetImage();
    // Only pixels left of the line's box are counted, so the word itself cannot make the test
    // pass.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < line.GetLineRect().left / kPx; ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++ink;
    EXPECT_GT(ink, 0) << "the marker left of the text";
}

// A renderer on a worker thread draws under the document's rendering lock.
namespace {

class LockingDocument : public IDornelDoc
{
public:
    void UpdateAllViews(CView*, LONG, CObject*) override {}
    void RepairWebDirectories(DrawObject*) override {}
    void LockRendering() override
    {
        // The counts are changed while the mutex is held: up after taking it, and on the way out
        // before letting it go. The mutex is recursive, so the thread that holds it may lock
        // again, but each lock needs its own unlock.
        mutex.lock();
        ++locks;
    }
    void UnlockRendering() override
    {
        ++unlocks;
        mutex.unlock();
    }
    std::recursive_mutex mutex;
    std::atomic<int> locks{0};
    std::atomic<int> unlocks{0};
};

class DocumentRoot : public CRoot, public IStoryRootDocument
{
public:
    explicit DocumentRoot(IDornelDoc* doc) : m_pDoc(doc) {}
    // This is how a renderer gets from a story to the document whose lock it has to take. The
    // document is not owned and must outlive the root.
    IDornelDoc* GetRootDocument() const override { return m_pDoc; }

private:
    IDornelDoc* m_pDoc;
};

} // namespace

TEST(TextRendererThreads, WorkerThreadsDrawUnderTheRenderingLock)
{
    LockingDocument doc;
    DocumentRoot root(&doc);
    Composed text({{QStringLiteral("abc def")}}, {kWide});
    root.Append(text.story);
    text.layout.FullUpdate();
    // The step count is remembered before drawing and compared at the end, to show that neither
    // renderer made the layout compose again.
    const long long steps = text.layout.GetComposeSteps();

    VorelGDI::CBitmapRC rc(600, 300);
    {
        RecordingRenderer onUi(&rc, Kernel::CPtr<ColourScheme>());
        // Drawing on the thread that owns the view takes no lock, and the count is still 0
        // afterwards.
        onUi.RenderColumn(*text.columns[0]);
    }
    EXPECT_EQ(doc.locks, 0);
    std::vector<Call> calls;
    QThread* worker = QThread::create([&] {
        // The worker has a bitmap and a renderer of its own; only the layout and the document are
        // shared with the main thread.
        VorelGDI::CBitmapRC own(600, 300);
        RecordingRenderer renderer(&own, Kernel::CPtr<ColourScheme>());
        renderer.VisitLayout(text.layout);
        calls = renderer.calls;
    });
    worker->start();
    // The results are read only after the worker has ended, so the plain vector it fills needs no
    // lock.
    worker->wait();
    delete worker;
    EXPECT_EQ(doc.locks, 1) << "once for the whole layout";
    EXPECT_EQ(doc.unlocks, 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, QStringLiteral("abc def"));
    EXPECT_EQ(text.layout.GetComposeSteps(), steps) << "drawing never composes";
    // The story leaves the root while both still exist; text is declared last and is destroyed
    // first.
    root.Remove(text.story.get());
}

// Edits on the UI thread take the rendering lock through the story's root,
// and a drawing thread leaves lines alone that an edit has made stale.
namespace {

// As the document's root does: text edits lock the document.
class LockingRoot : public DocumentRoot
{
public:
    using DocumentRoot::DocumentRoot;
    // Unlike its base class, this root passes the story's locking on to the document. Edits and
    // drawing then compete for the same mutex.
    void LockRendering() override { GetRootDocument()->LockRendering(); }
    void UnlockRendering() override { GetRootDocument()->UnlockRendering(); }
};

QString DrawnText(CLayout& layout)
{
    VorelGDI::CBitmapRC rc(600, 300);
    RecordingRenderer renderer(&rc, Kernel::CPtr<ColourScheme>());
    // Visiting the whole layout is the path that respects the published state: if that is out of
    // date no text is logged and the result is empty. Paragraph ends are not drawn, so lines
    // follow each other without a separator.
    renderer.VisitLayout(layout);
    QString text;
    for (const Call& call : renderer.calls)
        if (call.kind == Call::Text)
            text += call.text;
    return text;
}

} // namespace

TEST(TextRendererThreads, EditsTakeTheLockAndLeaveStaleLinesUndrawn)
{
    LockingDocument doc;
    LockingRoot root(&doc);
    Composed text({{QStringLiteral("one\ntwo\nthree")}}, {kWide});
    root.Append(text.story);
    text.layout.FullUpdate();
    EXPECT_EQ(DrawnText(text.layout), QStringLiteral("onetwothree"));

    struct Edit
    {
        const char* name;
        std::function<void(CStory&)> apply;
    };
    // The edits build on each other. Deleting 8 glyphs leaves "three", inserting "new" before it
    // gives "newthree" when drawn, and the two attribute changes leave that text as it is. They
    // show that a change of look makes the lines stale as well.
    const Edit edits[] = {
        {"delete paragraphs", [](CStory& s) { s.Delete(0, 8); }},
        {"insert a paragraph", [](CStory& s) { s.InsertText(0, CString(u"new\n"), Atts()); }},
        {"paragraph attributes", [](CStory& s) { s.GetParagraph(0)->SetAtts(ParaAtts([](CParaAttsDelta& d) {
                                                     d.Add(ParaInt::Alignment, 1);
                                                 })); }},
        {"glyph attributes", [](CStory& s) { s.GetParagraph(0)->SetGlyphAtts(0, 1, Atts()); }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        // The count keeps growing over the edits, so each one is compared with the value just
        // before it.
        const int locks = doc.locks;
        edit.apply(*text.story);
        EXPECT_GT(doc.locks, locks) << "the edit took the rendering lock";
        EXPECT_FALSE(text.layout.IsPublishedCurrent());
        // The published lines may point into freed paragraphs: nothing of
        // them is drawn, on any thread, until the layout publishes again.
        EXPECT_EQ(DrawnText(text.layout), QString());
        text.layout.FastUpdate();
        EXPECT_TRUE(text.layout.IsPublishedCurrent());
        // The story's text still has its paragraph ends, which are taken out to match what is
        // drawn.
        EXPECT_EQ(DrawnText(text.layout), QString(text.story->GetText().ToQString()).remove(QLatin1Char('\n')));
    }
    root.Remove(text.story.get());
}

TEST(TextRendererThreads, DrawingWorkerRacesParagraphEditsSafely)
{
    LockingDocument doc;
    LockingRoot root(&doc);
    Composed text({{QStringLiteral("alpha beta\ngamma delta\nepsilon zeta\neta theta")}}, {kWide});
    root.Append(text.story);
    text.layout.FullUpdate();

    std::atomic<bool> stop{false};
    std::atomic<int> frames{0};
    std::atomic<int> drawnParagraphs{0};
    QThread* worker = QThread::create([&] {
        // The worker draws without a pause until it is told to stop. A pass may find the layout
        // out of date and give an empty string, which is as good a result here as text; both count
        // as a frame.
        while (!stop) {
            const QString drawn = DrawnText(text.layout);
            if (!drawn.isEmpty())
                drawnParagraphs++;
            frames++;
        }
    });
    worker->start();
    // Split and join paragraphs, freeing paragraphs the worker's lines
    // point into, with and without an update in between.
    for (int i = 0; i < 300; ++i) {
        // Offset 0 puts two new paragraphs before the first. Offset 6 is after "alpha " and splits
        // that paragraph, so that "beta" moves to another one until the deletion joins them again.
        const int at = i % 3 == 0 ? 0 : 6;
        text.story->InsertText(at, CString(u"x\ny\n"), Atts());
        if (i % 2 == 0)
            text.layout.FastUpdate();
        // The inserted text is four glyphs long, paragraph ends included, so this restores the
        // story and each round starts from the same text. In odd rounds no update came in between.
        text.story->Delete(at, 4);
        if (i % 5 != 0)
            text.layout.FastUpdate();
        // Every fiftieth round waits until the worker has made another frame, so the edits cannot
        // all finish before it has drawn: round 250 needs at least 6. The test for a finished
        // thread keeps the loop from spinning for ever if the worker has ended.
        if (i % 50 == 0)
            while (frames < i / 50 + 1 && !worker->isFinished())
                QThread::yieldCurrentThread();
    }
    // The flag has to be set before waiting, since the worker's loop ends on nothing else.
    stop = true;
    worker->wait();
    delete worker;
    EXPECT_GT(frames, 0);
    // With the worker gone, one more update publishes the final state, and the original text must
    // have survived the 300 rounds.
    text.layout.FastUpdate();
    EXPECT_EQ(DrawnText(text.layout), QStringLiteral("alpha betagamma deltaepsilon zetaeta theta"));
    root.Remove(text.story.get());
}
