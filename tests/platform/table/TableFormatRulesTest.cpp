/*
 * Checks the rules by which a table format picks a cell's style from its position. Striped builds
 * a format from an 8 by 4 sample, with its styles added first because the rules refer to them by
 * index. The tests ask that format for cells of a larger table, turn its rules back into sample
 * blocks and send it through XML. The refusal test spoils one value of that XML at a time and
 * expects the list being read to stay empty.
 */
#include <gtest/gtest.h>

#include "FormatsXml.h"

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/table/CCell.h"
#include "platform/table/TableFormats.h"

using namespace Table;
using TableTest::ReadXml;
using TableTest::WriteXml;

namespace {

const VorelGDI::CFillSolid kRed(0xff0000), kBlue(0x0000ff), kGreen(0x00ff00);

// Puts the sample size, the borders, the style names and the rules into one line in their stored
// order, so a changed order counts as a difference too. Fills are not part of it.
QString RulesText(const TableFormat& f)
{
    QString text = QStringLiteral("%1x%2 b%3,%4,%5,%6:")
                       .arg(f.GetOptimalSize().cx)
                       .arg(f.GetOptimalSize().cy)
                       .arg(f.GetBorders().left)
                       .arg(f.GetBorders().top)
                       .arg(f.GetBorders().right)
                       .arg(f.GetBorders().bottom);
    for (int i = 0; i < f.GetCellFormatCount(); ++i)
        text += u' ' + f.GetCellFormatAt(i).GetName().ToQString();
    for (int i = 0; i < f.GetRuleCount(); ++i) {
        const CellRule& r = f.GetRule(i);
        text += QStringLiteral(" (%1,%2,%3,%4 %5/%6/%7 %8/%9/%10 f%11)")
                    .arg(r.GetX1())
                    .arg(r.GetX2())
                    .arg(r.GetY1())
                    .arg(r.GetY2())
                    .arg(r.GetXMod().period)
                    .arg(r.GetXMod().first)
                    .arg(r.GetXMod().last)
                    .arg(r.GetYMod().period)
                    .arg(r.GetYMod().first)
                    .arg(r.GetYMod().last)
                    .arg(r.GetFormat());
    }
    return text;
}

// Header row red, two body styles striped row by row, footer row blue, as
// an 8 by 4 sample with one header and one footer row gives them.
TableFormat Striped()
{
    TableFormat format(CString(u"Striped"));
    format.SetOptimalSize(CSize(8, 4));
    // One header row on top and one footer row at the bottom, with no header or footer columns.
    format.SetBorders(CRect(0, 1, 0, 1));
    const std::pair<const char16_t*, const VorelGDI::CFill*> styles[] = {
        {u"Head", &kRed}, {u"Odd", nullptr}, {u"Even", &kGreen}, {u"Foot", &kBlue}};
    // The order fixes the indexes the rules use: 0 Head, 1 Odd, 2 Even, 3 Foot.
    for (const auto& [name, fill] : styles) {
        CellFormat style{CString(name)};
        style.SetBrushFill(fill);
        format.AddCellFormat(style);
    }
    // The arguments are the first and last column, then the first and last row. Positions count
    // from 1, the -1 here picks the last row, and a last column of 0 lets the rule run to the
    // right edge.
    CellRule foot(1, 0, -1, -1);
    // Period 8 with offsets 0 to 7 takes in each column of the sample's width, so the columns are
    // covered without gaps in a wider table too.
    foot.SetXMod(8, 0, 7);
    foot.SetFormat(3);
    CellRule even(1, 0, 2, 0);
    even.SetXMod(8, 0, 7);
    // Of each two rows, counted from the rule's first row, this takes the second. In the table of
    // 9, row index 4 is 3 rows past the start at index 1, and 3 mod 2 = 1, so it is Even.
    even.SetYMod(2, 1, 1);
    even.SetFormat(2);
    CellRule odd(1, 0, 2, 0);
    odd.SetXMod(8, 0, 7);
    // The other half of the pair: row index 7 is 6 rows past the start, and 6 mod 2 = 0, so it is
    // Odd.
    odd.SetYMod(2, 0, 0);
    odd.SetFormat(1);
    CellRule head(1, 0, 1, 1);
    head.SetXMod(8, 0, 7);
    head.SetFormat(0);
    for (const CellRule& rule : {foot, even, odd, head})
        format.AddRule(rule);
    return format;
}

} // namespace

// The sample's pattern repeats over a longer and wider table: the body
// rows alternate between the header and the footer row.
TEST(TableFormatRulesTest, RulesRepeatTheSamplesBodyOverALargerTable)
{
    const TableFormat format = Striped();
    const CSize table(12, 9);
    const char* expected[9] = {"Head", "Odd", "Even", "Odd", "Even", "Odd", "Even", "Odd", "Foot"};
    // Nine rows leave seven for the body, an odd number, so the stripe ends on Odd just before the
    // footer. Column 11 lies beyond the sample's 8 columns.
    for (int row = 0; row < 9; ++row)
        for (int column : {0, 5, 11}) {
            SCOPED_TRACE(testing::Message() << column << "," << row);
            // The designation is Body for the header and footer rows as well, so the styles found
            // there come from the rules alone.
            EXPECT_EQ(format.GetCellFormatFor(CPoint(column, row), table, Designation::Body).GetName(),
                      CString(QString::fromLatin1(expected[row])));
        }
}

