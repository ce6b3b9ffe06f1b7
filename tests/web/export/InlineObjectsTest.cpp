#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include "document/DNProgress.h"
#include "document/text/ObjectMoveQueue.h"
#include "model/Hyperlink.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/shapes/QuickShape.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "support/web/HtmlValidation.h"
#include "web/export/ExportUnits.h"
#include "web/export/visitors/HTMLExportGlyphObjectVisitor.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/PageTextObjects.h"
#include "web/export/TextExportFixture.h"

namespace {

const CRect kBox(100000, 100000, 500000, 400000);

GlyphObject* GlyphOf(DrawObject* object)
{
    return dynamic_cast<GlyphObject*>(object->GetAnchorPlaceHolder());
}

void SetCode(DrawObject* object, int placement, const char16_t* code)
{
    if (!object->GetAnnotationPart().FindAnnotation(placement))
        object->GetAnnotationPart().AddAnnotation(placement);
    *object->GetAnnotationPart().FindAnnotation(placement) = CString(code);
}

QString ImageElement(const QString& body)
{
    const QRegularExpression image(QStringLiteral("<img [^>]*>"));
    return image.match(body).captured(0);
}

} // namespace

// An object in a frame's text goes into the text where it stands, as an
// image that sits on the line or floats against the column, and the frame
// stays HTML text.
TEST(InlineObjectsTest, ObjectsInTextAreImagesInTheTextFlow)
{
    struct Case
    {
        const char* name;
        bool htmlFrame;
        bool floating;
        const char* style;
    };
    const Case cases[] = {
        {"inline in a frame", false, false, "style=\"vertical-align:-?\\d+px; margin:2px 3px 4px 1px\""},
        {"floating in a frame", false, true, "style=\"float:(left|right); margin:-?\\d+px -?\\d+px 4px -?\\d+px\""},
        {"inline in an HTML frame", true, false, "style=\"vertical-align:-?\\d+px; margin:2px 3px 4px 1px\""},
    };
    for (const Case& c : cases) {
        TextExportFixture page;
        DornelDoc& document = page.fixture.GetDocument();
        Frame* frame = c.htmlFrame ? AddHtmlFrame(document, 0, kBox, QStringLiteral("Head"), QStringLiteral("Body"))
                                   : AddTextFrame(document, 0, kBox, QStringLiteral("Before after"));
        QuickShape* box = AddObjectInText(document, frame, c.htmlFrame ? 7 : 7, c.floating);
        ASSERT_EQ(box->GetParent(), frame) << c.name;
        HTMLExportVisitor visitor(&page.exporter, 1);
        frame->Accept(&visitor);
        const QString& body = page.body.Text;
        EXPECT_EQ(body.count(u"<img "), 1) << c.name << ":\n" << body.toStdString();
        const QString image = ImageElement(body);
        EXPECT_TRUE(image.contains(QRegularExpression(QString::fromUtf8(c.style)))) << c.name << ": " << image.toStdString();
        EXPECT_TRUE(image.contains(QRegularExpression(QStringLiteral("src=\"tzimages/tz[0-9a-f]{8}\\.png\" width=\"20\" height=\"16\""))))
            << c.name << ": " << image.toStdString();
        // The image stands inside the text, not in a div of its own.
        EXPECT_TRUE(body.contains(QRegularExpression(QStringLiteral("<span [^>]*>[^<]*<img [^>]*>[^<]*</span>"))))
            << c.name << ":\n" << body.toStdString();
        EXPECT_EQ(QDir(page.out.File("tzimages")).entryList(QDir::Files).size(), 1) << c.name;
        if (!c.floating) {
            // A browser puts the image's bottom margin on the baseline raised
            // by vertical-align: the picture's bottom lands where the layout
            // set it, below or above the baseline.
            const QRegularExpressionMatch style =
                QRegularExpression(QStringLiteral("vertical-align:(-?\\d+)px; margin:\\d+px \\d+px (\\d+)px"))
                    .match(image);
            ASSERT_TRUE(style.hasMatch()) << c.name;
            GlyphObject* glyph = GlyphOf(box);
            const int below = UnitsToPixels(glyph->GetObjectBounds().bottom - glyph->GetLayPos().GetPos().y);
            EXPECT_NEAR(-style.captured(1).toInt() - style.captured(2).toInt(), below, 1) << c.name;
        }
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("inline.html")))) << c.name;
    }
}

