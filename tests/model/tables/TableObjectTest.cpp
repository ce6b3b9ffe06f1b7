/*
 * Exercises a table object as a drawing object that owns a grid of text cells: building, scaling,
 * growth for text, placing around wrap shapes, tabbed input, formulas, copies and text positions.
 * Most tests start from a PlacedTable, which puts the table on a spread of a small document and
 * clears the view hints that building it caused. Text then goes in either through a cell's
 * SetText, or through its story followed by a composition, which is what makes rows and the object
 * grow. Cells are addressed as column, then row, while PlacedTable takes rows first. Formula
 * results are read after NotifyCommandEnd.
 */
#include <gtest/gtest.h>

#include <QMimeData>

#include <memory>

#include "../../support/RoundTrip.h"
#include "TableTestSupport.h"
#include "model/tables/TableCellProxy.h"
#include "model/tables/TableLayout.h"
#include "model/text/CStoryProxy.h"
#include "model/text/frames/ColumnProxy.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/CMargins.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/text/CStory.h"
#include "platform/table/BorderApply.h"
#include "platform/table/TableFormat.h"
#include "platform/story/events/CChangeStoryEvent.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/text/CRoot.h"
#include "model/commands/TreeConnection.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationElement.h"
#include "model/webinfo/NodeAnnotations.h"

using namespace TableTests;

namespace {

// Long enough to wrap over several lines of a narrow cell.
const char16_t kLongText[] = u"aaaa bbbb cccc dddd eeee ffff gggg hhhh";

// Types the text into the cell's story and lets its layout compose, as the
// engine does after an edit.
void Type(Table::CCell& cell, const char16_t* text)
{
    // The story must have its new text before the layout composes, or the composition would
    // measure the old one. Callers read row heights straight afterwards, so growth has to happen
    // within the composition.
    cell.GetStory()->SetText(CString(text));
    cell.GetLayout()->Compose(true);
}

} // namespace

// ---------------------------------------------------------------- the grid

TEST(TableObject, NewTablesTakeTheDefaultSizeAndANumberedName)
{
    TableObject fresh;
    EXPECT_EQ(fresh.GetDefaultSize(), CSize(360000, 360000));

    // Three rows by four columns with no size given, so the object keeps its default: 360,000 / 4
    // gives columns of 90,000 and 360,000 / 3 gives rows of 120,000.
    PlacedTable placed(3, 4);
    EXPECT_EQ(placed.object->GetSize(), CSize(360000, 360000));
    // The number comes from the document's counter, which is raised before it is returned, so the
    // first table of a document is 1.
    EXPECT_EQ(placed.Table().GetName(), CString(u"Table 1"));
    EXPECT_EQ(placed.Table().GetColWidth(0), 90000);
    EXPECT_EQ(placed.Table().GetRowHeight(2), 120000);
    EXPECT_EQ(placed.Table().GetFrame(), static_cast<Table::CTableFrame*>(placed.object));
    // Cells are the program's, and their stories live in the document's root.
    EXPECT_NE(dynamic_cast<TableCellProxy*>(&placed.Cell(1, 1)), nullptr);
    EXPECT_NE(dynamic_cast<TableLayout*>(placed.Cell(1, 1).GetLayout()), nullptr);
    EXPECT_NE(dynamic_cast<ColumnProxy*>(placed.Cell(1, 1).GetColumn()), nullptr);
    EXPECT_EQ(placed.Cell(1, 1).GetStory()->GetRoot(), &placed.document.root);
}

