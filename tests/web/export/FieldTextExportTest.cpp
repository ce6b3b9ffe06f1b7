/*
 * Puts field glyphs into the text of frames and tables, runs the export visitor over the object
 * and looks for the field's visible value in the HTML it produced. The fixture's exporter collects
 * the body in memory, and WritePage then turns it into a file for validation. Page 0 has to be
 * made current before the object is visited, and the object has to be laid out again after the
 * field goes in. The second test does the same with a list of hostile strings as event text and
 * checks that no markup comes of them.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <functional>

#include "model/tables/GlyphFieldCalendarDate.h"
#include "model/tables/GlyphFieldCalendarEvent.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "platform/story/text/CStory.h"
#include "support/web/AttackStrings.h"
#include "support/web/HtmlValidation.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/PageTextObjects.h"
#include "web/export/TextExportFixture.h"

namespace {

const CRect kBox(100000, 400000, 400000, 550000);

// Puts the field glyph at the start of the story.
void InsertField(Story::CStory& story, Story::CGlyph* field)
{
    // The field takes the attributes of the story's first glyph, so it looks like the text it
    // precedes; an empty paragraph has no glyph to index, so the default attributes serve there.
    // The raw pointer goes straight into a CPtr, so callers pass a fresh glyph and don't delete
    // it.
    story.Insert(0, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(field),
                                            story.GetParagraph(0)->size() > 0
                                                ? (*story.GetParagraph(0))[0].GetAttsPtr()
                                                : Story::CGlyphAtts::GetDefault())});
}

struct FieldCase
{
    const char* name;
    // Puts an object with the field on page 0; answers it.
    std::function<DrawObject*(DornelDoc&)> make;
    // The markup to find in the body, with the field's value already joined to the text after it.
    const char* shown;
};

} // namespace

// What a field shows on the page (a page number, a calendar's day) is
// published as text where the field stands, in positioned and HTML text.
TEST(FieldTextExport, FieldsPublishWhatTheyShow)
{
    const std::vector<FieldCase> cases = {
        {"a page number in a frame",
         [](DornelDoc& d) {
             // The text starts with a blank because the field goes in front of it: page 0 shows as
             // 1, giving "1 of the site".
             Frame* frame = AddTextFrame(d, 0, kBox, QStringLiteral(" of the site"));
             InsertField(*frame->GetStory(0), new GlyphFieldPageNumber);
             // The field was inserted after the frame was made, so the old layout is dropped and a
             // new one made that includes it.
             frame->Uncompose();
             frame->Compose();
             return frame;
         },
         ">1 of the site</span>"},
        {"a calendar day in a frame",
         [](DornelDoc& d) {
             Frame* frame = AddTextFrame(d, 0, kBox, QStringLiteral(" May"));
             // Days count from zero, so 4 shows as "5". In the table case below, 20 with true
             // shows as "21st", the flag adding the ordinal ending.
             InsertField(*frame->GetStory(0), new GlyphFieldCalendarDate(4, false));
             frame->Uncompose();
             frame->Compose();
             return frame;
         },
         ">5 May</span>"},
        {"a calendar day in a cell of an HTML table",
         [](DornelDoc& d) {
             TableObject* table = AddMergedTable(d, 0, kBox, QStringLiteral(" May"));
             InsertField(*table->GetTable()->GetCell(0, 0)->GetStory(), new GlyphFieldCalendarDate(20, true));
             table->Recompose();
             return table;
         },
         "21st May"},
        {"a calendar day in a table drawn as a picture",
         [](DornelDoc& d) {
             TableObject* table = AddMergedTable(d, 0, kBox, QStringLiteral(" May"));
             // With the HTML table turned off, the cell's text is published in spans as a frame's
             // is, hence the closing span in the expected string.
             table->SetHtmlTable(false);
             InsertField(*table->GetTable()->GetCell(0, 0)->GetStory(), new GlyphFieldCalendarDate(1, false));
             table->Recompose();
             return table;
         },
         ">2 May</span>"},
    };
    for (const FieldCase& c : cases) {
        // A new fixture for each case keeps the body from holding the output of the one before.
        TextExportFixture page;
        page.exporter.MakePageCurrent(0);
        DrawObject* object = c.make(page.fixture.GetDocument());
        HTMLExportVisitor visitor(&page.exporter, 1);
        object->Accept(&visitor);
        const QString& body = page.body.Text;
        EXPECT_TRUE(body.contains(QString::fromUtf8(c.shown))) << c.name << ":\n" << body.toStdString();
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("fields.html")))) << c.name;
    }
}

// Every attack line as a calendar event reaches the cell as text: the cell
// holds no element but the ones the table writer makes.
TEST(FieldTextExport, AttackLinesAsCalendarEventsStayText)
{
    const QStringList attacks = AttackStrings();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(attacks.isEmpty());
    // Matches lower-case tags whose attributes are all double-quoted; the first group keeps the
    // slash, so opening and closing tags count as different names.
    static const QRegularExpression tag(QStringLiteral("<(/?[a-z0-9]+)((?: [a-z]+=\"[^\"]*\")*)>"));
    for (const QString& attack : attacks) {
        TextExportFixture page;
        page.exporter.MakePageCurrent(0);
        TableObject* table = AddMergedTable(page.fixture.GetDocument(), 0, kBox, QStringLiteral(" "));
        InsertField(*table->GetTable()->GetCell(0, 0)->GetStory(), new GlyphFieldCalendarEvent(true, CString(attack)));
        table->Recompose();
        HTMLExportVisitor visitor(&page.exporter, 1);
        table->Accept(&visitor);
        const QString& html = page.body.Text;
        QSet<QString> elements;
        for (auto it = tag.globalMatch(html); it.hasNext();)
            elements << it.next().captured(1);
        // The sets must be equal, so a missing table element fails as well as an extra one.
        EXPECT_EQ(elements, (QSet<QString>{QStringLiteral("table"), QStringLiteral("/table"), QStringLiteral("tr"),
                                            QStringLiteral("/tr"), QStringLiteral("td"), QStringLiteral("/td"),
                                            QStringLiteral("p"), QStringLiteral("/p"), QStringLiteral("span"),
                                            QStringLiteral("/span")}))
            << attack.toStdString() << "\n" << html.toStdString();
        // Once the well-formed tags are taken out, no '<' may be left. This catches markup the
        // pattern can't match, such as a tag in capitals or with an unquoted attribute.
        EXPECT_FALSE(QString(html).remove(tag).contains(u'<')) << attack.toStdString();
        // The text is compared without its outer blanks and in the exporter's own escaped form,
        // which shows that the event was published and not merely dropped.
        EXPECT_TRUE(html.contains(page.exporter.EscapeText(CString(attack.trimmed())).ToQString()))
            << attack.toStdString() << "\n" << html.toStdString();
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("events.html")))) << attack.toStdString();
    }
}
