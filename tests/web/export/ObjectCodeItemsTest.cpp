/*
 * Exports single drawn objects to HTML and checks where the code items attached to them come out
 * in the page. Each case builds its object in the document of its own TextExportFixture, attaches
 * the items as annotations keyed by placement number, and sends an HTMLExportVisitor over the
 * object. The checks then read the head and body text that the fixture collected. Items and links
 * have to be on the object before Accept runs, because the text is compared straight afterwards.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/QuickShape.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/web/HtmlValidation.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/PageTextObjects.h"
#include "web/export/TextExportFixture.h"

namespace {

// With a parent the shape becomes its child; with null it goes on the layer of page 0. The
// returned pointer is for further setup only, and nothing here deletes it.
QuickShape* AddShape(DornelDoc& document, Tree* parent, int left)
{
    auto* shape = new QuickShape;
    shape->SetSize(CSize(60000, 45000));
    shape->SetTransform(V2DLtTranslate(left, 75000));
    const VorelGDI::CFillSolid fill(0x2080C0u);
    shape->SetBrushFill(&fill);
    if (parent)
        parent->AppendChild(shape);
    else
        document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(shape, true);
    return shape;
}

// Every placement of a drawn object holds code naming it.
void FillPlacements(DrawObject* object)
{
    // Each code repeats its own placement number, so a failing match shows which item went astray.
    // The form follows the landing place: HTML comments between tags, a CSS comment for 6833
    // inside the style value, and lang attributes for 6834, 6838 and 9806, which end up inside the
    // div, img and a tags.
    const std::pair<int, const char16_t*> codes[] = {
        {6830, u"<meta name=\"head\" content=\"6830\">"},
        {6831, u"<!--6831-->"},
        {6832, u"<!--6832-->"},
        {6833, u"/*6833*/"},
        {6834, u"lang=\"x6834\""},
        {6835, u"<!--6835-->"},
        {6836, u"<!--6836-->"},
        {6837, u"<!--6837-->"},
        {6838, u"lang=\"x6838\""},
        {9806, u"lang=\"x9806\""},
    };
    for (const auto& [placement, code] : codes) {
        // Adds the annotation only if the placement has none yet, then looks it up again to write
        // through the pointer. The lookup result is dereferenced unchecked, so the add must come
        // first.
        if (!object->GetAnnotationPart().FindAnnotation(placement))
            object->GetAnnotationPart().AddAnnotation(placement);
        *object->GetAnnotationPart().FindAnnotation(placement) = CString(code);
    }
}

struct CodeCase
{
    const char* name;
    // Puts the object on page 0 and answers the one whose code is written.
    std::function<DrawObject*(DornelDoc&)> make;
    // Selects the markup the picture test expects and creates no link itself. A case there that
    // says true has to set a Hyperlink in make, or the pattern looks for an anchor that was never
    // requested.
    bool link;
};

} // namespace