TEST(TableObject, ColumnsAreTheCellsRowByRow)
{
    PlacedTable placed(3, 4);
    EXPECT_EQ(placed.object->GetColumnCount(), 12);
    // The index is row * columns + column: cell (1, 1) is 1 * 4 + 1 = 5, and the last cell (3, 2)
    // is 2 * 4 + 3 = 11. One past the end and negative indices give null.
    EXPECT_EQ(placed.object->GetColumn(5), placed.Cell(1, 1).GetColumn());
    EXPECT_EQ(placed.object->GetColumn(11), placed.Cell(3, 2).GetColumn());
    EXPECT_EQ(placed.object->GetColumn(12), nullptr);
    EXPECT_EQ(placed.object->GetColumn(-1), nullptr);
    EXPECT_EQ(placed.object->GetStory(5), placed.Cell(1, 1).GetStory());
    // The way back: from a cell's column or its layout one must reach the same table object.
    EXPECT_EQ(GetColumnTextObject(placed.Cell(2, 1).GetColumn()), placed.object);
    EXPECT_EQ(static_cast<TableLayout*>(placed.Cell(2, 1).GetLayout())->GetTableObject(), placed.object);
    EXPECT_EQ(placed.object->GetNaturalSize(), CSize(360000, 360000));
}

TEST(TableObject, ScalingStopsAtTheMarginsAndTheRowsMinimumHeights)
{
    PlacedTable placed(2, 2);
    placed.object->SetMargins(VorelGDI::CMargins(30000, 1000, 30000, 1000), true);
    Type(placed.Cell(0, 0), u"x");
    // A tenth of 360,000 asks for a width of 36,000, which is less than the margins need, so the
    // width stops early. The height checks are lower bounds, not exact values.
    placed.object->Transform(V2DLtGeneral(V2DLtScale(0.1, 0.1)));
    // Two columns of 60,000 margins; one line of text plus margins per row.
    EXPECT_EQ(placed.object->GetSize().cx, 120000);
    EXPECT_GE(placed.object->GetSize().cy, 2 * placed.Table().GetMinRowHeight(0));
    EXPECT_GE(placed.Table().GetRowHeight(0), kLine + 2000);
    // The object's size and the table's own box are kept separately, so a stop in one must show in
    // the other.
    EXPECT_EQ(placed.Table().GetBBox().Width(), placed.object->GetSize().cx);

    // Growing is plain resizing.
    PlacedTable other(2, 2);
    // No margins are set here, so both factors apply in full: 360,000 becomes 720,000 wide and
    // 180,000 high, and each of the two columns gets 360,000.
    other.object->Transform(V2DLtGeneral(V2DLtScale(2, 0.5)));
    EXPECT_EQ(other.object->GetSize(), CSize(720000, 180000));
    EXPECT_EQ(other.Table().GetColWidth(1), 360000);
}

// ---------------------------------------------------------------- growing for text

TEST(TableObject, TypingGrowsTheRowAndTheObject)
{
    // Columns are 100,000 wide and rows 15,000 high. At 7,200 a glyph at most 13 fit on a line, so
    // the 39 characters of the long text need at least three lines, or 36,000, and cannot fit the
    // row.
    PlacedTable placed(2, 2, CSize(200000, 30000));
    const int before = placed.Table().GetRowHeight(0);
    Type(placed.Cell(0, 0), kLongText);
    const int grown = placed.Table().GetRowHeight(0) - before;
    EXPECT_GT(grown, 0);
    EXPECT_GE(placed.Table().GetRowHeight(0), 3 * kLine);
    // The other row keeps its height: the growth is added to the object instead of being taken
    // from a neighbour.
    EXPECT_EQ(placed.Table().GetRowHeight(1), 15000);
    EXPECT_EQ(placed.object->GetSize(), CSize(200000, 30000 + grown));
    // The hints that reached the document's views, in order. PlacedTable cleared those from
    // building the table, so these come from the growth alone.
    EXPECT_EQ(placed.document.hints, (std::vector<LONG>{6, 7, 17}));
    EXPECT_FALSE(placed.Cell(0, 0).IsTextOverflow());
}