// Each rule gives back, for the sample, the block it was made from.
TEST(TableFormatRulesTest, ARuleGivesItsSampleBlockBack)
{
    const TableFormat format = Striped();
    // In the order the rules were added: foot, even, odd, head. Right and bottom are exclusive, so
    // the foot's block is row 3 over all 8 columns.
    const CRect expected[4] = {CRect(0, 3, 8, 4), CRect(0, 2, 8, 3), CRect(0, 1, 8, 2), CRect(0, 0, 8, 1)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(format.GetRule(i).GetRect(format.GetOptimalSize(), format.GetBorders()), expected[i]) << i;
}

// A cell no rule covers gets an empty style, not the body designation's.
TEST(TableFormatRulesTest, ACellNoRuleCoversGetsNoStyle)
{
    TableFormat format(CString(u"Corner"));
    CellFormat body(CString(u"Body"));
    body.SetBrushFill(&kBlue);
    // Gives the Body designation a fill, so that falling back to it would show up as a fill in the
    // last check.
    format.SetCellFormat(Designation::Body, body);
    CellFormat corner(CString(u"Corner"));
    corner.SetBrushFill(&kRed);
    format.AddCellFormat(corner);
    // Covers only the first cell. No style is set on the rule, and it uses the one at index 0.
    format.AddRule(CellRule(1, 1, 1, 1));
    EXPECT_EQ(format.GetCellFormatFor(CPoint(0, 0), CSize(3, 3), Designation::Body).GetName(), CString(u"Corner"));
    EXPECT_EQ(format.GetCellFormatFor(CPoint(1, 0), CSize(3, 3), Designation::Body).GetBrushFill(), nullptr);
}

TEST(TableFormatRulesTest, RulesAndCellStylesRoundTrip)
{
    TableFormats stored;
    TableFormat format = Striped();
    // The left border differs from the other three, so a mix-up with another side shows in the
    // text.
    format.SetBorders(CRect(2, 1, 1, 1));
    stored.Save(format);
    TableFormats read;
    ASSERT_TRUE(ReadXml(read, WriteXml(stored, true)));
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_EQ(RulesText(*read.GetAt(0)), RulesText(format));
    // Compared apart, because RulesText does not hold the fills. Index 2 is Even.
    EXPECT_TRUE(SameFill(read.GetAt(0)->GetCellFormatAt(2).GetBrushFill(), &kGreen));
}

TEST(TableFormatRulesTest, BadRulesAreRefused)
{
    TableFormats stored;
    stored.Save(Striped());
    // The cases search for whole entries with their values, among them some that are 0, so those
    // have to be written out as well.
    const QByteArray xml = WriteXml(stored, true);
    struct Case
    {
        const char* name;
        QByteArray from, to;
    };
    // Several of the wrong values lie just past the edge. The styles run from 0 to 3, so 4 is the
    // first one missing, and with a period of 8 the last offset is 7 at most.
    const Case cases[] = {
        {"a style that is not there", "\"Format\" type=\"int\">3<", "\"Format\" type=\"int\">4<"},
        {"a negative style", "\"Format\" type=\"int\">3<", "\"Format\" type=\"int\">-1<"},
        {"a period of 0", "\"XPeriod\" type=\"int\">8<", "\"XPeriod\" type=\"int\">0<"},
        {"a last offset past the period", "\"XLast\" type=\"int\">7<", "\"XLast\" type=\"int\">8<"},
        {"a position beyond the bound", "\"Y1\" type=\"int\">-1<", "\"Y1\" type=\"int\">-1001<"},
        {"a sample too wide", "\"SampleRows\" type=\"int\">4<", "\"SampleRows\" type=\"int\">11<"},
        {"no sample", "\"SampleRows\" type=\"int\">4<", "\"SampleRows\" type=\"int\">0<"},
        {"negative header columns", "\"HeaderCols\" type=\"int\">0<", "\"HeaderCols\" type=\"int\">-1<"},
        {"footer columns beyond the bound", "\"FooterCols\" type=\"int\">0<", "\"FooterCols\" type=\"int\">1001<"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bad = xml;
        const qsizetype at = bad.indexOf(c.from);
        ASSERT_GE(at, 0) << bad.toStdString();
        // Only the first match changes, so for the period and the last offset a single rule goes
        // bad while the others stay good. That one is enough to refuse the whole list.
        bad.replace(at, c.from.size(), c.to);
        TableFormats list;
        EXPECT_FALSE(ReadXml(list, bad));
        EXPECT_EQ(list.GetCount(), 0);
    }
}
