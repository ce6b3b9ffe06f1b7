/*
 * Runs the object writer on single objects and checks the script names, id attributes, border and
 * background CSS, comments, alternative texts and JPEG quality it gives. A FrameFixture joins a
 * document, an exporter and a visitor, and a test either calls a visitor method directly or lets
 * an object accept the visitor. Markup lands in the string of the body target, from which TakeBody
 * fetches it; CSS, names and alternative texts come back as return values. Where the cases of a
 * loop would share output, each builds a fixture of its own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/merge/MergeArea.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebExportWarningList.h"
#include "model/webinfo/WebPictureOptions.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "support/TestShape.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportTarget.h"
#include "web/export/visitors/HTMLExportVisitor.h"

namespace {

// A target whose sink is a string; literals (object comments) show as
// they do in the code editor's buffer.
class StringTarget : public HTMLExportTarget
{
public:
    explicit StringTarget(bool literals = false) : HTMLExportTarget(true), m_bLiterals(literals) {}
    void WriteRaw(const char16_t* chars, int count) override
    {
        // The count is in UTF-16 units, not characters, and the text needs no terminating null
        // because the length is passed on.
        Text.append(reinterpret_cast<const QChar*>(chars), count);
    }
    void WriteLiteral(const CString& text) override
    {
        if (m_bLiterals)
            Text.append(text.ToQString());
    }
    QString Text;

private:
    bool m_bLiterals;
};

// An exporter of a document with its targets set, and its object writer.
class FrameFixture
{
public:
    // Members are built in the order they are declared below, not in the order written here. The
    // exporter needs the finished document and the visitor gets the exporter's address, so moving
    // those fields would hand over objects not yet built.
    explicit FrameFixture(bool literals = false)
        : m_pDocument(std::make_unique<DornelDoc>()), m_Body(literals), m_Exporter(m_pDocument.get(), false),
          m_Visitor(&m_Exporter, 0)
    {
        m_Exporter.SetTargets(&m_Head, &m_Body);
    }
    // This body runs before any member is destroyed, so the exporter goes through its own
    // destruction with no targets set.
    ~FrameFixture() { m_Exporter.SetTargets(nullptr, nullptr); }

    DornelDoc& GetDocument() { return *m_pDocument; }
    HTMLExport& GetExporter() { return m_Exporter; }
    HTMLExportVisitor& GetVisitor() { return m_Visitor; }
    // Leaves the string empty, so the next call returns only what was written in between.
    QString TakeBody() { return std::exchange(m_Body.Text, QString()); }

private:
    std::unique_ptr<DornelDoc> m_pDocument;
    StringTarget m_Head;
    StringTarget m_Body;
    HTMLExport m_Exporter;
    HTMLExportVisitor m_Visitor;
};

} // namespace

TEST(ObjectWriterFrameTest, ScriptNamesAreUniqueOnAPage)
{
    FrameFixture fixture;
    HTMLExportVisitor& visitor = fixture.GetVisitor();
    // The rows build on each other, so their order matters. A taken name gets a number: x, then
    // x1, then x2. The last row asks for x1, which the second row has used up, and the number is
    // added to the whole name asked for, giving x11. An empty name counts as menubar.
    const std::pair<const char16_t*, const char16_t*> names[] = {
        {u"x", u"x"}, {u"x", u"x1"}, {u"x", u"x2"}, {u"", u"menubar"}, {u"", u"menubar1"}, {u"x1", u"x11"},
    };
    for (const auto& [asked, given] : names)
        EXPECT_EQ(visitor.MakeScriptName(CString(asked)), CString(given));
    // A new page starts the names again.
    visitor.ClearPageNames();
    EXPECT_EQ(visitor.MakeScriptName(CString(u"x")), CString(u"x"));
}

TEST(ObjectWriterFrameTest, IdsFollowTheObjectSettingTheSiteAndForce)
{
    struct Case
    {
        LONG setting;
        bool site;
        bool force;
        bool written;
    };
    // Setting 0 follows the site, 1 writes the ids whatever the site says and 2 leaves them out.
    // Force wins over both the site and a setting of 2, as the last two rows show.
    const Case cases[] = {
        {0, true, false, true},  {0, false, false, false}, {1, false, false, true},
        {2, true, false, false}, {2, true, true, true},    {0, false, true, true},
    };
    for (const Case& c : cases) {
        FrameFixture fixture;
        fixture.GetDocument().GetKeyValues().m_bWriteIdObject = c.site;
        TestShape object;
        // The quote inside the id would end the attribute early if it were written as it is, so it
        // has to come out as &quot; in both id and name.
        object.SetObjectID(CString(u"pic\"1"));
        object.SetWriteIds(c.setting, 0, 0, 0);
        fixture.GetVisitor().WriteIdAttribute(&object, true, c.force);
        EXPECT_EQ(fixture.TakeBody(),
                  c.written ? QStringLiteral(" id=\"pic&quot;1\" name=\"pic&quot;1\"") : QString())
            << c.setting << c.site << c.force;
    }
    // Without an id nothing is written, forced or not.
    FrameFixture fixture;
    TestShape object;
    fixture.GetVisitor().WriteIdAttribute(&object, false, true);
    EXPECT_TRUE(fixture.TakeBody().isEmpty());
}

TEST(ObjectWriterFrameTest, BordersNameTheirSidesInOrder)
{
    FrameFixture fixture;
    struct Case
    {
        int sides;
        int width;
        const char16_t* css;
    };
    // The sides are bits: 1 left, 2 right, 4 top, 8 bottom. All four together (15) give the short
    // border form, while 1 | 8 names left and bottom separately. Widths are in document units, 750
    // to the pixel, so 1125 is one and a half pixels and is written as 2px. No sides or no width
    // gives no CSS at all.
    const Case cases[] = {
        {15, 750, u" border: 1px solid #ff0000;"},
        {1 | 8, 1125, u" border-left: 2px solid #ff0000; border-bottom: 2px solid #ff0000;"},
        {2 | 4, 750, u" border-right: 1px solid #ff0000; border-top: 1px solid #ff0000;"},
        {0, 750, u""},
        {15, 0, u""},
    };
    for (const Case& c : cases) {
        TestShape object;
        // Red is in the low byte, so 0x0000FF is written as #ff0000.
        const VorelGDI::CFillSolid pen(0x0000FF);
        object.SetPenFill(&pen);
        const VorelGDI::CLineStyleSolid line(c.width);
        object.SetLineStyle(&line);
        object.SetOutlineApply(c.sides);
        EXPECT_EQ(fixture.GetVisitor().GetBorderCss(&object), CString(c.css)) << c.sides << " " << c.width;
    }
}

TEST(ObjectWriterFrameTest, CommentsShowOnlyInTheEditorBuffer)
{
    for (bool literals : {false, true}) {
        FrameFixture fixture(literals);
        TestShape object;
        object.SetObjectID(CString(u"obj_7"));
        fixture.GetVisitor().WriteObjectComment(&object.GetAnnotationPart());
        const QString body = fixture.TakeBody();
        EXPECT_EQ(body.contains(QStringLiteral("<!-- ")), literals) << body.toStdString();
    }
}

TEST(ObjectWriterFrameTest, AMergeAreaIsAWarningAndNoMarkup)
{
    FrameFixture fixture;
    MergeArea area(&fixture.GetDocument());
    // The area gets a shape of its own, so the empty body at the end shows that its content is not
    // written either.
    area.AppendChild(new TestShape(VCRect(0, 0, 750, 750)));
    EXPECT_EQ(area.Accept(&fixture.GetVisitor()), 1);
    EXPECT_EQ(fixture.GetExporter().GetWarnings().GetCount(), 1);
    EXPECT_EQ(fixture.GetExporter().GetWarnings().CountOfKind(7), 1);
    EXPECT_TRUE(fixture.GetExporter().GetWarnings().GetAt(0).GetText().ToQString().startsWith(
        u"This site contains repeating areas"));
    EXPECT_TRUE(fixture.TakeBody().isEmpty());
}

TEST(ObjectWriterFrameTest, AltTextsComeFromTheTitleOrTheLink)
{
    FrameFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    TestShape object;
    // With neither a title nor a link the text is empty, and a null document is accepted here.
    EXPECT_EQ(HTMLExportVisitor::GetAltText(&document, &object, true), CString());
    EXPECT_EQ(HTMLExportVisitor::GetAltText(nullptr, &object, true), CString());

    auto* link = new Hyperlink;
    link->SetURL(CString(u"http://example.org/"));
    object.SetHyperlink(link);
    CString description;
    // The expected text is asked of the link rather than spelled out. The check that it is not
    // empty keeps the comparison after it from passing on two empty strings.
    link->GetDescription(description, &document, false);
    ASSERT_FALSE(description.IsEmpty());
    EXPECT_EQ(HTMLExportVisitor::GetAltText(&document, &object, true), description);

    // The title wins when asked for.
    object.GetWebExportInfo(true)->SetTitleText(CString(u"Our logo"));
    EXPECT_EQ(HTMLExportVisitor::GetAltText(&document, &object, true), CString(u"Our logo"));
    // The title is still set here; passing false skips it and falls back to the link's
    // description.
    EXPECT_EQ(HTMLExportVisitor::GetAltText(&document, &object, false), description);
}

TEST(ObjectWriterFrameTest, SolidFillsAreBackgroundColoursAndJpegQualityFollowsTheObject)
{
    FrameFixture fixture;
    TestShape object;
    const VorelGDI::CFillNone none;
    object.SetBrushFill(&none);
    EXPECT_EQ(fixture.GetVisitor().GetBackgroundCss(&object), CString());
    // With red in the low byte, 0x336699 has red 99, green 66 and blue 33, hence #996633.
    const VorelGDI::CFillSolid fill(0x336699);
    object.SetBrushFill(&fill);
    EXPECT_EQ(fixture.GetVisitor().GetBackgroundCss(&object), CString(u" background-color:#996633;"));

    // The expected values are built from the site's quality, so the test holds for any default. An
    // object's own value, here 7 higher, has no effect until the override flag is set as well.
    const int site = fixture.GetDocument().GetWebPictureOptions()->GetJpegCompression();
    EXPECT_EQ(fixture.GetVisitor().GetJpegQuality(&object), site);
    WebExportInfo* info = object.GetWebExportInfo(true);
    info->SetOwnJpegCompression(site + 7);
    EXPECT_EQ(fixture.GetVisitor().GetJpegQuality(&object), site);
    info->SetOverrideJpegCompression(true);
    EXPECT_EQ(fixture.GetVisitor().GetJpegQuality(&object), site + 7);
}