TEST(TableObject, AMergedCellGrowsItsLastRow)
{
    PlacedTable placed(3, 2, CSize(200000, 45000));
    // Ranges are left, top, right, bottom with the right and bottom ends excluded, so this merges
    // rows 0 and 1 of column 0 into one cell 30,000 high. The long text needs at least 36,000.
    ASSERT_TRUE(placed.Table().SetRangeBreaks(Table::CRange(0, 0, 1, 2), true));
    Type(placed.Cell(0, 0), kLongText);
    // The missing height goes to row 1, the last one the merged cell covers. Row 0 above it and
    // row 2 outside the merge stay at 15,000.
    EXPECT_EQ(placed.Table().GetRowHeight(0), 15000);
    EXPECT_GT(placed.Table().GetRowHeight(1), 15000);
    EXPECT_EQ(placed.Table().GetRowHeight(2), 15000);
    EXPECT_EQ(placed.object->GetSize().cy, placed.Table().GetBBox().Height());
}

TEST(TableObject, SuppressedRefreshesDeferTheGrowth)
{
    PlacedTable placed(2, 2, CSize(200000, 30000));
    // While refreshes are suppressed, composing a text that is too long must change neither rows
    // nor object, and must send no hint to the views.
    placed.Table().SetSuppressRefresh(true, false);
    Type(placed.Cell(0, 0), kLongText);
    EXPECT_EQ(placed.Table().GetRowHeight(0), 15000);
    EXPECT_EQ(placed.object->GetSize().cy, 30000);
    EXPECT_TRUE(placed.document.hints.empty());
    // The table is recomposed while still suppressed and then released. The checks come after both
    // calls, when the row and the object must have caught up with the text.
    placed.Table().Recompose(nullptr);
    placed.Table().SetSuppressRefresh(false, true);
    EXPECT_GE(placed.Table().GetRowHeight(0), 3 * kLine);
    EXPECT_EQ(placed.object->GetSize().cy, placed.Table().GetBBox().Height());
}

// A cell asked to fit its text never shrinks it: the layout answers that it
// cannot, whatever mode it is given, and composes at full size.
TEST(TableObject, CellTextIsNeverShrunkToFit)
{
    PlacedTable placed(2, 2, CSize(200000, 30000));
    Story::CLayout& layout = *placed.Cell(0, 0).GetLayout();
    // Keeps the row at 15,000. Otherwise it would grow for the text, and there would be no
    // overflow left that could tempt a layout to shrink it.
    placed.Table().SetSuppressRefresh(true, false);
    for (const auto mode : {Story::TextAutoFit::ShrinkOnOverflow, Story::TextAutoFit::BestFit}) {
        layout.SetTextAutoFit(mode);
        Type(placed.Cell(0, 0), kLongText);
        EXPECT_FALSE(layout.CanTextAutoFit());
        EXPECT_EQ(layout.GetAutoFitScale(), 1.0) << mode;
    }
}

TEST(TableObject, GrowthWithoutADocumentSendsNothing)
{
    // Comes before the object because cell layouts take the fixed fonts when they are made. Being
    // declared first, it is also destroyed last, after the layouts that use it.
    FixedFonts fonts;
    TableObject object;
    object.SetSize(CSize(200000, 30000));
    // The null document leaves nowhere to send view hints or to ask for a name, yet the growth
    // itself must still work.
    object.InitTable(nullptr, 2, 2, false);
    Table::CCell& cell = *object.GetTable()->GetCell(1, 1);
    Type(cell, kLongText);
    EXPECT_GT(object.GetSize().cy, 30000);
    EXPECT_EQ(object.GetSize().cy, object.GetTable()->GetBBox().Height());
    // A layout of another story leaves the table as it is.
    const CSize size = object.GetSize();
    TableLayout stranger(nullptr);
    object.GrowForText(&stranger);
    EXPECT_EQ(object.GetSize(), size);
}

// ---------------------------------------------------------------- wrap shapes

