/*
 * Builds one table format in memory and takes it three ways: through the user's format file and
 * back, onto a table in a document with undo and redo, and out to published HTML and CSS. The
 * numbers the tests expect, such as weight 700 and tint 20, come from BoldHeaderFormat. The last
 * two tests put a 3 by 3 table in a document through TableSite, wrap it in a Selection and run a
 * ChangeTableFormatCmd on it before they look at cells or pages.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include "UserFormatFile.h"
#include "commands/tables/ChangeTableFormatCmd.h"
#include "document/TableFormats.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "platform/table/TableFormat.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/web/SitePublish.h"

using namespace Story;

void RegisterTablesClasses();
void RegisterTablesUiClasses();

namespace {

// Red is the low byte, so 0x0000ff is pure red here, while HTML would write it as #ff0000.
constexpr DWORD kRed = 0x0000ff;

// A header style that sets the text bold, large and red, centred at the
// bottom of its cells.
Table::TableFormat BoldHeaderFormat()
{
    Table::TableFormat format(CString(u"Bold head"));
    // One header row and no footer row: in the 3 by 3 table, row 0 takes the header style and rows
    // 1 and 2 the body style.
    format.SetHeaderFooterRows(1, 0);
    Table::CellFormat head(CString(u"Head"));
    CGlyphAttsDelta glyphs;
    glyphs.Add(GlyphInt::Weight, 700);
    // Sizes are in thousandths of a point, so 18000 is 18 points.
    glyphs.Add(GlyphInt::Size, 18000);
    glyphs.Add(GlyphString::FontName, CString(u"Liberation Serif"));
    VorelGDI::CRGBColour red(kRed);
    red.SetTint(20);
    glyphs.Add(GlyphAtt::Colour, Kernel::CPtr<const CAtt>(new ColourAtt(red)));
    head.SetGlyphAtts(&glyphs);
    CParaAttsDelta centred;
    centred.Add(ParaInt::Alignment, 1);
    head.SetParaAtts(&centred);
    // 2 is the bottom of the cell; the published page shows it as vertical-align:bottom.
    head.SetVAlign(2);
    format.SetCellFormat(Table::Designation::Header, head);
    // A body style with an empty set: kept as one, changing nothing.
    Table::CellFormat body(CString(u"Body"));
    const CGlyphAttsDelta none;
    body.SetGlyphAtts(&none);
    // The footer gets no style of its own, which gives the round trip a designation that was never
    // set.
    format.SetCellFormat(Table::Designation::Body, body);
    return format;
}

// Compares presence before content, because a missing set and an empty one are different styles. A
// failed ASSERT leaves only this function, in time to keep a null set from being dereferenced; the
// caller's loop goes on with the next designation.
void ExpectSameTextStyle(const Table::CellFormat& read, const Table::CellFormat& written)
{
    ASSERT_EQ(read.GetGlyphAtts() != nullptr, written.GetGlyphAtts() != nullptr);
    if (written.GetGlyphAtts())
        EXPECT_TRUE(*read.GetGlyphAtts() == *written.GetGlyphAtts());
    ASSERT_EQ(read.GetParaAtts() != nullptr, written.GetParaAtts() != nullptr);
    if (written.GetParaAtts())
        EXPECT_TRUE(*read.GetParaAtts() == *written.GetParaAtts());
    // Both start from the same impossible value, so two styles without an alignment still compare
    // equal at the end. If just one side had an alignment, say 2, the other would still hold -5.
    int a = -5, b = -5;
    EXPECT_EQ(read.GetVAlign(a), written.GetVAlign(b));
    EXPECT_EQ(a, b);
}

struct TableSite : DocumentFixture
{
    TableSite()
    {
        RegisterTablesClasses();
        RegisterTablesUiClasses();
        table = new TableObject;
        // An inch is 72000 units, so the table is 3 inches wide and 1 inch high, and an even split
        // gives cells of 72000 by 24000.
        table->SetSize(CSize(3 * 72000, 3 * 24000));
        table->InitTable(&GetDocument(), 3, 3, false);
        GetDocument().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(table, true);
        // Cell (0, 0) is filled first and lends its attributes to the others, so one plain set
        // serves as the reference for any cell.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                Cell(x, y).GetStory()->SetText(CString(u"Cell"), Atts(0, 0));
    }
    // x is the column and y the row, so (x, 0) runs along the header row.
    Table::CCell& Cell(int x, int y) { return *table->GetTable()->GetCell(x, y); }
    // The first character's attributes of a cell.
    Kernel::CPtr<const CGlyphAtts> Atts(int x, int y)
    {
        return Cell(x, y).GetStory()->GetState(0).GetAttsPtr();
    }
    // The reference points into the story's own paragraph, so a value needed after a command has
    // to be copied before it, as plainAlignment is.
    const CParaAtts& Para(int x, int y) { return *Cell(x, y).GetStory()->GetParagraph(0)->GetAtts(); }
    TableObject* table = nullptr;
};

} // namespace

// A cell style's character and paragraph sets and its vertical alignment
// are kept in the user's format file and read back the same; an empty set
// stays an empty set, and none stays none.
TEST(TableCellTextTest, TextAttributesOfCellStylesAreStoredAndRead)
{
    UserFormatFile file;
    const Table::TableFormat written = BoldHeaderFormat();
    {
        // The collection that saves is gone before another one reads, so the values have to travel
        // through the file and not through this object.
        TableFormats formats;
        formats.Save(written);
        ASSERT_TRUE(formats.SaveUserFormats());
    }
    TableFormats read;
    read.MergeUserFormats();
    // The lookup goes by identifier, so the GUID has to survive the file as well; null means the
    // format was not found.
    const Table::TableFormat* format = read.GetByGuid(written.GetGuid());
    ASSERT_NE(format, nullptr);
    for (int designation :
         {Table::Designation::Header, Table::Designation::Body, Table::Designation::Footer}) {
        SCOPED_TRACE(designation);
        ExpectSameTextStyle(format->GetCellFormat(designation), written.GetCellFormat(designation));
    }
    // Reads the tint from the colour itself, so this check does not depend on how two attribute
    // sets are compared.
    CAttValue colour;
    ASSERT_TRUE(format->GetCellFormat(Table::Designation::Header)
                    .GetGlyphAtts()
                    ->Get(CAttKey(GlyphAtt::Colour), colour));
    const auto* att = dynamic_cast<const ColourAtt*>(colour.GetAtt());
    ASSERT_TRUE(att && att->GetColour());
    EXPECT_EQ(att->GetColour()->GetTint(), 20);
}

// Applying the format gives the header cells' text its attributes and
// alignment and leaves the body's text as it was; undoing the change
// brings the header's text back.
TEST(TableCellTextTest, AppliedStylesSetTheCellsTextAndUndoTakesItBack)
{
    TableSite site;
    const Kernel::CPtr<const CGlyphAtts> plain = site.Atts(0, 0);
    const int plainAlignment = site.Para(0, 0).Get(ParaInt::Alignment);
    const int plainVAlign = site.Cell(0, 0).GetVAlignType();
    // If plain text already had weight 700, the header checks below would pass without the command
    // doing anything.
    ASSERT_NE(plain->Get(GlyphInt::Weight), 700);
    const Table::TableFormat format = BoldHeaderFormat();
    Selection selection(&site.GetDocument(), site.table);
    // The command is given a pointer to the format, which is declared earlier and so outlives it.
    ChangeTableFormatCmd command(&format, true);
    command.Do(&selection);
    for (int x = 0; x < 3; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(site.Atts(x, 0)->Get(GlyphInt::Weight), 700);
        EXPECT_EQ(site.Atts(x, 0)->Get(GlyphInt::Size), 18000);
        EXPECT_EQ(site.Atts(x, 0)->Get(GlyphString::FontName), CString(u"Liberation Serif"));
        EXPECT_EQ(site.Para(x, 0).Get(ParaInt::Alignment), 1);
        EXPECT_EQ(site.Cell(x, 0).GetVAlignType(), 2);
        // Row 1 takes the body style, whose empty set must leave the text equal to the plain set.
        EXPECT_TRUE(*site.Atts(x, 1) == *plain);
        EXPECT_EQ(site.Cell(x, 1).GetVAlignType(), plainVAlign);
    }
    command.Undo();
    EXPECT_TRUE(*site.Atts(1, 0) == *plain);
    EXPECT_EQ(site.Para(1, 0).Get(ParaInt::Alignment), plainAlignment);
    EXPECT_EQ(site.Cell(1, 0).GetVAlignType(), plainVAlign);
    // Undo and Redo take no selection, so the command has to find the cells from what it kept
    // since Do.
    command.Redo();
    EXPECT_EQ(site.Atts(1, 0)->Get(GlyphInt::Weight), 700);
}

// The published page writes the header cells' text in the style's weight
// and size, and the body's in the plain one.
TEST(TableCellTextTest, StyledCellTextIsPublished)
{
    TableSite site;
    site.table->SetHtmlTable(true);
    const Table::TableFormat format = BoldHeaderFormat();
    Selection selection(&site.GetDocument(), site.table);
    ChangeTableFormatCmd command(&format, true);
    command.Do(&selection);
    TempDir out;
    ASSERT_TRUE(PublishSiteWithWarnings(site.GetDocument(), out.Path() + QLatin1Char('/'), nullptr));
    QString published;
    // Pages and style sheets are joined into one string, because the checks ask whether a
    // declaration was written and not in which file.
    for (QDirIterator it(out.Path(), {QStringLiteral("*.html"), QStringLiteral("*.css")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile page(it.next());
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        published += QString::fromUtf8(page.readAll());
    }
    const std::string text = published.toStdString();
    // 18 points are 24 pixels; red tinted by 20 is #ff3333.
    EXPECT_TRUE(published.contains(QStringLiteral("font-weight:700; font-size:24.0px"))) << text;
    // A tint of 20 moves each channel a fifth of the way to white: 0 + 255 * 20 / 100 = 51, which
    // is 0x33, while red is already at 255.
    EXPECT_TRUE(published.contains(QStringLiteral("color:#ff3333"))) << text;
    EXPECT_TRUE(published.contains(QStringLiteral("text-align:center"))) << text;
    // The cell names count from 01, so R01C01 is the first header cell and R02C01 the first body
    // cell. The [^>]* cannot run past the end of the tag, which ties the alignment to that very
    // cell.
    EXPECT_TRUE(published.contains(QRegularExpression(QStringLiteral("R01C01\"[^>]*vertical-align:bottom"))))
        << text;
    EXPECT_TRUE(published.contains(QRegularExpression(QStringLiteral("R02C01\"[^>]*vertical-align:top"))))
        << text;
}