// The code items of objects published as pictures stand at their places:
// the head item in the head, the rest around and inside the object's div,
// its link and its image, in that order.
TEST(ObjectCodeItemsTest, PicturesCarryTheirCodeItemsAtTheirPlacements)
{
    const CodeCase cases[] = {
        {"a shape",
         [](DornelDoc& d) {
             QuickShape* shape = AddShape(d, nullptr, 75000);
             FillPlacements(shape);
             return shape;
         },
         false},
        {"a linked shape",
         [](DornelDoc& d) {
             QuickShape* shape = AddShape(d, nullptr, 75000);
             // The items include 9806, the one for the inside of a link tag. The unlinked cases
             // carry it too, though their pattern has no anchor.
             FillPlacements(shape);
             auto* link = new Hyperlink;
             link->SetURL(CString(u"http://example.com/"));
             shape->SetHyperlink(link);
             return shape;
         },
         true},
        {"a group drawn as one picture",
         [](DornelDoc& d) {
             auto* group = new GroupObject;
             d.GetSpreadOfPage(0)->GetNextLayer()->AddObject(group, true);
             AddShape(d, group, 75000);
             AddShape(d, group, 150000);
             // Asks for one picture for the whole group. The items go on the group alone and its
             // two shapes get none, so whatever code is found in the output belongs to the group.
             group->GetWebExportInfo(true)->SetTreeOutputType(HTMLExportVisitor::GroupSingleGraphic);
             FillPlacements(group);
             return group;
         },
         false},
    };
    for (const CodeCase& c : cases) {
        // A new fixture for each case keeps the head and body text apart; with a shared one the
        // exact counts below would grow from case to case. It is declared before the visitor,
        // which holds a pointer to its exporter, and so outlives it.
        TextExportFixture page;
        DrawObject* object = c.make(page.fixture.GetDocument());
        HTMLExportVisitor visitor(&page.exporter, 1);
        object->Accept(&visitor);
        const QString& body = page.body.Text;
        EXPECT_EQ(page.head.Text.count(u"<meta name=\"head\" content=\"6830\">"), 1) << c.name;
        // The pattern is anchored at both ends without the multiline option, so it has to account
        // for the whole body, not just a stretch of it. Indentation may vary through \s*, but the
        // \r\n line ends are fixed. With a link, the anchor opens before 6837 and closes right
        // after the image, so both sit inside it; without one, 6837 stands directly in the div.
        const QString pattern =
            QStringLiteral("^<!--6831-->\r\n<div style=\"position:absolute;[^\"]* /\\*6833\\*/\" lang=\"x6834\">\r\n"
                           "\\s*<!--6835-->\r\n") +
            (c.link ? QStringLiteral("\\s*<a href=\"http://example.com/\" lang=\"x9806\"><!--6837-->\r\n")
                    : QStringLiteral("\\s*<!--6837-->\r\n")) +
            QStringLiteral("\\s*<img [^>]* lang=\"x6838\">") + (c.link ? QStringLiteral("</a>") : QString()) +
            QStringLiteral("\\s*<!--6836-->\r\n</div>\r\n<!--6832-->\\s*$");
        EXPECT_TRUE(body.contains(QRegularExpression(pattern))) << c.name << ":\n" << body.toStdString();
        // For the group this shows that its two shapes were merged into one image.
        EXPECT_EQ(body.count(u"<img "), 1) << c.name;
    }
}

// Every object's link carries the code item its author put inside the link
// tag, after its title: a shape's, a text frame's and an HTML frame's.
TEST(ObjectCodeItemsTest, EveryLinkedObjectsLinkCarriesItsInLinkCodeItem)
{
    const CodeCase cases[] = {
        {"a shape", [](DornelDoc& d) -> DrawObject* { return AddShape(d, nullptr, 75000); }, true},
        {"a text frame",
         [](DornelDoc& d) -> DrawObject* {
             return AddTextFrame(d, 0, CRect(100000, 100000, 500000, 300000), QStringLiteral("Linked words"));
         },
         true},
        {"an HTML text frame",
         [](DornelDoc& d) -> DrawObject* {
             return AddHtmlFrame(d, 0, CRect(100000, 100000, 500000, 400000), QStringLiteral("Head"),
                                 QStringLiteral("Linked words"));
         },
         true},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextExportFixture page;
        DrawObject* object = c.make(page.fixture.GetDocument());
        object->GetAnnotationPart().AddAnnotation(9806);
        *object->GetAnnotationPart().FindAnnotation(9806) = CString(u"lang=\"x9806\"");
        auto* link = new Hyperlink;
        link->SetURL(CString(u"http://example.com/"));
        // The title is needed by the pattern below, which places the code item directly after it.
        link->m_strTitle = CString(u"Go");
        object->SetHyperlink(link);
        HTMLExportVisitor visitor(&page.exporter, 1);
        object->Accept(&visitor);
        const QString& body = page.body.Text;
        // [^>]* lets other attributes stand between href and title but cannot run past the end of
        // the tag. The closing bracket right after the code makes it the last attribute.
        const QRegularExpression anchor(QStringLiteral("<a href=\"http://example.com/\"[^>]* title=\"Go\" lang=\"x9806\">"));
        // Guards the equality below, which would also hold at 0 and 0 if no link were written.
        // More than one anchor is allowed: two anchors with the code on only one would give 1
        // against 2 and fail there.
        EXPECT_GE(body.count(anchor), 1) << body.toStdString();
        // Every start tag of the link carries it.
        EXPECT_EQ(body.count(anchor), body.count(u"<a href=")) << body.toStdString();
    }
}