TEST(TableObject, TablesMoveClearOfWrapShapesAndGiveUpAfterTenPasses)
{
    PlacedTable placed(1, 2, CSize(100000, 10000));
    // The shapes are as wide as the area, 0 to 1,000, so there is no room beside them and a table
    // can get clear only by moving down.
    auto shape = [](int top, int bottom) {
        Kernel::CPtr<Story::CWrapShape> s(new Story::CWrapShape);
        s->SetWrapStyle(Story::WrapStyle::Type(1));
        s->SetRectangle(CRect(0, top, 1000, bottom));
        return s;
    };
    // A million high, far below the last shape, so the bottom of the area plays no part in the
    // first two blocks.
    const CRect area(0, 0, 1000, 1000000);
    {
        // Only the first cell has a shape. The rectangle, 50 high, starts inside it and must land
        // just below at 100 with its height kept.
        placed.Cell(0, 0).GetColumn()->SetWrapShapes({shape(0, 100)}, false);
        CRect rect(0, 0, 1000, 50);
        EXPECT_TRUE(placed.object->TryAvoidWrapShapes(nullptr, rect, area, CSize()));
        EXPECT_EQ(rect, CRect(0, 100, 1000, 150));
    }
    {
        // The two cells push the rectangle down in turn, pass after pass.
        Story::CWrapShapes first, second;
        // The first cell gets the shapes at 0-100, 200-300 and so on, the second the gaps at
        // 100-200, 300-400, down to 6,000. One pass moves the rectangle by 100 for each cell, so
        // 200 in all.
        for (int level = 0; level < 60; level += 2) {
            first.push_back(shape(level * 100, level * 100 + 100));
            second.push_back(shape(level * 100 + 100, level * 100 + 200));
        }
        placed.Cell(0, 0).GetColumn()->SetWrapShapes(first, false);
        placed.Cell(1, 0).GetColumn()->SetWrapShapes(second, false);
        CRect rect(0, 0, 1000, 100);
        EXPECT_FALSE(placed.object->TryAvoidWrapShapes(nullptr, rect, area, CSize()));
        // On giving up, the rectangle stays where the last pass left it. With ten passes that is
        // 2,000, well above the end of the shapes.
        EXPECT_EQ(rect.top, TableObject::kWrapPasses * 200);
    }
    {
        // The shapes of the block before are still set. The first step down would put the
        // rectangle at 100 to 200, below the area's end at 150, so this fails for lack of room and
        // not for the number of passes.
        CRect rect(0, 0, 1000, 100);
        EXPECT_FALSE(placed.object->TryAvoidWrapShapes(nullptr, rect, CRect(0, 0, 1000, 150), CSize()));
    }
}

// ---------------------------------------------------------------- tabbed text

TEST(TableObject, TabbedTextBecomesATableAndOtherDataDoesNot)
{
    FixedFonts fonts;
    TableDocument document;
    {
        TableObject object;
        QMimeData data;
        // Tabs part columns and line ends part rows. The line end after the last row must not add
        // an empty third one.
        data.setText(QStringLiteral("a\tb\tc\n1\t2\t3\n"));
        ASSERT_TRUE(object.CreateFromTabbedText(&document, &data));
        EXPECT_EQ(object.GetTable()->GetColumnCount(), 3);
        EXPECT_EQ(object.GetTable()->GetRowCount(), 2);
        EXPECT_EQ(object.GetTable()->GetCell(2, 1)->GetText(), CString(u"3"));
        EXPECT_EQ(object.GetTable()->GetName(), CString(u"Table 1"));
    }
    {
        TableObject object;
        QMimeData data;
        // Data without text is refused, and so is a null pointer. The object has a table even
        // before one is created, and a refusal must leave it empty.
        data.setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
        EXPECT_FALSE(object.CreateFromTabbedText(&document, &data));
        EXPECT_FALSE(object.CreateFromTabbedText(&document, nullptr));
        EXPECT_TRUE(object.GetTable()->IsEmpty());
    }
}

// ---------------------------------------------------------------- typed input

