/*
 * These tests check what a text frame reports about itself: its text, the rectangles around a
 * position, its page number, and what becomes of its children and stories. Most put a frame into a
 * chain, fill the chain's story and run a full layout update before asking for positions, since
 * there are no lines to ask about until the text is composed. Tests that depend on pages also
 * append the frame to a two-page spread and unlink it before they end. The clipboard tests open
 * and close sessions by block scope, because session state is read through static calls.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "../LayerTestSupport.h"
#include "FrameTestSupport.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/StoryClipboardSession.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/glyphs/CGlyphString.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CRoot.h"
#include "support/RoundTrip.h"

using namespace FrameTests;

TEST(TextObjectTest, WithoutAStoryTheTextIsEmptyAndStaysSo)
{
    Frame loose;
    EXPECT_TRUE(loose.GetText().IsEmpty());
    // With no story behind the frame there is nothing to hold the text, so it is dropped and not
    // kept for a story set later.
    loose.SetText(CString(u"ignored"));
    EXPECT_TRUE(loose.GetText().IsEmpty());
    EXPECT_TRUE(loose.GetEffectiveLineStyle().IsNone());
    EXPECT_TRUE(loose.HasOnlyUnrotatedContent());
    EXPECT_FALSE(loose.ScalesChildren());
    EXPECT_FALSE(loose.HasText());
}

TEST(TextObjectTest, TextRectanglesOfEachKind)
{
    Linked chain;
    Frame* frame = chain.Add(1, CSize(200000, 60000));
    // The margin reaches the columns through LayoutColumns, so that call has to follow it. The
    // column then starts at x = 5000, while the frame's own box still starts at 0; the expected
    // rectangles below depend on that difference.
    frame->SetLeftMargin(5000);
    frame->LayoutColumns();
    chain.Story()->SetText(CString(u"One line"));
    chain.layout->FullUpdate();
    const Story::CLayPos start = frame->GetTextStart();
    ASSERT_TRUE(start.HasPosition());
    const CRect line = start.GetLine()->GetLineRect();
    const CRect box(0, 0, 200000, 60000);
    struct Case
    {
        const char* name;
        int kind;
        bool indented;
        CRect expected;
    };
    // An unindented caret is one unit wide and high, while the same kind with the indented flag
    // gives the whole line. The page kinds find no page here and fall back to the frame's box,
    // which is also the answer for a kind the method does not know, such as 9.
    const Case cases[] = {
        {"caret at a line start: the line's top", 0, false, CRect(5000, line.top, 5001, line.top + 1)},
        {"caret, indented", 0, true, line},
        {"line", 1, false, line},
        {"column", 2, false, CRect(5000, 0, 200000, 60000)},
        {"object", 3, false, box},
        {"page margins off a spread", 4, false, box},
        {"page off a spread", 5, false, box},
        {"unknown", 9, false, box},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frame->GetTextRect(start, c.kind, c.indented), c.expected);
    }
    EXPECT_EQ(GetTextObjectAt(start), frame);
    // After a letter of the line the caret stands on the line's bottom.
    const Story::CLayPos third(chain.layout, start.GetColumnIndex(), start.GetLineIndex(), start.GetGlyph() + 2);
    EXPECT_TRUE(IsLineStartBefore(start));
    EXPECT_FALSE(IsLineStartBefore(third));
    EXPECT_EQ(frame->GetTextRect(third, 0, false).top, line.bottom);
    // A default position lies in no column, so the answer is null and callers have to check for
    // it.
    EXPECT_EQ(GetTextObjectAt(Story::CLayPos()), nullptr);
}

TEST(TextObjectTest, PagesUnderTheTextGivePageRectanglesAndNumbers)
{
    LayerTests::RedrawDocument document;
    std::unique_ptr<Spread> spread = LayerTests::MakeSpread(&document, 2);
    Linked chain;
    Frame* frame = chain.Add(1, CSize(100000, 50000));
    // Off a spread: page number 0.
    EXPECT_EQ(frame->GetPageNumber(*frame->GetColumn(0)), 0);
    spread->AppendChild(frame);
    // The second page starts at x = kPageWidth, so the frame's origin lands 10000 units right of
    // and 20000 below that page's corner. Seen from the frame, the corner is therefore at (-10000,
    // -20000), which is where the expected page rectangle starts.
    frame->SetTransform(V2DLtGeneral(1, 0, 0, 1, LayerTests::kPageWidth + 10000, 20000));
    EXPECT_EQ(frame->GetPageNumber(*frame->GetColumn(0)), 2);
    // The page kinds go by where the frame stands, so an empty text position is enough for them.
    const Story::CLayPos none;
    const CRect page = frame->GetTextRect(none, 5, false);
    EXPECT_EQ(page, CRect(-10000, -20000, LayerTests::kPageWidth - 10000, LayerTests::kPageHeight - 20000));
    const CRect margins = frame->GetTextRect(none, 4, false);
    // Margin rectangles count pages from 0, so 1 is the second page. The inverse of the frame's
    // world transform brings the rectangle into the frame's own coordinates, the ones GetTextRect
    // answers in.
    RECT expected = spread->GetMarginRect(1);
    frame->GetWorldTransform().GetInverse().ApplyTo(expected);
    EXPECT_EQ(margins, NormalRect(expected));
    frame->Unlink();
}

TEST(TextObjectTest, DestroyingATextObjectLeavesItsInlineChildrenAliveAndDeletesTheRest)
{
    auto* frame = new Frame;
    auto* inlineChild = new DrawObject;
    // This reference is what carries the inline child through the delete below. Without it the raw
    // pointer could not be used afterwards.
    Kernel::CPtr<GlyphObject> glyph(new GlyphObject(inlineChild, GlyphObject::Anchoring::Inline));
    frame->AppendChild(inlineChild);
    frame->AppendChild(new DrawObject);
    delete frame;
    // The glyph still holds its object; the child nothing held went with the frame.
    ASSERT_EQ(glyph->GetDrawObject(), inlineChild);
    EXPECT_EQ(inlineChild->GetParent(), nullptr);
}

TEST(TextObjectTest, ALegacyClipboardScopeReadsOnlyTheReferenceOfAStoryTheRootHolds)
{
    LayoutKeepingRoot root;
    Kernel::CPtr<Story::CStory> story = root.NewStory();
    story->SetText(CString(u"kept"));
    // The container has made the root's stories known to the archive.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        // Mapping the story first makes WriteObject put out a mere reference. The reading side
        // maps the same story before its scope opens, so that the reference has something to
        // resolve to.
        ar.MapObject(story.get());
        ar.WriteObject(story.get());
    });
    {
        StoryClipboardSession session(&root, true);
        EXPECT_TRUE(StoryClipboardSession::IsActive());
        EXPECT_TRUE(StoryClipboardSession::IsLegacy());
        // An inner session does not take the state over.
        StoryClipboardSession inner(nullptr, false);
        // ArchiveLoad reports the bytes left unread: 0 means the scope consumed the whole
        // reference. The inner session was opened with the opposite setting, so this also shows
        // that the outer, legacy one still rules.
        EXPECT_EQ(ArchiveLoad(bytes,
                              [&](CArchive& ar) {
                                  ar.MapObject(story.get());
                                  StoryClipboardSession::FrameScope scope(ar);
                              }),
                  0);
    }
    EXPECT_FALSE(StoryClipboardSession::IsActive());
    // Reading the reference led back to the story the root already had and added no second one.
    EXPECT_EQ(root.GetStoryCount(), 1);

    // Without a session the scope reads nothing; with the current form the
    // root is written as a reference.
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { StoryClipboardSession::FrameScope scope(ar); }),
              bytes.size());
    StoryClipboardSession session(&root, false);
    const QByteArray referenced = ArchiveBytes([&](CArchive& ar) {
        StoryClipboardSession::ArtTextScope scope(ar);
        ar.WriteObject(&root);
    });
    // A few bytes are room for a reference but not for the root and its text.
    EXPECT_LE(referenced.size(), 6);
}

TEST(TextObjectTest, AStoryPositionMapsIntoItsFirstLayout)
{
    Linked chain;
    Frame* frame = chain.Add(1, CSize(200000, 60000));
    chain.Story()->SetText(CString(u"First\nSecond"));
    chain.layout->FullUpdate();
    EXPECT_EQ(GetFirstLayoutOfStory(chain.Story()), chain.layout);
    EXPECT_EQ(GetFirstLayoutOfStory(nullptr), nullptr);
    Story::CStory loose;
    EXPECT_EQ(GetFirstLayoutOfStory(&loose), nullptr);

    // Paragraph 1, glyph 2 is the place before the "c" of "Second"; both indices count from 0 and
    // come back unchanged from the layout position.
    const Story::CLayPos second = GetLayPosOfLogPos(Story::CLogPos(chain.Story(), 1, 2));
    ASSERT_TRUE(second.HasPosition());
    EXPECT_EQ(second.GetLine()->GetParagraph()->GetIndex(), 1);
    EXPECT_EQ(second.GetGlyph(), 2);
    EXPECT_EQ(GetTextObjectAt(second), frame);
    EXPECT_FALSE(GetLayPosOfLogPos(Story::CLogPos()).HasPosition());
    EXPECT_FALSE(IsTextOnRightHandPage(frame));
}

namespace {

class NumberedDocument : public LayerTests::RedrawDocument
{
public:
    // Settings are handed out afresh on each call, so a test renumbers the pages just by assigning
    // the field.
    PageNumberSettings GetPageNumberSettings() override { return settings; }
    PageNumberSettings settings;
};

CString PageNumberText(Frame& frame)
{
    Story::CGlyphString glyphs;
    // The number comes as glyphs, one code point each, and is turned back into a string for
    // comparing.
    frame.AddPageNumber(glyphs, *frame.GetColumn(0));
    QString text;
    for (int i = 0; i < glyphs.GetCount(); ++i)
        text += QString::fromUcs4(std::array<char32_t, 1>{glyphs.Get(i).Get()}.data(), 1);
    return CString(text);
}

} // namespace

// The second page of a spread, numbered by the document's settings.
TEST(TextObjectTest, PageNumbersFollowTheDocumentsFormatStartAndDigits)
{
    struct Row
    {
        int format, first, digits;
        const char16_t* expected;
    };
    // The frame is on the second page, so the number shown is first + 1: a first of 10 gives 11,
    // and 3 in format 1 gives IV. Digits pads with zeros, 2 becoming 002. A first of -1 or -5
    // gives 0 or -4, and numbers below 1 show as nothing.
    const Row rows[] = {
        {0, 1, 1, u"2"},   {0, 10, 1, u"11"}, {0, 1, 3, u"002"}, {1, 3, 1, u"IV"},
        {4, 1, 1, u"b"},   {0, 0, 1, u"1"},   {0, -1, 1, u""},   {0, -5, 1, u""},
    };
    NumberedDocument document;
    std::unique_ptr<Spread> spread = LayerTests::MakeSpread(&document, 2);
    Linked chain;
    Frame* frame = chain.Add(1, CSize(100000, 50000));
    // Off a spread the format's placeholder stands in.
    EXPECT_EQ(PageNumberText(*frame), CString(u"#"));
    spread->AppendChild(frame);
    frame->SetTransform(V2DLtGeneral(1, 0, 0, 1, LayerTests::kPageWidth + 10000, 20000));
    for (const Row& row : rows) {
        document.settings = {row.format, row.first, row.digits};
        EXPECT_EQ(PageNumberText(*frame), CString(row.expected))
            << "format " << row.format << ", first " << row.first << ", digits " << row.digits;
    }
    frame->Unlink();
}

// A page-number field composed in a frame shows the page its column is on.
TEST(TextObjectTest, APageNumberFieldInAFrameShowsItsPage)
{
    NumberedDocument document;
    document.settings = {1, 1, 1}; // upper roman
    std::unique_ptr<Spread> spread = LayerTests::MakeSpread(&document, 2);
    Linked chain;
    Frame* frame = chain.Add(1, CSize(100000, 50000));
    chain.Story()->Insert(0, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new GlyphFieldPageNumber),
                                                    Story::CGlyphAtts::GetDefault())});
    spread->AppendChild(frame);
    frame->SetTransform(V2DLtGeneral(1, 0, 0, 1, LayerTests::kPageWidth + 10000, 20000));
    // The frame must be on its page before this update, because the field's text is generated
    // while composing.
    chain.layout->FullUpdate();
    QString shown;
    for (const Story::CLinePart& line : frame->GetColumn(0)->GetComposed()->lines)
        for (const Story::CLogGlyphState& g : line.GetGenerated())
            shown += QChar(char16_t(g.GetGlyph()->Get()));
    EXPECT_EQ(shown, QStringLiteral("II"));
    frame->Unlink();
}
