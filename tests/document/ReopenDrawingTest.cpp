/*
 * Saves small one-page sites, opens them in a fresh document and compares the two drawings pixel
 * by pixel. Builders in a table of cases fill the page; BuildSite prepares the document and hands
 * one of them its first spread and layer, and Save writes the result in one of two file forms. The
 * drawing and the story count are taken before saving, and the first document is destroyed before
 * the file is opened. A second test takes linked frames through repeated saves and looks at their
 * chain and story instead of at pixels.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/pictures/BitmapObjectTestSupport.h"
#include "model/shapes/GroupObject.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/text/frames/ShapedFrame.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/table/BorderApply.h"
#include "platform/table/CCell.h"
#include "platform/table/CRange.h"
#include "support/TempDir.h"
#include "support/document/PageDrawing.h"

namespace {

// Document units in one pixel. Positions and sizes below are given in pixels and multiplied by it,
// so 40 pixels are 30000 units.
constexpr int kPx = 750;

// Repeats the twelve words until the count is reached, with a carriage return instead of a space
// before each thirtieth word. Words(120) has returns before words 30, 60 and 90, counted from
// zero, so longer texts have several paragraphs to lay out.
CString Words(int count)
{
    static const char16_t* const words[] = {u"garden", u"roses", u"under", u"the", u"old", u"apple",
                                            u"tree", u"bloom", u"every", u"summer", u"morning", u"again"};
    QString text;
    for (int i = 0; i < count; ++i) {
        if (i)
            text += i % 30 == 0 ? u'\r' : u' ';
        text += QString::fromUtf16(words[i % 12]);
    }
    return CString(text);
}

// Places the object with its origin at (left, top) pixels on the first page.
void Place(DrawObject* object, const Spread& spread, int left, int top)
{
    // The corner of the page is added to the offsets, so they hold wherever the page lies on its
    // spread.
    const CRect page = spread.GetPageRect(0);
    object->SetTransform(V2DLtGeneral(V2DLtTranslate(page.left + left * kPx, page.top + top * kPx)));
}

// The first page as the editor draws it.
QImage DrawFirstPage(DornelDoc& document)
{
    return DrawFirstPageAsEditor(*document.GetSpreadOfPage(0));
}

// Counts pixels with a grey value below 160, which leaves out white paper and the pale edges of
// smoothed shapes. It tells a drawn page from a blank one.
int InkedPixels(const QImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ++inked;
    return inked;
}

// Compares exactly, with no tolerance. The bounds come from the first image alone, so both images
// must have the same size before this is called.
int DifferingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++differing;
    return differing;
}

// A text frame of the size at (left, top) in a new story of the document.
Frame* AddFrame(DornelDoc& document, Layer& layer, const QRect& area, int columns, FrameLayout* chain = nullptr)
{
    auto* frame = new Frame;
    // Without a chain the frame starts a story of its own. Given another frame's layout, it joins
    // that layout, and text set through the first frame can run on into this one.
    frame->AttachStoryLayout(document.GetStoryRoot(), chain);
    frame->SetSize(CSize(area.width() * kPx, area.height() * kPx));
    frame->SetColumnCount(columns);
    Place(frame, *document.GetSpreadOfPage(0), area.left(), area.top());
    layer.AddObject(frame, true);
    return frame;
}

// One symmetric cubic from (0, 60) to (300, 60) pixels. Its control points lie at height -20, but
// the curve itself only reaches 0, at its middle point (150, 0).
V2DCurve Arc()
{
    V2DCurve curve;
    curve.StartCurve(CPoint(0, 60 * kPx), V2DCurve::Smooth);
    curve.AddCubic(CPoint(60 * kPx, -20 * kPx), CPoint(240 * kPx, -20 * kPx), CPoint(300 * kPx, 60 * kPx),
                   V2DCurve::Smooth, V2DCurve::Smooth);
    return curve;
}

using Build = std::function<void(DornelDoc&, Spread&, Layer&)>;

// The flag defaults to true, so a case that says nothing about text is saved in the package form
// only. A case must set it to false to be tried in the compound form as well.
struct Case
{
    const char* name;
    Build build;
    // The compound form refuses to write text rather than lose it.
    bool hasText = true;
};

// The table is made on the first call and shared afterwards. The builders keep nothing between
// runs, as they make new objects in whatever document they are given, so one case can serve
// several tests and both forms.
const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"a frame built as the publish test builds it",
         [](DornelDoc& document, Spread& spread, Layer& layer) {
             // Here the text is set before the frame joins the layer, while callers of AddFrame
             // set it afterwards, so both orders of building are covered.
             auto* text = new Frame;
             text->AttachStoryLayout(document.GetStoryRoot(), nullptr);
             text->SetSize(CSize(420 * kPx, 330 * kPx));
             text->SetColumnCount(1);
             text->SetText(Words(300));
             Place(text, spread, 40, 40);
             layer.AddObject(text, true);
         }},
        {"a frame in columns",
         [](DornelDoc& document, Spread&, Layer& layer) {
             AddFrame(document, layer, QRect(40, 40, 420, 200), 3)->SetText(Words(150));
         }},
        {"linked frames",
         [](DornelDoc& document, Spread&, Layer& layer) {
             Frame* first = AddFrame(document, layer, QRect(40, 40, 200, 90), 1);
             // Passing the first frame's layout is what links the two. The text is set only once
             // the link exists, so it is laid out over both frames.
             Frame* second = AddFrame(document, layer, QRect(300, 200, 200, 160), 2, first->GetFrameLayout());
             first->SetText(Words(120));
             // A failed ASSERT leaves only this lambda, not the test. The caller therefore has to
             // ask for a fatal failure once BuildSite returns.
             ASSERT_EQ(first->GetNextFrame(), second);
         }},
        {"artistic text",
         [](DornelDoc& document, Spread& spread, Layer& layer) {
             auto* art = new ArtTextObject;
             // The story must be made first, since the next line reaches the text through it.
             art->CreateStory(document.GetStoryRoot());
             art->GetArtStory()->SetText(CString(u"Bloom"));
             art->SetTextSize(48000);
             Place(art, spread, 60, 120);
             layer.AddObject(art, true);
         }},
        {"path text",
         [](DornelDoc& document, Spread& spread, Layer& layer) {
             V2DPolyCurve path;
             path.AddCurve(Arc());
             auto* object = new PathTextObject(path);
             // CreateCurve takes nothing but an index, so the object has to be told of the
             // document's story root beforehand.
             object->SetStoryRootCache(document.GetStoryRoot());
             PathTextCurve* curve = object->CreateCurve(0);
             ASSERT_NE(curve, nullptr);
             curve->GetStory()->SetText(CString(u"along the garden path"));
             curve->ComposeText(true);
             Place(object, spread, 60, 100);
             layer.AddObject(object, true);
         }},
        {"text in a quick shape",
         [](DornelDoc& document, Spread& spread, Layer& layer) {
             auto* frame = new ShapedFrame;
             frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
             frame->SetSize(CSize(300 * kPx, 220 * kPx));
             frame->SetColumnCount(1);
             frame->SetShape(1, nullptr);
             Place(frame, spread, 40, 40);
             layer.AddObject(frame, true);
             frame->SetText(Words(80));
         }},
        {"a table",
         [](DornelDoc& document, Spread& spread, Layer& layer) {
             auto* table = new TableObject;
             layer.AddObject(table, true);
             table->SetSize(CSize(300 * kPx, 120 * kPx));
             table->InitTable(&document, 3, 3, false);
             // The proxy is fetched after InitTable has made the three by three cells it works on.
             CTableProxy& cells = *table->GetTable();
             const VorelGDI::CFillSolid black(0x000000, CString(), 255);
             const VorelGDI::CLineStyleSolid thin(750);
             cells.SetBorder(cells.GetCellRange(), Table::BorderApply::All, &black, &thin);
             // The text names the column first, so "Cell 2.0" stands in the third column of the
             // first row. Rows and columns exchanged on reading would change the drawing.
             for (int column = 0; column < 3; ++column)
                 for (int row = 0; row < 3; ++row)
                     cells.GetCell(column, row)->SetText(CString(QStringLiteral("Cell %1.%2").arg(column).arg(row)));
             // Borders and cell texts are all in place by now, so this one pass lays out the
             // finished table.
             table->Recompose();
             Place(table, spread, 40, 60);
         }},
        // The page shows the site scheme's background colour, in force
        // again once the site is read.
        {"the scheme's page background",
         [](DornelDoc& document, Spread&, Layer&) {
             ColourScheme scheme;
             // This case adds no object, so the background alone has to pass the test for a blank
             // page. With channels of 64, 32 and 16 the grey value is about 40 at most, far below
             // the limit of 160, and the whole background counts as ink.
             const VorelGDI::CRGBColour dark(0x402010u);
             scheme.SetColour(ColourScheme::Background, &dark);
             document.ApplyColourScheme(scheme, 7);
         },
         false},
        {"a picture",
         [](DornelDoc&, Spread& spread, Layer& layer) {
             const auto resource = BitmapTests::Embedded(BitmapTests::Photo(160, 120));
             auto picture = BitmapTests::PictureOf(resource.get());
             Place(picture.get(), spread, 80, 80);
             // The unique pointer gives the picture up here, and the layer holds it from now on.
             layer.AddObject(picture.release(), true);
         },
         false},
        {"a group holding a frame",
         [](DornelDoc& document, Spread& spread, Layer& layer) {
             auto* frame = new Frame;
             frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
             frame->SetSize(CSize(260 * kPx, 160 * kPx));
             frame->SetColumnCount(1);
             const auto resource = BitmapTests::Embedded(BitmapTests::Photo(80, 60));
             auto picture = BitmapTests::PictureOf(resource.get());
             Place(picture.get(), spread, 320, 60);
             Place(frame, spread, 40, 60);
             // The children are placed before they join the group, and the group is given no
             // transform of its own.
             auto* group = new GroupObject;
             group->AppendChild(frame);
             group->AppendChild(picture.release());
             layer.AddObject(group, true);
             // The text is set last, when the frame already sits inside a group on a layer, so it
             // is composed as a nested object.
             frame->SetText(Words(60));
         }},
    };
    return cases;
}

// A one-page site holding what the case builds.
void BuildSite(DornelDoc& document, const Build& build)
{
    document.SetQuiet(true);
    // A new document has no spreads, so the model goes in first, then its default spreads are
    // made, and only then is there a first page to ask for.
    document.SetDocModel(std::make_unique<DocModelMultiple>());
    document.GetDocModel()->CreateDefaultSpreads();
    Spread& spread = *document.GetSpreadOfPage(0);
    // Called without a layer, GetNextLayer gives the first one.
    Layer* layer = spread.GetNextLayer();
    ASSERT_NE(layer, nullptr);
    build(document, spread, *layer);
}

enum class Form
{
    Package,
    Compound
};

bool Save(DornelDoc& document, const QString& path, Form form)
{
    return form == Form::Package ? document.SavePackageFile(CString(path)) : document.SaveCompoundFile(CString(path));
}

} // namespace

// Each kind of object draws the same after its site is saved and opened in
// a fresh document (the compound form only where it holds no text); what is
// drawn before is never blank, so a layout lost on the way fails. The
// stories come back once each, in the document's own root.
TEST(ReopenDrawing, EachKindOfObjectDrawsAsBeforeAfterSaveAndOpen)
{
    // Ten cases go through the package form and the two without text through the compound form as
    // well, which makes twelve round trips.
    for (const Form form : {Form::Package, Form::Compound})
        for (const Case& c : Cases()) {
            if (form == Form::Compound && c.hasText)
                continue;
            SCOPED_TRACE(std::string(c.name) + (form == Form::Package ? " (package)" : " (compound)"));
            TempDir dir;
            const QString path = dir.File(QStringLiteral("site.tsy"));
            // These two outlive the first document. It is destroyed at the end of the block below,
            // so what the second one draws has to come from the file.
            QImage before;
            int stories = 0;
            {
                DornelDoc document;
                BuildSite(document, c.build);
                // The assertions in BuildSite and in the builders return only from their own
                // functions. Without this check a half-built site would be drawn and saved.
                if (testing::Test::HasFatalFailure())
                    return;
                before = DrawFirstPage(document);
                // Two blank drawings would match perfectly, so the comparison below means
                // something only if there was ink to begin with.
                ASSERT_GT(InkedPixels(before), 100);
                stories = document.GetStoryRoot()->GetStoryCount();
                ASSERT_TRUE(Save(document, path, form));
            }
            DornelDoc opened;
            opened.SetQuiet(true);
            // Both forms are saved under the same .tsy name and the call is not told which one it
            // gets, so that has to be found out from the file itself.
            ASSERT_TRUE(opened.OnOpenDocument(CString(path)));
            const QImage after = DrawFirstPage(opened);
            // Fatal, because DifferingPixels reads both images within the bounds of the first.
            ASSERT_EQ(after.size(), before.size());
            // The ink counts in the message help to tell an object that is gone from one that has
            // moved or changed its shape.
            EXPECT_EQ(DifferingPixels(before, after), 0) << InkedPixels(after) << " inked after, "
                                                         << InkedPixels(before) << " before";
            EXPECT_EQ(opened.GetStoryRoot()->GetStoryCount(), stories);
        }
}

namespace {

// Looks only at the direct children of the layers, so a frame inside a group is not found. The
// frames come in layer order and then in child order, which for the linked pair means the first
// frame of the chain comes first.
std::vector<Frame*> FramesOfFirstPage(DornelDoc& document)
{
    std::vector<Frame*> frames;
    Spread& spread = *document.GetSpreadOfPage(0);
    for (Layer* layer = spread.GetNextLayer(); layer; layer = spread.GetNextLayer(layer))
        for (Tree* node = layer->GetFirstChild(); node; node = node->GetNextSibling())
            if (auto* frame = dynamic_cast<Frame*>(node))
                frames.push_back(frame);
    return frames;
}

} // namespace

// Linked frames come back as one chain on one story of the document's root,
// and saving and opening again and again keeps one story for it.
TEST(ReopenDrawing, LinkedFramesComeBackAsOneChainOnOneStoryOfTheRoot)
{
    TempDir dir;
    QString path = dir.File(QStringLiteral("site0.tsy"));
    CString text;
    {
        DornelDoc document;
        // The case is picked by its position in the table. The name check that follows fails if
        // another case has taken that place.
        BuildSite(document, Cases()[2].build);
        ASSERT_STREQ(Cases()[2].name, "linked frames");
        // The linked frames share one story, so this is the text of the whole chain. It is kept as
        // a value because the document goes at the end of the block.
        text = FramesOfFirstPage(document).front()->GetFrameLayout()->GetStory()->GetText();
        ASSERT_TRUE(document.SavePackageFile(CString(path)));
    }
    // Two rounds are needed to see growth: a surplus story written by the first resave would show
    // up in the count when the second round opens that file.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        DornelDoc opened;
        opened.SetQuiet(true);
        ASSERT_TRUE(opened.OnOpenDocument(CString(path)));
        const std::vector<Frame*> frames = FramesOfFirstPage(opened);
        ASSERT_EQ(frames.size(), 2u);
        FrameLayout* layout = frames[0]->GetFrameLayout();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(frames[1]->GetFrameLayout(), layout);
        EXPECT_EQ(frames[0]->GetNextFrame(), frames[1]);
        ASSERT_NE(layout->GetStory(), nullptr);
        // The story has to hang on the opened document's own root, not on some other root made
        // while reading.
        EXPECT_EQ(layout->GetStory()->GetRoot(), opened.GetStoryRoot());
        ASSERT_EQ(opened.GetStoryRoot()->GetStoryCount(), 1);
        EXPECT_EQ(opened.GetStoryRoot()->GetStory(0), layout->GetStory());
        EXPECT_EQ(layout->GetStory()->GetText(), text);
        // Round 1 opens site0 and writes site1; round 2 opens site1 and writes site2.
        path = dir.File(QStringLiteral("site%1.tsy").arg(round));
        ASSERT_TRUE(opened.SavePackageFile(CString(path)));
    }
}