TEST(TableObject, TypedTextFeedsFormulasAndTypedFormulasBecomeFormulas)
{
    PlacedTable placed(1, 3, CSize(300000, 20000));
    // The three cells are A1, B1 and C1. Setting a text that begins with an equals sign on a cell
    // makes a formula, which gets its value when the command ends: 2 * 2 = 4.
    placed.Cell(0, 0).SetText(CString(u"2"));
    placed.Cell(1, 0).SetText(CString(u"=A1*2"));
    placed.Table().NotifyCommandEnd();
    ASSERT_EQ(placed.Cell(1, 0).GetText(), CString(u"4"));
    // The story root tells the table what was typed, as an edit command does.
    auto typed = [&](Table::CCell& cell, const char16_t* text) {
        cell.GetStory()->SetText(CString(text));
        placed.document.root.GetEventRouter()->OnChangeStory(Story::CChangeStoryEvent(cell.GetStory()));
    };
    // Both edits are settled by one command end. A1 becomes 5, B1 5 * 2 = 10 and C1 5 + 10 = 15,
    // so C1 must be worked out from the new B1 and not from the old 4.
    typed(placed.Cell(0, 0), u"5");
    typed(placed.Cell(2, 0), u"=A1+B1");
    placed.Table().NotifyCommandEnd();
    EXPECT_EQ(placed.Cell(1, 0).GetText(), CString(u"10"));
    EXPECT_EQ(placed.Cell(2, 0).GetFormula(), CString(u"=A1+B1"));
    EXPECT_EQ(placed.Cell(2, 0).GetText(), CString(u"15"));
    // A table that left its root hears nothing more.
    placed.Table().SetRoot(nullptr);
    typed(placed.Cell(0, 0), u"1");
    placed.Table().NotifyCommandEnd();
    EXPECT_EQ(placed.Cell(1, 0).GetText(), CString(u"10"));
}

TEST(TableObject, CellsNameThemselvesForTheirColumnsCode)
{
    PlacedTable placed(2, 2);
    CString name;
    static_cast<ColumnProxy*>(placed.Cell(1, 1).GetColumn())
        ->GetAnnotationPart()
        .GetAnnotationOwnerDescription(name);
    // Column 1 and row 1, both counted from zero, are written as B2 after the table's name.
    EXPECT_EQ(name, CString(u"Table 1 B2"));

    // The cell's own items, and those of a copy (undo copies tables), answer
    // for the cell that holds them, or default texts read a cell that is gone.
    auto* cell = dynamic_cast<TableCellProxy*>(&placed.Cell(1, 1));
    ASSERT_NE(cell, nullptr);
    *cell->GetAnnotationPart().FindAnnotation(6847) = CString(u"<!--b2-->");
    // Has to outlive the raw pointer taken from it below, since that pointer holds no reference of
    // its own.
    const Kernel::CPtr<Table::CCell> copy = cell->Clone();
    auto* copied = dynamic_cast<TableCellProxy*>(copy.get());
    ASSERT_NE(copied, nullptr);
    for (const TableCellProxy* holder : {cell, copied}) {
        const HTMLAnnotationElement* item = holder->GetAnnotationPart().FindAnnotationElement(6847);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetText(), CString(u"<!--b2-->"));
        EXPECT_EQ(item->GetOwner(), &holder->GetAnnotationPart());
        // Emptied first, so that a description that writes nothing cannot pass with the name left
        // from before.
        name.Empty();
        item->GetOwner()->GetAnnotationOwnerDescription(name);
        EXPECT_EQ(name, holder->GetDisplayName());
    }
    // A loose copy is named otherwise, so the answers above tell the two apart.
    EXPECT_NE(copied->GetDisplayName(), cell->GetDisplayName());
    EXPECT_EQ(DrawObjectAnnotations::NodeOf(&cell->GetAnnotationPart()), nullptr) << "a cell is no tree node";
}