// An object in a cell of an HTML table stands in the cell's flowing text.
TEST(InlineObjectsTest, ObjectsInHtmlTableCellsStandInTheCellsText)
{
    TextExportFixture page;
    DornelDoc& document = page.fixture.GetDocument();
    TableObject* table = AddMergedTable(document, 0, kBox, QStringLiteral("Cell text"));
    QuickShape* box = AddObjectInText(document, table, 5, false);
    ASSERT_EQ(box->GetParent(), table);
    HTMLExportVisitor visitor(&page.exporter, 1);
    table->Accept(&visitor);
    const QString& body = page.body.Text;
    EXPECT_EQ(body.count(u"<img "), 1) << body.toStdString();
    EXPECT_TRUE(body.contains(QRegularExpression(QStringLiteral("<td [^>]*>\r\n\\s*<p [^>]*><span [^>]*>Cell <img [^>]*"
                                                                "vertical-align:[^>]*>text</span></p>"))))
        << body.toStdString();
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("cell.html"))));
}

// A frame whose box must be a picture keeps the objects in its text in
// that picture: its text is not written over it, which would show them
// twice; without such objects the text goes over the picture.
TEST(InlineObjectsTest, APictureUnderTheTextTakesTheTextWhenObjectsStandInIt)
{
    for (const bool withObject : {false, true}) {
        TextExportFixture page;
        DornelDoc& document = page.fixture.GetDocument();
        Frame* frame = AddTextFrame(document, 0, kBox, QStringLiteral("Before after"));
        VorelGDI::ColourIntPairs pairs;
        pairs.Add(0, VorelGDI::CRGBColour(0x000000));
        pairs.Add(10000, VorelGDI::CRGBColour(0xFFFFFF));
        const VorelGDI::CFillLinear gradient(pairs);
        frame->SetBrushFill(&gradient);
        if (withObject)
            AddObjectInText(document, frame, 7, false);
        HTMLExportVisitor visitor(&page.exporter, 1);
        frame->Accept(&visitor);
        const QString& body = page.body.Text;
        EXPECT_EQ(body.count(u"<img "), 1) << withObject << body.toStdString();
        EXPECT_EQ(body.contains(u"<div class=\"S-P"), !withObject) << withObject << body.toStdString();
    }
}

// The object's code items are written around its image with the text's
// context, inside the text flow; a link of the object ends the text's own
// link first so that links never nest.
TEST(InlineObjectsTest, CodeItemsAndLinksOfObjectsInText)
{
    TextExportFixture page;
    DornelDoc& document = page.fixture.GetDocument();
    Frame* frame = AddTextFrame(document, 0, kBox, QStringLiteral("Linked words"));
    Story::CGlyphAttsDelta linked;
    const Kernel::CPtr<Story::CHyperLinkAtt> textLink(new Story::CHyperLinkAtt(Story::GlyphHyperLink::Url));
    textLink->SetString(CString(u"http://example.com/text"));
    linked.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(textLink.get()));
    frame->GetStory(0)->GetParagraph(0)->ApplyGlyphDelta(0, 12, linked);
    QuickShape* box = AddObjectInText(document, frame, 6, false);
    auto* link = new Hyperlink;
    link->SetURL(CString(u"http://example.com/box"));
    box->SetHyperlink(link);
    SetCode(box, 6830, u"<meta name=\"inline\" content=\"1\">");
    SetCode(box, 6831, u"<b>pre</b>");
    SetCode(box, 6832, u"<b>post</b>");
    SetCode(box, 6838, u"class=\"inline\"");
    box->GetWebExportInfo(true)->SetTitleText(CString(u"Box \"title\""));

    HTMLExportVisitor visitor(&page.exporter, 1);
    frame->Accept(&visitor);
    const QString& body = page.body.Text;
    EXPECT_TRUE(page.head.Text.contains(u"<meta name=\"inline\" content=\"1\">")) << page.head.Text.toStdString();
    EXPECT_TRUE(body.contains(QRegularExpression(
        QStringLiteral("</a><b>pre</b><a href=\"http://example.com/box\"><img [^>]*title=\"Box &quot;title&quot;\"[^>]* "
                       "class=\"inline\"></a><b>post</b><a href=\"http://example.com/text\">"))))
        << body.toStdString();
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("code.html"))));
}

