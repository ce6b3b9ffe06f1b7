/*
 * Tests the dialog pages for table cells by calling their handlers and reading their controls,
 * mostly without opening a window. Most tests follow one path: load values into a page, change a
 * control, call OnApply or OnOK where the page has one, and read back the result. A recurring rule
 * is that cells which disagree leave a control empty, and that an untouched empty control gives
 * nothing back, so the cells keep what they have. CellTable supplies a document with a small table
 * where real cells are needed. Lengths are in document units, 1000 to the point.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "dialogs/object/PropertyOutline.h"
#include "dialogs/object/PropertyOutlineDlg.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/table/CCell.h"
#include "platform/ui/swatches/CLineStylesCombo.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "support/document/DocumentFixture.h"
#include "document/TableFormats.h"
#include "tables/ui/CSpecDimension.h"
#include "tables/ui/TableAutoFormatDlg.h"
#include "tables/ui/TablePreviewHelper.h"
#include "ui/TablePreviewWnd.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/table/CCellBorder.h"
#include "tables/ui/TableCellBorderDlg.h"
#include "tables/ui/TableCellEdgeControl.h"
#include "tables/ui/TableCellFillDlg.h"
#include "tables/ui/TableCellMargins.h"
#include "tables/ui/TableCellOrientationDlg.h"
#include "tables/ui/TableCellPropertiesSheet.h"
#include "tables/ui/TableCellTransDlg.h"
#include "tables/ui/TableSolidFillPage.h"
#include "tables/ui/TableSolidTransparencyPage.h"

namespace {

// A 3 by 2 table of the fixture's document.
struct CellTable : DocumentFixture
{
    // InitTable takes rows before columns, so 2, 3 gives three columns, each 72000 wide, and two
    // rows, each 36000 high.
    CellTable()
    {
        object = new TableObject;
        object->SetSize(CSize(3 * 72000, 2 * 36000));
        object->InitTable(&GetDocument(), 2, 3, false);
        GetDocument().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(object, true);
    }
    // Column first, then row. The pointer is followed unchecked, so x must be 0 to 2 and y 0 or 1.
    Table::CCell& Cell(int x, int y) { return *object->GetTable()->GetCell(x, y); }
    TableObject* object = nullptr;
};

} // namespace

// Typing into the angle clamps it on every change.
TEST(TableCellPagesTest, TheAngleIsClampedAsItIsTyped)
{
    struct Row
    {
        const char* typed;
        const char* shown;
        // In hundredths of a degree: 359 degrees is 35900.
        int rotation;
    };
    const Row rows[] = {{"400", "359", 35900}, {"-5", "0", 0}, {"45", "45", 4500}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        TableCellOrientationDlg page;
        page.SetRotations({9000, 9000}, false);
        // Without this the typed digits would be added to the 90 that SetRotations put there.
        page.GetAngleEdit()->clear();
        // Keys arrive one at a time, so the clamp has to work on each half-typed value as well as
        // on the last.
        QTest::keyClicks(page.GetAngleEdit(), QString::fromLatin1(row.typed));
        EXPECT_EQ(page.GetAngleEdit()->text().toStdString(), row.shown);
        // The rotation is read after OnApply, which takes it over from the edit.
        page.OnApply();
        EXPECT_EQ(page.GetRotation(), row.rotation);
        EXPECT_TRUE(page.IsChanged());
    }
}

// Cells that disagree start empty and, left so, change nothing; a typed
// value is given back under its mask bit.
TEST(TableCellPagesTest, MixedMarginsStayEmptyAndAreNotWritten)
{
    TableCellOrientationDlg orientation;
    // 45000 is one full turn plus 9000, so all three cells stand at 90 degrees. The second
    // argument says that the table is an HTML table.
    orientation.SetRotations({9000, 36000 + 9000, 9000}, true);
    EXPECT_EQ(orientation.GetAngleEdit()->text().toStdString(), "90") << "whole turns are one angle";
    EXPECT_FALSE(orientation.GetAngleEdit()->isEnabled()) << "HTML tables keep their text upright";

    TableCellMargins page{VCUnit(1, VCUnit::DocumentUnits)};
    // Each rectangle holds four margins rather than an area. The edits follow the same order: 0 is
    // left, 1 is top, then right and bottom.
    page.SetMargins({CRect(100, 200, 300, 400), CRect(100, 250, 300, 400)});
    EXPECT_TRUE(page.GetEdit(1)->text().isEmpty()) << "the tops disagree";
    EXPECT_FALSE(page.GetEdit(0)->text().isEmpty());
    page.OnApply();
    EXPECT_EQ(page.GetMask(), TableCellMargins::LeftBit | TableCellMargins::RightBit | TableCellMargins::BottomBit);
    // The top is 0 only as a filler. Its bit is missing from the mask, so whoever applies the
    // margins must look at the mask first.
    EXPECT_EQ(page.GetMargins(), CRect(100, 0, 300, 400));
    page.GetEdit(1)->SetValue(900);
    page.OnApply();
    // With a top typed in, all four bits are set.
    EXPECT_EQ(page.GetMask(), 0x0F);
    EXPECT_EQ(page.GetMargins().top, 900);
}

// Only solid fills and flat transparencies are offered: other kinds start
// with no type chosen and give nothing back, so the cells keep them.
TEST(TableCellPagesTest, FillKindsTheSolidPagesCannotShowAreKept)
{
    CellTable t;
    const VorelGDI::CFillSolid red(0x0000FF);
    const VorelGDI::CFillLinear gradient;
    const VorelGDI::CTransparencyFlat flat(64);
    const VorelGDI::CTransparencyLinear fading;
    struct Row
    {
        const char* name;
        const VorelGDI::CFill* fill;
        // A row of -1 means that no type is chosen in the list.
        int fillRow;
        const VorelGDI::CFill* transparency;
        int transparencyRow;
    };
    // A missing fill still selects row 0 of the fill list, while a missing transparency has a row
    // of its own. Only the gradients leave both lists without a choice.
    const Row rows[] = {
        {"solid and flat", &red, 0, &flat, TableCellTransDlg::SolidRow},
        {"none", nullptr, 0, nullptr, TableCellTransDlg::NoneRow},
        {"gradients", &gradient, -1, &fading, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TableCellFillDlg fillPage(&t.GetDocument());
        fillPage.SetFill(row.fill);
        EXPECT_EQ(fillPage.GetTypeList()->currentRow(), row.fillRow);
        TableCellTransDlg transPage;
        transPage.SetTransparency(row.transparency);
        EXPECT_EQ(transPage.GetTypeList()->currentRow(), row.transparencyRow);
        // The result is null exactly when no row is chosen, and null tells the caller to leave the
        // cells alone.
        EXPECT_EQ(fillPage.GetResult() == nullptr, row.fillRow < 0);
        EXPECT_EQ(transPage.GetResult() == nullptr, row.transparencyRow < 0);
    }
    TableCellTransDlg transPage;
    transPage.SetTransparency(&flat);
    // The page works in percent and the fill in levels, so level 64 is compared after conversion;
    // the 50 set below must survive the way to a level and back.
    EXPECT_EQ(transPage.GetSolidPage()->GetPercent(), TableSolidTransparencyPage::PercentOfLevel(64));
    transPage.GetSolidPage()->SetPercent(50);
    // Kept in a variable because the casts below only borrow the pointer.
    const auto result = transPage.GetResult();
    ASSERT_NE(dynamic_cast<const VorelGDI::CTransparencyFlat*>(result.get()), nullptr);
    EXPECT_EQ(TableSolidTransparencyPage::PercentOfLevel(
                  dynamic_cast<const VorelGDI::CTransparencyFlat*>(result.get())->GetLevel()),
              50);
    // Choosing None gives a real object of the kind TransparencyNone, not null: it removes a
    // transparency, where null would keep it.
    transPage.GetTypeList()->setCurrentRow(TableCellTransDlg::NoneRow);
    EXPECT_EQ(transPage.GetResult()->GetKind(), VorelGDI::CFill::Kind::TransparencyNone);
}

// The sheet starts from the block's first cell and leaves Transparency out
// for an HTML table.
TEST(TableCellPagesTest, TheSheetStartsFromTheBlock)
{
    for (const bool html : {false, true}) {
        SCOPED_TRACE(html ? "HTML table" : "graphic table");
        CellTable t;
        t.object->SetHtmlTable(html);
        const VorelGDI::CFillSolid red(0x0000FF);
        // Only the first cell of the block gets a fill and an angle; its neighbour at column 2
        // keeps the defaults.
        t.Cell(1, 0).SetBrushFill(&red);
        t.Cell(1, 0).SetRotation(4500);
        // The end of a range is not part of it: 1, 0, 3, 1 covers columns 1 and 2 of row 0.
        TableCellPropertiesSheet sheet(&t.GetDocument(), *t.object, Table::CRange(1, 0, 3, 1));
        // The page pointer is null for an HTML table, so callers must check it before use.
        EXPECT_EQ(sheet.GetTransparencyPage() == nullptr, html);
        ASSERT_NE(sheet.GetFillPage()->GetSolidPage()->GetColour(), nullptr);
        // The fill comes from the first cell even though the second has none, while the angle
        // needs all cells of the block to agree.
        EXPECT_EQ(sheet.GetFillPage()->GetSolidPage()->GetColour()->GetRGB(), DWORD(0x0000FF));
        EXPECT_TRUE(sheet.GetOrientationPage()->GetAngleEdit()->text().isEmpty()) << "45 and 0 disagree";
        // Loading values into the page must not count as a change by the user.
        EXPECT_FALSE(sheet.GetFillPage()->IsModified());
    }
}

// The list shows one family, the table's own format chosen by its GUID;
// "Preserve local formatting" asks for the styles only where none is set.
TEST(TableCellPagesTest, AutoFormatListsOneFamily)
{
    CellTable t;
    Table::TableFormats& formats = *t.GetDocument().GetTableFormats();
    // Emptied first, so that the counts below depend only on the three formats saved here.
    formats.Clear();
    formats.Save(Table::TableFormat(CString(u"Grid")));
    Table::TableFormat month(CString(u"Month"));
    month.SetCalendarFormat(true);
    formats.Save(month);
    const Table::TableFormat banded(CString(u"Banded"));
    formats.Save(banded);
    // The table's copy, not the list's entry.
    const Table::TableFormat copy(banded);

    TableAutoFormatDlg dialog(&t.GetDocument(), false);
    // Must be set before OnInitDialog, which picks the current row from it.
    dialog.m_pFormat = &copy;
    dialog.OnInitDialog();
    // "Grid" and "Banded" are listed; "Month" is a calendar format and belongs to the other
    // family.
    ASSERT_EQ(dialog.GetFormatList()->count(), 2);
    EXPECT_EQ(dialog.GetFormatList()->currentItem()->text().toStdString(), "Banded");
    // The pointer has moved from the caller's copy to the entry in the document's list.
    EXPECT_EQ(dialog.m_pFormat, formats.GetByGuid(banded.GetGuid()));
    EXPECT_TRUE(dialog.GetEditButton()->isEnabled());
    // The box and m_bApplyAll are opposites: preserving local formatting means not applying to
    // all.
    dialog.GetPreserveBox()->setChecked(true);
    dialog.GetFormatList()->setCurrentRow(0);
    dialog.OnOK();
    EXPECT_FALSE(dialog.m_bApplyAll);
    EXPECT_EQ(dialog.m_pFormat->GetName(), CString(u"Grid"));

    TableAutoFormatDlg calendars(&t.GetDocument(), true);
    // No format was set this time, so the dialog chooses one itself.
    calendars.OnInitDialog();
    ASSERT_EQ(calendars.GetFormatList()->count(), 1);
    EXPECT_EQ(calendars.m_pFormat, formats.GetByGuid(month.GetGuid())) << "the family's default";
}

// A mixed length starts empty and, left so, sets nothing; a typed one is
// read in document units.
TEST(TableCellPagesTest, ColumnWidthsStartFromTheTable)
{
    CellTable t;
    CSpecDimension mixed(CString(u"Set Column Width(s)"), CString(u"&Column Width:"), &t.GetDocument());
    // No length was given, so the edit has nothing to show.
    mixed.OnInitDialog();
    EXPECT_TRUE(mixed.GetEdit()->text().isEmpty());
    mixed.OnOK();
    // -1 stands for no length and must not be applied as a size.
    EXPECT_EQ(mixed.m_nLength, -1);

    CSpecDimension given(CString(u"Set Row Height(s)"), CString(u"&Row Height:"), &t.GetDocument());
    // Has to come before OnInitDialog, which fills the edit from it.
    given.m_nLength = 36000;
    given.OnInitDialog();
    EXPECT_FALSE(given.GetEdit()->text().isEmpty());
    given.GetEdit()->SetValue(72000);
    given.OnOK();
    EXPECT_EQ(given.m_nLength, 72000);
    EXPECT_EQ(given.windowTitle().toStdString(), "Set Row Height(s)");
}

// The sample is the 5 by 5 table of figures; the same kind shown again
// keeps its object and only takes the new format.
TEST(TableCellPagesTest, ThePreviewKeepsItsSampleForTheSameKind)
{
    CellTable t;
    TablePreviewHelper preview(&t.GetDocument());
    // No dialog lays this window out, so the test gives it a size itself.
    preview.GetPreviewWnd()->resize(220, 110);
    Table::TableFormat first(CString(u"First"));
    preview.ShowFormat(0, &first);
    TableObject* sample = preview.GetPreviewObject();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->GetTable()->GetColumnCount(), 5);
    // GetCell takes the column first, so this is the second heading of the top row; 4, 4 below is
    // the last cell of the sample.
    EXPECT_EQ(sample->GetTable()->GetCell(1, 0)->GetText(), CString(u"North"));
    EXPECT_EQ(sample->GetTable()->GetCell(4, 4)->GetText(), CString(u"19.19"));
    EXPECT_EQ(preview.GetPreviewWnd()->GetPreviewObject(), sample);
    const Table::TableFormat second(CString(u"Second"));
    preview.ShowFormat(0, &second);
    // The same pointer as before: showing another format of kind 0 must not build a new sample,
    // and code that holds the old pointer stays valid.
    EXPECT_EQ(preview.GetPreviewObject(), sample);
    // Compared by GUID, which tells that the format was taken over without asking for the same
    // object.
    EXPECT_TRUE(sample->GetTable()->GetTableFormat()->MatchesGuid(second.GetGuid()));
    EXPECT_FALSE(preview.GetPreviewWnd()->GetPreviewImage().isNull());
}

// The sample shows the format's cell fills: the banded header's navy row.
TEST(TableCellPagesTest, TheSampleShowsTheHeaderFill)
{
    CellTable t;
    TableFormats builtIn;
    // The list is filled here and not taken from the document, so entry 1 is the built-in banded
    // format whatever the document holds.
    TableFormats::AddBuiltInFormats(builtIn);
    TablePreviewHelper preview(&t.GetDocument());
    preview.GetPreviewWnd()->resize(220, 110);
    preview.ShowFormat(0, builtIn.GetAt(1));
    const QImage& image = preview.GetPreviewWnd()->GetPreviewImage();
    int navy = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison adds 1 or 0. Black fails on blue, and white fails on red and green.
            navy += c.blue() > 80 && c.red() < 60 && c.green() < 90;
        }
    EXPECT_GT(navy, 200);
}

// Each preset first clears the edge selection, then sets its edges (a
// solid line where an edge had none) or, for None, clears them; only the
// edges it touched are given back.
TEST(TableCellPagesTest, BorderPresetsSetTheirEdges)
{
    struct Row
    {
        UINT preset;
        // Parts and edges are numbered differently. As part bits, top is 1, left 2, right 4 and
        // bottom 8; as edges, left is 0, top 1, right 2 and bottom 3. The inner ones cross over as
        // well: part 32 is edge 4, which the vertical preset draws, and part 16 is edge 5, which
        // the horizontal preset draws.
        int parts;
        unsigned drawn;
    };
    using B = TableCellBorderDlg;
    const Row rows[] = {
        {B::IDC_ALL, 63, 0x3F},       {B::IDC_OUTER, 15, 0x0F},     {B::IDC_INNER, 48, 0x30},
        {B::IDC_VERTICAL, 2 | 4 | 32, 0x15}, {B::IDC_HORIZONTAL, 1 | 8 | 16, 0x2A}, {B::IDC_NONE, 63, 0x00},
        {B::IDC_TOP, 1, 0x02},        {B::IDC_BOTTOM, 8, 0x08},     {B::IDC_LEFT, 2, 0x01},
        {B::IDC_RIGHT, 4, 0x04},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.preset);
        TableCellBorderDlg page;
        // Edge 5 is selected beforehand, so a preset such as Left, which does not include it, must
        // clear it again.
        page.GetEdgeControl()->SetSelected(5, true);
        page.GetPreset(row.preset)->click();
        // None draws nothing but still reports all six parts, since removing a line is a change
        // too.
        EXPECT_EQ(page.GetChangedParts(), row.parts);
        for (int edge = 0; edge < 6; ++edge) {
            const bool drawn = row.drawn & (1u << edge);
            const VorelGDI::CLineStyle* style = page.GetLineStyle(edge);
            // An edge without a line may have no style at all or one that is none; both count as
            // not drawn.
            EXPECT_EQ(style && !style->IsNone() && style->GetWidth() == TableCellBorderDlg::kDefaultWidth, drawn)
                << edge;
            EXPECT_EQ(page.GetEdgeControl()->IsSelected(edge), drawn) << edge;
        }
        // The line style is for the selected edges.
        EXPECT_EQ(page.GetLineStyleButton()->isEnabled(), row.drawn != 0);
    }
}

// "Line Style..." opens the line page on the selected edges' common line;
// OK gives every selected edge the chosen line, Cancel none, and edges
// left with no line are no longer selected.
TEST(TableCellPagesTest, TheLineStyleButtonSetsTheSelectedEdges)
{
    TableCellBorderDlg page;
    page.GetPreset(TableCellBorderDlg::IDC_OUTER)->click();
    // Builds a script that checks the line the dialog opened with and then types another weight.
    // The weight is captured by value, because the script runs after this call has returned.
    const auto type = [](const char* weight) {
        return [weight](QWidget& window) {
            PropertyOutline& line = *dynamic_cast<PropertyOutlineDlg&>(window).GetLinePage();
            EXPECT_EQ(line.GetLineStyle()->GetWidth(), TableCellBorderDlg::kDefaultWidth);
            line.GetWeightEdit()->setText(QString::fromLatin1(weight));
            // Setting text from code is not an edit by the user, so the page is told to read its
            // controls.
            line.ApplyControls();
        };
    };
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel(type("6pt"));
        page.GetLineStyleButton()->click();
        // Nothing remaining means that the dialog really opened; without this check, a button that
        // did nothing would pass as a cancel.
        EXPECT_EQ(dialogs.GetRemaining(), 0);
        EXPECT_EQ(page.GetLineStyle(0)->GetWidth(), TableCellBorderDlg::kDefaultWidth);
    }
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK(type("3pt"));
        page.GetLineStyleButton()->click();
        EXPECT_EQ(dialogs.GetRemaining(), 0);
    }
    for (int edge = 0; edge < 4; ++edge)
        EXPECT_EQ(page.GetLineStyle(edge)->GetWidth(), 3000) << edge;
    // Edge 4 lies inside the block and was never selected, so it still has no style object.
    EXPECT_EQ(page.GetLineStyle(4), nullptr);
    // 15 is 1 + 2 + 4 + 8, the four outer parts.
    EXPECT_EQ(page.GetChangedParts(), 15);

    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        PropertyOutline& line = *dynamic_cast<PropertyOutlineDlg&>(window).GetLinePage();
        // The first entry of the list is the one without a line; the handler is called by hand
        // after the choice.
        line.GetStyleList()->setCurrentIndex(0);
        line.OnStyleChosen();
    });
    page.GetLineStyleButton()->click();
    for (int edge = 0; edge < 4; ++edge) {
        // The style object stays and says that it is none, unlike an edge nobody touched, which
        // gives null.
        EXPECT_TRUE(page.GetLineStyle(edge)->IsNone()) << edge;
        EXPECT_FALSE(page.GetEdgeControl()->IsSelected(edge)) << edge;
    }
    // With no edge selected, there is nothing for a line style to apply to.
    EXPECT_FALSE(page.GetLineStyleButton()->isEnabled());
}

// The sheet loads each edge from the cells it applies to: a line they all
// share, none where they differ. An edge that keeps its line through a
// preset keeps its own width and colour.
TEST(TableCellPagesTest, TheBorderPageStartsFromTheBlock)
{
    CellTable t;
    const VorelGDI::CLineStyleSolid thick(3000);
    const VorelGDI::CLineStyleSolid thin(500);
    const VorelGDI::CFillSolid blue(DWORD(0xFF0000));
    for (int x = 0; x < 3; ++x) {
        // Border 1 is the top of a cell, and all three cells of the top row get the same line and
        // colour.
        t.Cell(x, 0).GetBorder(1).SetLineStyle(&thick);
        t.Cell(x, 0).GetBorder(1).SetPenFill(&blue);
    }
    // Border 0 is the left side. Only the lower of the two left cells gets a line, so the left
    // edge of the block is mixed.
    t.Cell(0, 1).GetBorder(0).SetLineStyle(&thin);
    TableCellPropertiesSheet sheet(&t.GetDocument(), *t.object, Table::CRange(0, 0, 3, 2));
    TableCellBorderDlg& page = *sheet.GetBorderPage();
    ASSERT_EQ(sheet.GetPage(0), &page) << "Border is the first page";
    ASSERT_TRUE(page.GetLineStyle(1));
    EXPECT_EQ(page.GetLineStyle(1)->GetWidth(), 3000) << "the top edge all cells share";
    EXPECT_EQ(page.GetLineStyle(0), nullptr) << "left edges that differ start with none";
    // Loading the edges is not a change; only presets and the line dialog add parts.
    EXPECT_EQ(page.GetChangedParts(), 0);
    page.GetPreset(TableCellBorderDlg::IDC_OUTER)->click();
    EXPECT_EQ(page.GetLineStyle(1)->GetWidth(), 3000) << "a set edge keeps its own line";
    ASSERT_TRUE(page.GetFill(1));
    EXPECT_TRUE(*page.GetFill(1) == blue);
    // The mixed left edge had no line to keep, so the preset gives it the default one.
    EXPECT_EQ(page.GetLineStyle(0)->GetWidth(), TableCellBorderDlg::kDefaultWidth);
}

// A click on an edge of the picture selects it alone; Shift adds.
TEST(TableCellPagesTest, EdgeClicksSelect)
{
    TableCellBorderDlg page;
    TableCellEdgeControl& edges = *page.GetEdgeControl();
    // PointOn gives a position on the edge in the control's own coordinates, so the click goes
    // through the same hit test as a real one.
    QTest::mouseClick(&edges, Qt::LeftButton, Qt::NoModifier, TableCellEdgeControl::PointOn(4));
    QTest::mouseClick(&edges, Qt::LeftButton, Qt::ShiftModifier, TableCellEdgeControl::PointOn(1));
    EXPECT_TRUE(edges.IsSelected(4));
    EXPECT_TRUE(edges.IsSelected(1));
    // A click without Shift drops both earlier edges and leaves only edge 3.
    QTest::mouseClick(&edges, Qt::LeftButton, Qt::NoModifier, TableCellEdgeControl::PointOn(3));
    for (int edge = 0; edge < 6; ++edge)
        EXPECT_EQ(edges.IsSelected(edge), edge == 3) << edge;
    EXPECT_EQ(page.GetChangedParts(), 0) << "selecting sets no line";
}