TEST(TableObject, DisconnectingTakesTheCellStoriesOutOfTheRoot)
{
    PlacedTable placed(2, 2);
    Story::CStory* story = placed.Cell(1, 0).GetStory();
    const int index = placed.document.root.GetStoryIndex(story);
    // A negative index would mean that the root does not know the story, and the checks after it
    // would prove nothing.
    ASSERT_GE(index, 0);
    std::unique_ptr<TreeConnection> record(placed.object->Disconnect());
    EXPECT_EQ(story->GetRoot(), nullptr);
    EXPECT_EQ(placed.object->GetParent(), nullptr);
    // The record holds what is needed to undo the removal: the story must return at its old index
    // and the object to its old parent. PlacedTable's destructor then unlinks and deletes the
    // object as usual.
    record->Reconnect();
    EXPECT_EQ(placed.document.root.GetStoryIndex(story), index);
    EXPECT_EQ(placed.object->GetParent(), &placed.spread);
}

// ---------------------------------------------------------------- kinds and copies

TEST(TableObject, TheHtmlFlagSwitchesDescriptionsCapabilitiesAndCellStories)
{
    PlacedTable placed(2, 2);
    struct Case
    {
        bool html;
        const char16_t* description;
    } cases[] = {{false, u"Creative Table"}, {true, u"HTML Table"}};
    // The flag is switched on one and the same table, so the cell stories that exist already must
    // follow it, not just those made later.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        placed.object->SetHtmlTable(c.html);
        EXPECT_EQ(placed.object->GetDescription(), CString(c.description));
        EXPECT_EQ(placed.object->IsHtmlFrame(), c.html);
        EXPECT_EQ(placed.object->CapabilityO(), c.html);
        EXPECT_EQ(placed.object->CanRotate(), !c.html);
        EXPECT_EQ(placed.object->ExportsAsGraphic(), !c.html);
        EXPECT_EQ(placed.object->CanHaveLayerEffects(), !c.html);
        for (int i = 0; i < placed.object->GetColumnCount(); ++i)
            EXPECT_EQ(static_cast<CStoryProxy*>(placed.object->GetStory(i))->IsHtmlFrame(), c.html);
    }
    // Checked once after the loop, with the flag still true from the last case.
    EXPECT_EQ(placed.object->GetTypeName(), CString(u"Table"));
    EXPECT_FALSE(placed.object->CanCrop());
    EXPECT_FALSE(placed.object->CanHaveBorder());
}

TEST(TableObject, ClonesCopyTheTableButNotTheDefaultMargins)
{
    PlacedTable placed(2, 2);
    // Setting the margins with true also hands them to the cells. That is why the copy's cells
    // have them below although its own default margins are null.
    placed.object->SetMargins(VorelGDI::CMargins(10, 20, 30, 40), true);
    placed.object->SetHtmlTable(true);
    placed.Cell(1, 0).SetText(CString(u"copied"));
    std::unique_ptr<DrawObject> copy(placed.object->Clone());
    auto* table = dynamic_cast<TableObject*>(copy.get());
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->IsHtmlTable());
    EXPECT_EQ(table->GetMargins(), VorelGDI::CMargins::GetNull());
    EXPECT_EQ(table->GetTable()->GetCell(0, 1)->GetMargin(), CRect(10, 20, 30, 40));
    EXPECT_EQ(table->GetTable()->GetCell(1, 0)->GetText(), CString(u"copied"));
    EXPECT_NE(table->GetTable()->GetCell(1, 0)->GetStory(), placed.Cell(1, 0).GetStory());
    // The copied table must point to the copy as its frame, or its changes would go to the
    // original object. It keeps the original's name and takes no new number.
    EXPECT_EQ(table->GetTable()->GetFrame(), static_cast<Table::CTableFrame*>(table));
    EXPECT_EQ(table->GetTable()->GetName(), placed.Table().GetName());
    // The copy's text is its own.
    table->GetTable()->GetCell(1, 0)->SetText(CString(u"changed"));
    EXPECT_EQ(placed.Cell(1, 0).GetText(), CString(u"copied"));
}

