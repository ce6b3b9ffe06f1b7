/*
 * Checks when text on a web page may go out as HTML text and when it has to be drawn as a picture.
 * A small page holding one composed frame is built afresh for a case, changed by that case, and
 * then handed to CanExportTextAsHtml, whose answer is compared with the expected one. Later tests
 * feed that decision ready-made answers about the text, then try the text walk, the overlap test,
 * the story visitors and the font lookup directly. Text has to be composed again after its
 * formatting changes, before a decision or a visitor looks at it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/shapes/GroupObject.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/frames/Frame.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/text/frames/ShapedFrame.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebPictureOptions.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"
#include "support/document/SquarePath.h"
#include "web/export/text/StoryAutoKerningVisitor.h"
#include "web/export/text/StoryFontFaceStrictVisitor.h"
#include "web/export/text/StoryFontFaceVisitor.h"
#include "web/export/text/StoryOutlineTypeStyleVisitor.h"
#include "web/export/text/StoryTextWidthVisitor.h"
#include "web/export/text/TextExportDecision.h"

namespace {

// Used to push objects over the right edge: an object placed at kPageWidth - n sticks out by its
// own width less n.
constexpr int kPageWidth = 612000;

// A frame of two short lines on the second page of the fixture site, well
// inside the page and clear of the page's other object.
struct TextPage
{
    // The frame ends up covering 100000 to 400000 across and 400000 to 550000 down; the rectangles
    // the rows below put over it or beside it are chosen against those numbers. The \r splits the
    // text into two paragraphs, which are later fetched as paragraphs 0 and 1.
    TextPage()
    {
        // Pages are counted from zero here, so 1 is the second page.
        page = fixture.GetDocument().GetSpreadOfPage(1);
        frame = new Frame;
        frame->AttachStoryLayout(fixture.GetDocument().GetStoryRoot(), nullptr);
        frame->SetSize(CSize(300000, 150000));
        frame->SetTransform(V2DLtTranslate(100000, 400000));
        frame->SetColumnCount(1);
        Layer()->AddObject(frame, true);
        frame->SetText(CString(u"Some words on a line\rand a second one"));
        frame->Compose();
    }
    ::Layer* Layer() const { return page->GetNextLayer(); }
    DornelDoc& Document() { return fixture.GetDocument(); }
    Story::CStory* Story() const { return frame->GetStory(0); }
    // Applies the delta to the first paragraph's first word.
    void Format(const Story::CGlyphAttsDelta& delta)
    {
        // The range 0 to 4 is the word "Some". The frame was already composed by the constructor,
        // so the old layout is dropped and made again; otherwise the composed lines would still be
        // those from before the change.
        Story()->GetParagraph(0)->ApplyGlyphDelta(0, 4, delta);
        frame->Uncompose();
        frame->Compose();
    }
    // A 2 by 2 table at the top of the page.
    TableObject* Table()
    {
        // It spans 50000 to 140000 across and 100000 to 160000 down, well above the frame, so the
        // two do not overlap unless a row moves one of them.
        auto* table = new TableObject;
        Layer()->AddObject(table, true);
        table->SetSize(CSize(90000, 60000));
        table->InitTable(&Document(), 2, 2, false);
        table->SetTransform(V2DLtTranslate(50000, 100000));
        return table;
    }
    // A filled box put on top of the page at the rectangle.
    FixtureBox* Cover(const CRect& rect)
    {
        // The box is made at the rectangle's size and then moved to its corner. It is added after
        // the frame, which is what puts it above the text.
        auto* box = new FixtureBox(rect.Width(), rect.Height());
        box->SetTransform(V2DLtTranslate(rect.left, rect.top));
        const VorelGDI::CFillSolid fill(0x3080C0u);
        box->SetBrushFill(&fill);
        Layer()->AddObject(box, true);
        return box;
    }

    // Declared before the pointers and used by the constructor body. page and frame point into its
    // document, so they must not be used once the TextPage is gone.
    DocumentFixture fixture;
    Spread* page = nullptr;
    Frame* frame = nullptr;
};

// Runs from black at 0 to white at 10000. Two different colours are needed so that the fill is a
// real gradient and not one flat colour.
VorelGDI::CFillLinear Gradient()
{
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(0x000000));
    pairs.Add(10000, VorelGDI::CRGBColour(0xFFFFFF));
    return VorelGDI::CFillLinear(pairs);
}

// Rows are filled by position, and flags a row leaves off stay false. For example, "true, false,
// true" at the end of a row means HTML is expected, the own box counts, and the export settings
// are ignored.
struct DecisionCase
{
    // Printed on failure, but also compared in the loop below: two rows are picked out by their
    // exact wording, so renaming them changes what they test.
    const char* name;
    // Changes the page; answers the object asked about (null: the frame).
    std::function<DrawObject*(TextPage&)> setUp;
    bool expected;
    // Leaves out the object's own fill and line. The rows show it covering a gradient, an outline
    // and a cell's fill, but not turned cell text.
    bool ignoreOwnBox = false;
    bool ignoreExportSettings = false;
    // When false, the decision gets a null context, and so has no skip flag and no text walk
    // callback to ask.
    bool withContext = false;
};

} // namespace

// One row a test, in the order they are made: each row's change makes that
// test decide, and the rows that ask to ignore something show which test
// it was.
TEST(TextExportDecisionTest, TheOrderedTestsDecideBetweenHtmlTextAndAPicture)
{
    // Rows that capture by reference use this fill when they run, so it has to live as long as the
    // list of cases.
    const VorelGDI::CFillSolid red(0xFF0000u);
    const std::vector<DecisionCase> cases = {
        {"a plain frame is HTML text", [](TextPage&) { return nullptr; }, true},
        {"a missing object is not", [](TextPage&) { return static_cast<DrawObject*>(nullptr); }, false},
        {"a shaped frame is a picture",
         [](TextPage& p) {
             // Upright, uncropped and inside the page, so the kind of frame is what is left to
             // decide.
             auto* shaped = new ShapedFrame;
             shaped->AttachStoryLayout(p.Document().GetStoryRoot(), nullptr);
             shaped->SetSize(CSize(100000, 100000));
             shaped->SetTransform(V2DLtTranslate(100000, 100000));
             p.Layer()->AddObject(shaped, true);
             return shaped;
         },
         false},
        {"an HTML frame is HTML text however it is turned, cropped and lined",
         [&](TextPage& p) {
             // This flag marks the frame as an HTML frame. The turn, the crop and the gradient
             // that follow each make a picture of an ordinary frame in rows further down, so the
             // flag has to be looked at before them.
             p.frame->SetStoryProxyFlag(true);
             p.frame->SetTransform(V2DLtRotate(3000) + V2DLtTranslate(100000, 400000));
             p.frame->SetClipArea(SquarePath(50000), false);
             // Set once more after the crop, so the frame ends up turned and in this place
             // whatever SetClipArea does to its transform.
             p.frame->SetTransform(V2DLtRotate(3000) + V2DLtTranslate(100000, 400000));
             const VorelGDI::CFillLinear gradient = Gradient();
             p.frame->SetBrushFill(&gradient);
             return nullptr;
         },
         true},
        {"a rotated frame is a picture",
         [](TextPage& p) {
             // The same transform as in the HTML frame row, but without the flag, and now the turn
             // decides.
             p.frame->SetTransform(V2DLtRotate(3000) + V2DLtTranslate(100000, 400000));
             return nullptr;
         },
         false},
        {"a cropped frame is a picture",
         [](TextPage& p) {
             p.frame->SetClipArea(SquarePath(50000), false);
             return nullptr;
         },
         false},
        {"a frame with a layer effect is a picture",
         [](TextPage& p) {
             CShadowEffect shadow;
             shadow.SetAngleAndDistance(0.75, 6);
             p.frame->GetEffects(true)->SetEffect(shadow);
             return nullptr;
         },
         false},
        {"an image button is a picture",
         [](TextPage& p) {
             p.frame->GetWebFormObjectInfo(true)->SetImageButton(true);
             return nullptr;
         },
         false},
        {"a frame crossing the page edge is a picture",
         [](TextPage& p) {
             // The frame starts at 512000 and is 300000 wide, so it ends at 812000, which is
             // 200000 past the right edge.
             p.frame->SetTransform(V2DLtTranslate(kPageWidth - 100000, 400000));
             return nullptr;
         },
         false},
        {"a gradient fill makes a picture",
         [](TextPage& p) {
             const VorelGDI::CFillLinear gradient = Gradient();
             p.frame->SetBrushFill(&gradient);
             return nullptr;
         },
         false},
        {"unless the own box is left out",
         [](TextPage& p) {
             // The same gradient as in the row before. Only ignoreOwnBox differs, so the changed
             // answer comes from that flag.
             const VorelGDI::CFillLinear gradient = Gradient();
             p.frame->SetBrushFill(&gradient);
             return nullptr;
         },
         true, true},
        {"a solid fill is HTML text",
         [&](TextPage& p) {
             p.frame->SetBrushFill(&red);
             return nullptr;
         },
         true},
        {"a transparent solid fill makes a picture",
         [&](TextPage& p) {
             // The red fill alone passes in the row before; the transparency on top of it is what
             // tips the answer.
             p.frame->SetBrushFill(&red);
             const VorelGDI::CTransparencyFlat half(128);
             p.frame->SetBrushTransparency(&half);
             return nullptr;
         },
         false},
        {"text wrapping round another object makes a picture",
         [](TextPage& p) {
             // The box lies inside the frame, over its text area. Lying there is not what decides,
             // since a box over the text lines passes in a later row; the wrap does. The frame
             // takes on the box's shape first, and then its columns are brought up to date with
             // it.
             FixtureBox* box = p.Cover(CRect(150000, 420000, 200000, 470000));
             box->SetWrapOutlineRect(CRect(0, 0, 0, 0), 2, 0);
             p.frame->AddWrapShapeOf(box, nullptr);
             p.frame->UpdateColumnWrapShapes();
             return nullptr;
         },
         false},
        {"a skipped object is a picture", [](TextPage&) { return nullptr; }, false, false, false, true},
        {"a member of a group published as one graphic is a picture",
         [](TextPage& p) {
             // The frame is unlinked from the layer before it joins the group, so that it never
             // hangs in two places of the tree. The setting is made on the group while the
             // question is still about the frame, so the decision has to look at its parents too.
             auto* group = new GroupObject;
             p.Layer()->AddObject(group, true);
             p.frame->Unlink();
             group->AppendChild(p.frame);
             group->GetWebExportInfo(true)->SetTreeOutputType(WebExportInfo::TreeSingleGraphic);
             return nullptr;
         },
         false, false, false, true},
        {"text the settings publish as a picture",
         [](TextPage& p) {
             p.frame->GetWebExportInfo(true)->SetTextExportOption(WebExportInfo::TextPicture);
             return nullptr;
         },
         false},
        {"unless the settings are left out",
         [](TextPage& p) {
             // The same setting as in the row before, this time with ignoreExportSettings on, so
             // nothing else on the plain frame stands in the way.
             p.frame->GetWebExportInfo(true)->SetTextExportOption(WebExportInfo::TextPicture);
             return nullptr;
         },
         true, false, true},
        {"a check that chose a picture",
         [](TextPage& p) {
             p.frame->GetWebExportInfo(true)->SetErrorAction(WebExportInfo::ConvertToGraphic);
             return nullptr;
         },
         false},
        {"a check that chose to ignore",
         [](TextPage& p) {
             // Shows that a stored action does not force a picture by merely being there; it
             // depends on which one it is. The frame is otherwise plain, so this row does not show
             // Ignore overruling a problem.
             p.frame->GetWebExportInfo(true)->SetErrorAction(WebExportInfo::Ignore);
             return nullptr;
         },
         true},
        {"a site-check action",
         [](TextPage& p) {
             // Stored through a different setter from the two rows above, and enough for a picture
             // by itself.
             p.frame->GetWebExportInfo(true)->SetWebErrorAction(4);
             return nullptr;
         },
         false},
        {"a line round the frame",
         [&](TextPage& p) {
             const VorelGDI::CLineStyleSolid line(2000);
             p.frame->SetPenFill(&red);
             p.frame->SetLineStyle(&line);
             return nullptr;
         },
         false},
        {"a line round the frame with the own box left out",
         [&](TextPage& p) {
             // The same red line as in the row before. With the own box left out it no longer
             // counts, just as the gradient fill did not.
             const VorelGDI::CLineStyleSolid line(2000);
             p.frame->SetPenFill(&red);
             p.frame->SetLineStyle(&line);
             return nullptr;
         },
         true, true},
        {"text in a gradient",
         [](TextPage& p) {
             // Only the first word gets the gradient, so one formatted run is enough to make a
             // picture of the whole frame.
             Story::CGlyphAttsDelta delta;
             delta.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(Gradient())));
             p.Format(delta);
             return nullptr;
         },
         false},
        {"transparent text",
         [](TextPage& p) {
             Story::CGlyphAttsDelta delta;
             delta.Add(Story::GlyphAtt::Transparency, Kernel::CPtr<const Story::CAtt>(new TransparencyAtt(
                                                          VorelGDI::CTransparencyFlat(100))));
             p.Format(delta);
             return nullptr;
         },
         false},
        {"slanted text",
         [](TextPage& p) {
             Story::CGlyphAttsDelta delta;
             delta.Add(Story::GlyphInt::Slant, 150);
             p.Format(delta);
             return nullptr;
         },
         false},
        {"a solid red word stays HTML text",
         [](TextPage& p) {
             // Sets the same attribute as the gradient row. What matters is the kind of fill it
             // holds, not that the text has a colour of its own.
             Story::CGlyphAttsDelta delta;
             delta.Add(Story::GlyphAtt::Colour,
                       Kernel::CPtr<const Story::CAtt>(new ColourAtt(VorelGDI::CFillSolid(0xFF0000u))));
             p.Format(delta);
             return nullptr;
         },
         true},
        {"an opaque picture over the text lines",
         [](TextPage& p) {
             // The option belongs to the document, and a row has a document of its own, so turning
             // it off here does not reach the next row. The box covers the frame's top left
             // corner, where the first line starts.
             p.Document().GetWebPictureOptions()->SetExportTransparentPNGs(false);
             p.Cover(CRect(100000, 400000, 160000, 420000));
             return nullptr;
         },
         false},
        {"a transparent picture over the text lines",
         [](TextPage& p) {
             // The same box as in the row before, with the document's option left as the fixture
             // gives it.
             p.Cover(CRect(100000, 400000, 160000, 420000));
             return nullptr;
         },
         true},
        {"a box over the frame below its text",
         [](TextPage& p) {
             // Still inside the frame, which ends at 550000, but lower than the two short lines of
             // text.
             p.Cover(CRect(100000, 530000, 160000, 545000));
             return nullptr;
         },
         true},
        {"a plain table with text is HTML text",
         [](TextPage& p) {
             TableObject* table = p.Table();
             table->GetTable()->GetCell(0, 0)->GetStory()->SetText(CString(u"Cell"));
             return table;
         },
         true},
        {"a filled table is a picture",
         [&](TextPage& p) {
             // One filled cell out of four is enough. The same solid red on a frame stays HTML
             // text, so tables are held to a stricter rule for fills than frames are.
             TableObject* table = p.Table();
             table->GetTable()->GetCell(0, 0)->SetBrushFill(&red);
             return table;
         },
         false},
        {"unless its own box is left out",
         [&](TextPage& p) {
             TableObject* table = p.Table();
             table->GetTable()->GetCell(0, 0)->SetBrushFill(&red);
             return table;
         },
         true, true},
        {"a table with turned cell text is a picture",
         [](TextPage& p) {
             // The own box is left out here and the answer is still a picture: a turned cell
             // counts as part of the text, not of the box. The cell has no text set, so its
             // rotation alone is enough.
             TableObject* table = p.Table();
             table->GetTable()->GetCell(1, 0)->SetRotation(9000);
             return table;
         },
         false, true},
        {"an HTML table is HTML text even off the page",
         [](TextPage& p) {
             // The table starts at 592000 and is 90000 wide, so it ends at 682000, 70000 past the
             // edge. The HTML flag outranks the page edge, as it outranks the turn for a frame.
             TableObject* table = p.Table();
             table->SetHtmlTable(true);
             table->SetTransform(V2DLtTranslate(kPageWidth - 20000, 100000));
             return table;
         },
         true},
        {"plain artistic text is HTML text",
         [](TextPage& p) {
             // The story has to be created from the document's story root before GetArtStory can
             // be used to set the text.
             auto* art = new ArtTextObject;
             art->CreateStory(p.Document().GetStoryRoot());
             art->GetArtStory()->SetText(CString(u"Art"));
             art->SetTransform(V2DLtTranslate(50000, 100000));
             p.Layer()->AddObject(art, true);
             return art;
         },
         true},
        {"artistic text in a gradient is a picture",
         [](TextPage& p) {
             auto* art = new ArtTextObject;
             art->CreateStory(p.Document().GetStoryRoot());
             art->GetArtStory()->SetText(CString(u"Art"));
             // Unlike Format, this applies the delta to the object as a whole, without a paragraph
             // or a range.
             Story::CGlyphAttsDelta delta;
             delta.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(Gradient())));
             art->ApplyGlyphDelta(delta);
             art->SetTransform(V2DLtTranslate(50000, 100000));
             p.Layer()->AddObject(art, true);
             return art;
         },
         false},
        {"path text with text is a picture",
         [](TextPage& p) {
             // The story root is lent to the object only while its first curve and that curve's
             // story are made, and is taken back before the object goes on the layer. The text
             // itself is plain and upright, so being on a path is what decides.
             auto* text = new PathTextObject(SquarePath(50000));
             text->SetStoryRootCache(p.Document().GetStoryRoot());
             text->CreateCurve(0)->GetStory()->SetText(CString(u"Path"));
             text->SetStoryRootCache(nullptr);
             text->SetTransform(V2DLtTranslate(50000, 100000));
             p.Layer()->AddObject(text, true);
             return text;
         },
         false},
        {"a box that is no text is not", [](TextPage& p) { return p.Cover(CRect(1000, 1000, 2000, 2000)); },
         false},
    };
    // A new page for each row keeps changes to the frame, the layer and the document's options
    // from reaching the next row.
    for (const DecisionCase& c : cases) {
        TextPage page;
        DrawObject* object = c.setUp(page);
        // Null normally stands for the page's own frame. This row returns null as well but means
        // it, and the two can be told apart only by the name.
        const bool missing = std::string(c.name) == "a missing object is not";
        if (!object && !missing)
            object = page.frame;
        // Built for all rows but passed on only for those with withContext. The group row
        // therefore gets a context whose skip is false, and its picture comes from the group.
        TextExportContext context;
        context.skip = std::string(c.name) == "a skipped object is a picture";
        EXPECT_EQ(CanExportTextAsHtml(&page.Document(), object, c.ignoreOwnBox, c.ignoreExportSettings,
                                      c.withContext ? &context : nullptr, page.page, false),
                  c.expected)
            << c.name;
    }
}

// A page writer gives the answers of the walks through the text (kept
// between its asks): those answers decide, and the text is not walked again.
TEST(TextExportDecisionTest, TheWritersAnswersOfTheTextWalksDecide)
{
    struct WalkCase
    {
        const char* name;
        // Given in the order drawnFace, unexportableRun, so {true, false} means that a face has to
        // be drawn.
        TextWalkAnswers answers;
        // Really slants the first word, which by itself makes a picture in the test above. With
        // answers that report nothing, the result has to be HTML text, which shows that the given
        // answers replace a walk of the text.
        bool slanted;
        // Stores Ignore on the frame. It does not overrule a face that must be drawn: that row
        // still expects a picture.
        bool ignoreErrors;
        bool expected;
    };
    const std::vector<WalkCase> cases = {
        {"nothing found: HTML text, though the text is slanted", {false, false}, true, false, true},
        {"a face that must be drawn", {true, false}, false, false, false},
        {"a face that must be drawn, the check told to ignore", {true, false}, false, true, false},
        {"formatting a browser cannot draw", {false, true}, false, false, false},
    };
    for (const WalkCase& c : cases) {
        TextPage page;
        if (c.slanted) {
            Story::CGlyphAttsDelta delta;
            delta.Add(Story::GlyphInt::Slant, 150);
            page.Format(delta);
        }
        if (c.ignoreErrors)
            page.frame->GetWebExportInfo(true)->SetErrorAction(WebExportInfo::Ignore);
        int walks = 0;
        TextExportContext context;
        // Stands in for the writer's kept answers. It checks that the question is about the frame
        // and counts the asks, so a decision that skipped it or asked twice would fail below.
        context.walkText = [&](DrawObject* text) {
            EXPECT_EQ(text, page.frame) << c.name;
            ++walks;
            return c.answers;
        };
        EXPECT_EQ(CanExportTextAsHtml(&page.Document(), page.frame, false, false, &context, page.page, false),
                  c.expected)
            << c.name;
        EXPECT_EQ(walks, 1) << c.name;
    }
}

// Tries the walk itself, which the test above replaced with fixed answers. The slant used there to
// be overlooked has to be found here.
TEST(TextExportDecisionTest, OneWalkThroughTheTextFindsWhatItHolds)
{
    TextPage plain;
    const TextWalkAnswers none = WalkTextOf(plain.frame);
    EXPECT_FALSE(none.drawnFace);
    EXPECT_FALSE(none.unexportableRun);
    TextPage slanted;
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphInt::Slant, 150);
    slanted.Format(delta);
    EXPECT_TRUE(WalkTextOf(slanted.frame).unexportableRun);
    // The box sits on the same page as the slanted frame, so a false answer shows that the walk
    // keeps to the object it is given. An object without text and a null one both report nothing.
    EXPECT_FALSE(WalkTextOf(slanted.Cover(CRect(1000, 1000, 2000, 2000))).unexportableRun);
    EXPECT_FALSE(WalkTextOf(nullptr).unexportableRun);
}

TEST(TextExportDecisionTest, AMissingDocumentPassesTheOverlapTestButNotTheDecision)
{
    TextPage page;
    // The frame is the plain one that passes elsewhere, so the refusal comes from the null
    // document.
    EXPECT_FALSE(CanExportTextAsHtml(nullptr, page.frame, false, false, nullptr, nullptr, false));
    // Never put on a layer and never given a story, so there is nothing that could lie over its
    // text; the overlap test has to answer true for it.
    Frame loose;
    EXPECT_TRUE(IsTextUnobstructed(&page.Document(), &loose));
    EXPECT_TRUE(IsTextUnobstructed(&page.Document(), page.frame));
}

// Each story visitor clears its flag on the one formatting it looks for and
// on no other.
TEST(TextExportDecisionTest, StoryVisitorsEachFindTheirOwnFormatting)
{
    // The three flags are the values IsOK should have after a walk, so false means that the
    // visitor found its formatting.
    struct Row
    {
        const char* name;
        std::function<void(Story::CGlyphAttsDelta&)> format;
        bool kerningOK, outlineOK, widthOK;
    };
    const std::vector<Row> rows = {
        {"plain", [](Story::CGlyphAttsDelta&) {}, true, true, true},
        {"kerned", [](Story::CGlyphAttsDelta& d) { d.Add(Story::GlyphInt::KernFromSize, 12000); }, false,
         true, true},
        {"hollow", [](Story::CGlyphAttsDelta& d) { d.Add(Story::GlyphBool::Outline, true); }, true, false,
         true},
        {"squeezed",
         [](Story::CGlyphAttsDelta& d) {
             // Both attributes matter: the next row has the same fraction of 0.8 with form 1 and
             // has to pass, so a visitor that looked at the fraction alone would fail there.
             d.Add(Story::GlyphInt::WidthForm, 0);
             d.Add(Story::GlyphFloat::WidthFraction, 0.8);
         },
         true, true, false},
        {"given as a length",
         [](Story::CGlyphAttsDelta& d) {
             d.Add(Story::GlyphInt::WidthForm, 1);
             d.Add(Story::GlyphFloat::WidthFraction, 0.8);
         },
         true, true, true},
    };
    for (const Row& row : rows) {
        TextPage page;
        Story::CGlyphAttsDelta delta;
        row.format(delta);
        // The plain row adds nothing to the delta, so its page keeps the layout made by the
        // constructor.
        if (!delta.IsEmpty())
            page.Format(delta);
        StoryAutoKerningVisitor kerning;
        kerning.VisitAllColumns(page.frame);
        StoryOutlineTypeStyleVisitor outline;
        outline.VisitAllColumns(page.frame);
        StoryTextWidthVisitor width;
        width.VisitAllColumns(page.frame);
        EXPECT_EQ(kerning.IsOK(), row.kerningOK) << row.name;
        EXPECT_EQ(outline.IsOK(), row.outlineOK) << row.name;
        EXPECT_EQ(width.IsOK(), row.widthOK) << row.name;
        // The visitor still holds the attributes it met last once the walk is over, even when it
        // found nothing to object to.
        EXPECT_NE(width.GetCurrentAtts(), nullptr) << row.name;
    }
}

TEST(TextExportDecisionTest, FaceVisitorsListFacesThatAreNotWebSafeOnceAndFindNoSymbolFace)
{
    TextPage page;
    // One installed face and one that does not exist, to show that both are listed.
    for (const char16_t* face : {u"DejaVu Sans", u"No Such Face"}) {
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphString::FontName, CString(face));
        // The first letter picks the paragraph: "DejaVu Sans" goes on the start of the first, "No
        // Such Face" on the start of the second.
        page.Story()->GetParagraph(face[0] == u'D' ? 0 : 1)->ApplyGlyphDelta(0, 3, delta);
    }
    // The missing face again, in other letter case and on a separate stretch of the second
    // paragraph, so the visitor meets it twice under two spellings.
    Story::CGlyphAttsDelta again;
    again.Add(Story::GlyphString::FontName, CString(u"no such face"));
    page.Story()->GetParagraph(1)->ApplyGlyphDelta(5, 8, again);
    // These deltas went straight to the paragraphs and not through Format, so the frame is
    // composed again here, once for all three.
    page.frame->Uncompose();
    page.frame->Compose();
    StoryFontFaceVisitor faces;
    faces.VisitAllColumns(page.frame);
    std::vector<QString> found;
    // Lowered because the test does not fix which spelling is kept. The count of one below then
    // shows that the two spellings were taken as the same face.
    for (const CString& face : faces.GetFoundFonts())
        found.push_back(face.ToQString().toLower());
    EXPECT_NE(std::find(found.begin(), found.end(), QStringLiteral("dejavu sans")), found.end());
    EXPECT_EQ(std::count(found.begin(), found.end(), QStringLiteral("no such face")), 1);
    // Neither the installed face nor the missing one sets it off, so it looks for something
    // narrower than the visitor above.
    StoryFontFaceStrictVisitor strict;
    strict.VisitAllColumns(page.frame);
    EXPECT_FALSE(strict.IsFound());
}

TEST(TextExportDecisionTest, InstalledFacesKnowTheirWebStrategy)
{
    VCFont font;
    // Asked for in lower case, while the name checked next has its capitals: the lookup ignores
    // case and fills in the face's own spelling. The test stops here on failure, as the lines
    // below read the font.
    ASSERT_TRUE(VCInstalledFonts::Find(CString(u"dejavu sans mono"), font));
    EXPECT_EQ(font.GetFaceName(), CString(u"DejaVu Sans Mono"));
    EXPECT_EQ(font.GetWebExportStrategy(), VCFont::WebUnknown);
    // The mask drops the pitch bits and keeps the family in the upper half of the byte. A fixed
    // pitch modern face, for instance, holds 0x31, and 0x31 & 0xF0 gives 0x30, which is FF_MODERN.
    EXPECT_EQ(font.GetLogFont().lfPitchAndFamily & 0xF0, FF_MODERN);
    EXPECT_FALSE(VCInstalledFonts::HasFont(CString(u"No Such Face")));
    EXPECT_FALSE(VCInstalledFonts::HasFont(CString()));
    // The name is matched without regard to case, but it does not settle the answer alone: with
    // false as the second argument the same face is to be drawn as a picture. A face that is not
    // known as web safe stays WebUnknown even with true.
    EXPECT_EQ(VCFont::WebExportStrategyOf(CString(u"verdana"), true), VCFont::WebSafe);
    EXPECT_EQ(VCFont::WebExportStrategyOf(CString(u"Verdana"), false), VCFont::WebDrawAsPicture);
    EXPECT_EQ(VCFont::WebExportStrategyOf(CString(u"DejaVu Serif"), true), VCFont::WebUnknown);
    // None of the test fonts is one every browser platform has.
    EXPECT_TRUE(GetWebSafeFonts().empty());
}