// The files an object's code items use are copied as those of the object
// at its text position; a position without such an object copies nothing.
TEST(InlineObjectsTest, CodeItemFilesOfObjectsInTextAreCopied)
{
    TempDir source;
    WriteAll(source.File("inline.js"), "var inline = 1;");
    Kernel::CPtr<FileResource> resource(new FileResource());
    ASSERT_TRUE(resource->Create(CString(source.File("inline.js")), false, nullptr));
    const auto make = [&](TextExportFixture& page, bool code) {
        DornelDoc& document = page.fixture.GetDocument();
        Frame* frame = AddTextFrame(document, 0, kBox, QStringLiteral("Text around"));
        QuickShape* box = AddObjectInText(document, frame, 4, false);
        WebOutputFile output;
        output.SetName(u"inline.js");
        box->GetAnnotationPart().AddResource(resource, &output);
        if (code)
            SetCode(box, 6831, u"<script type=\"text/javascript\" src=\"inline.js\"></script>");
        return frame;
    };
    {
        // Writing the text copies them.
        TextExportFixture page;
        Frame* frame = make(page, true);
        HTMLExportVisitor visitor(&page.exporter, 1);
        frame->Accept(&visitor);
        EXPECT_EQ(ReadAll(page.out.File("inline.js")), QByteArray("var inline = 1;"));
        EXPECT_TRUE(page.body.Text.contains(u"<script type=\"text/javascript\" src=\"inline.js\"></script><img "));
    }
    {
        TextExportFixture page;
        Story::CStory* story = make(page, false)->GetStory(0);
        // Without code the object's files are not the text's business.
        EXPECT_FALSE(page.exporter.CopyInlineCodeItemResources(Story::CLogPos(story, 0, 4)));
        EXPECT_FALSE(QFile::exists(page.out.File("inline.js")));
    }
    {
        TextExportFixture page;
        Story::CStory* story = make(page, true)->GetStory(0);
        EXPECT_FALSE(page.exporter.CopyInlineCodeItemResources(Story::CLogPos(story, 0, 3)));
        EXPECT_FALSE(page.exporter.CopyInlineCodeItemResources(Story::CLogPos()));
        EXPECT_FALSE(QFile::exists(page.out.File("inline.js")));
        EXPECT_TRUE(page.exporter.CopyInlineCodeItemResources(Story::CLogPos(story, 0, 4)));
        EXPECT_EQ(ReadAll(page.out.File("inline.js")), QByteArray("var inline = 1;"));
    }
}

// The single-object export of an object in text writes its image alone;
// a placeholder that is not the object's own anchor writes nothing.
TEST(InlineObjectsTest, SingleInlineObjectExport)
{
    TextExportFixture page;
    DornelDoc& document = page.fixture.GetDocument();
    Frame* frame = AddTextFrame(document, 0, kBox, QStringLiteral("Text around"));
    QuickShape* box = AddObjectInText(document, frame, 4, false);
    QuickShape* other = AddObjectInText(document, frame, 2, false);
    StringTarget head, body;
    EXPECT_FALSE(page.exporter.ExportInlineObjectToTargets(frame, nullptr, &head, &body));
    EXPECT_TRUE(body.Text.isEmpty());
    EXPECT_TRUE(page.exporter.ExportInlineObjectToTargets(frame, GlyphOf(box), &head, &body));
    EXPECT_EQ(body.Text.count(u"<img "), 1) << body.Text.toStdString();
    EXPECT_TRUE(body.Text.contains(u"vertical-align:")) << body.Text.toStdString();
    (void)other;
}

// An object in text is one step of the export's progress, however its
// writer counts: a part nested in the text's own work.
TEST(InlineObjectsTest, AnObjectInTextIsOneStepOfTheProgress)
{
    TextExportFixture page;
    DornelDoc& document = page.fixture.GetDocument();
    Frame* frame = AddTextFrame(document, 0, kBox, QStringLiteral("Before after"));
    AddObjectInText(document, frame, 3, false);
    AddObjectInText(document, frame, 9, true);
    DNProgress& progress = page.exporter.GetProgress();
    progress.SetRange(0, 100, 1);
    progress.Start();
    HTMLExportVisitor visitor(&page.exporter, 1);
    frame->Accept(&visitor);
    EXPECT_EQ(progress.GetNestingDepth(), 0);
    // The frame and its two objects.
    EXPECT_EQ(progress.GetPosition(), 3);

    // A nested part that steps more than its share moves the whole only
    // by its share, and one inside another counts within it.
    DNProgress counted;
    counted.SetRange(0, 10, 1);
    counted.Start();
    counted.BeginNested(2);
    for (int i = 0; i < 5; ++i)
        counted.Step();
    counted.BeginNested();
    counted.Step();
    counted.EndNested();
    EXPECT_EQ(counted.GetRawPos(), 0) << "the whole's own steps wait for the nested part's end";
    counted.EndNested();
    EXPECT_EQ(counted.GetPosition(), 2);
    counted.EndNested();
    EXPECT_EQ(counted.GetPosition(), 2);
}