TEST(TableObject, SingleCellsExpandToTheirMergedArea)
{
    PlacedTable placed(3, 3);
    // Merges columns 1 and 2 over rows 0 and 1, the ends being excluded.
    ASSERT_TRUE(placed.Table().SetRangeBreaks(Table::CRange(1, 0, 3, 2), true));
    // A single cell within the merge grows to the whole of it, and a single cell outside stays as
    // it is. The third range touches the merge but spans four cells, so it is returned unchanged.
    struct Case
    {
        Table::CRange in, out;
    } cases[] = {
        {Table::CRange(1, 0, 2, 1), Table::CRange(1, 0, 3, 2)},
        {Table::CRange(0, 0, 1, 1), Table::CRange(0, 0, 1, 1)},
        {Table::CRange(0, 0, 2, 2), Table::CRange(0, 0, 2, 2)},
    };
    for (const Case& c : cases) {
        const Table::CRange got = placed.object->ExpandToMergedCell(c.in);
        EXPECT_EQ(got.GetX1(), c.out.GetX1());
        EXPECT_EQ(got.GetY1(), c.out.GetY1());
        EXPECT_EQ(got.GetX2(), c.out.GetX2());
        EXPECT_EQ(got.GetY2(), c.out.GetY2());
    }
}

TEST(TableObject, VisibilityComesFromFillsLinesAndText)
{
    PlacedTable placed(2, 2);
    EXPECT_FALSE(placed.object->HasVisibleAttributes());
    EXPECT_FALSE(placed.object->HasText());
    const VorelGDI::CFillSolid black(0, CString(), 255);
    const VorelGDI::CLineStyleSolid line(1000);
    // The closing column's border alone is enough.
    placed.Table().SetBorder(placed.Table().GetCellRange(), Table::BorderApply::Right, &black, &line);
    EXPECT_TRUE(placed.object->HasVisibleAttributes());

    // A second table without the border, so that text alone has to make it visible.
    PlacedTable text(2, 2);
    text.Cell(1, 1).SetText(CString(u"x"));
    EXPECT_TRUE(text.object->HasText());
    EXPECT_TRUE(text.object->HasVisibleAttributes());
}

TEST(TableObject, TextPositionsUseTheirCellsBoxAndTransform)
{
    PlacedTable placed(2, 2, CSize(200000, 100000));
    // A half turn, counted in hundredths of a degree.
    placed.Cell(1, 1).SetRotation(18000);
    placed.Cell(1, 1).SetText(CString(u"turned"));
    // Composes after the text and the rotation are set, so that the position below refers to a
    // layout that has lines.
    placed.object->Recompose();
    const Story::CLayPos pos(placed.Cell(1, 1).GetLayout(), 0, 0, 0);
    ASSERT_TRUE(pos.HasPosition());
    EXPECT_EQ(placed.object->GetTextRect(pos, TextObject::ColumnRect, false), placed.Cell(1, 1).GetBrokenBBox());
    const CRect caret = placed.object->GetTextRect(pos, TextObject::CaretRect, false);
    EXPECT_TRUE(placed.Cell(1, 1).GetBrokenBBox().PtInRect(caret.TopLeft()) || caret.IsRectEmpty());
    // Turned half round about the cell's centre.
    RECT box{0, 0, 10, 10};
    placed.object->GetTextTransform(pos).ApplyTo(box);
    const CRect cell = placed.Cell(1, 1).GetBrokenBBox();
    EXPECT_EQ(NormalRect(box), CRect(cell.right - 10, cell.bottom - 10, cell.right, cell.bottom));
    // A position without a layout belongs to no cell, so nothing is transformed.
    EXPECT_TRUE(placed.object->GetTextTransform(Story::CLayPos()).IsIdentity());
}
