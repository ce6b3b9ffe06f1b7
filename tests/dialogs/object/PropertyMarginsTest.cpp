#include <gtest/gtest.h>

#include <QTableWidget>

#include "dialogs/object/PropertyMargins.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCUnit.h"
#include "document/text/StoryRoot.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

constexpr int kPoint = 1000; // 72,000 units an inch
constexpr UINT IDS_FRAME_PROPERTIES = 1608;

// A frame 300 points by 200 points on the first page, margins 10 and 10
// points and a gap of 20 points, with the given number of columns.
class PropertyMarginsTest : public ::testing::Test
{
protected:
    Frame* AddFrame(int columns, CSize size = CSize(300 * kPoint, 200 * kPoint))
    {
        auto* frame = new Frame;
        frame->SetSize(size);
        frame->AttachStoryLayout(&Doc().GetTextRoot(), nullptr);
        frame->SetLeftMargin(10 * kPoint);
        frame->SetRightMargin(10 * kPoint);
        frame->SetColumnGap(20 * kPoint);
        frame->SetColumnCount(columns);
        frame->LayoutColumns();
        frame->GetFrameLayout()->SetFontProvider(&m_fonts);
        auto* layer = dynamic_cast<Layer*>(m_site.Find(u"A")->GetParent());
        layer->AddObject(frame, true);
        frame->GetFrameLayout()->GetStory()->SetText(CString(u"words of a frame"));
        m_pSelection = std::make_unique<Selection>(&Doc(), frame);
        return frame;
    }
    std::unique_ptr<PropertyMargins> Open(Frame* frame)
    {
        auto dialog = std::make_unique<PropertyMargins>(m_pSelection.get(), frame, VCUnit::Points);
        EXPECT_TRUE(dialog->InitDialog());
        return dialog;
    }
    static void TypeCount(PropertyMargins& dialog, const char* text)
    {
        dialog.GetColumnCountEdit()->setText(QString::fromLatin1(text));
        dialog.OnColumnCountChanged();
    }
    static std::vector<int> Widths(const PropertyMargins& dialog)
    {
        std::vector<int> widths;
        for (int row = 0; row < dialog.GetRowCount(); ++row)
            widths.push_back(dialog.GetCell(row, PropertyMargins::Width));
        return widths;
    }
    DornelDoc& Doc() { return m_site.GetDocument(); }
    VCCmdStack& Stack() { return *Doc().GetCmdStack(); }

    DocumentFixture m_site;
    Story::FixedMetricsFontProvider m_fonts;
    std::unique_ptr<Selection> m_pSelection;
};

} // namespace

// Three columns of a 300-point frame with margins of 10 and a gap of 20 are
// (300 - 40 - 20) / 3 = 80 points each; OK lays them out as one step that
// Undo takes back exactly.
TEST_F(PropertyMarginsTest, ThreeColumnsAreOneStepThatUndoes)
{
    Frame* frame = AddFrame(1);
    const std::string before = DocumentDump::DumpDocument(Doc());
    auto dialog = Open(frame);
    ASSERT_EQ(dialog->GetRowCount(), 1);
    EXPECT_EQ(dialog->GetCell(0, PropertyMargins::Width), 280 * kPoint);
    TypeCount(*dialog, "3");
    EXPECT_EQ(Widths(*dialog), (std::vector<int>{80 * kPoint, 80 * kPoint, 80 * kPoint}));
    EXPECT_EQ(dialog->GetList()->rowCount(), 3);
    EXPECT_EQ(dialog->GetList()->item(2, PropertyMargins::Number)->text(), QStringLiteral("3"));
    dialog->accept();
    ASSERT_TRUE(dialog->IsEnded());
    EXPECT_EQ(dialog->GetEndResult(), IDOK);

    ASSERT_EQ(frame->GetTextColumns().size(), 3u);
    const CRect expected[] = {CRect(10 * kPoint, 0, 90 * kPoint, 200 * kPoint),
                              CRect(110 * kPoint, 0, 190 * kPoint, 200 * kPoint),
                              CRect(210 * kPoint, 0, 290 * kPoint, 200 * kPoint)};
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(frame->GetColumnFlowBox(column), expected[column]) << column;
    EXPECT_EQ(frame->GetLeftMargin(), 10 * kPoint);
    EXPECT_EQ(frame->GetRightMargin(), 10 * kPoint);
    EXPECT_EQ(Stack().GetUndoDescription(0, 100), LoadResString(IDS_FRAME_PROPERTIES));
    EXPECT_FALSE(Stack().CanUndo(1));
    ASSERT_TRUE(Stack().Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
}

// Top and bottom offsets become the columns' rectangles; a column wider
// than what is left ends at the right margin, and so does the last one.
TEST_F(PropertyMarginsTest, ColumnsEndAtTheRightMarginAndKeepTheirOffsets)
{
    Frame* frame = AddFrame(2);
    auto dialog = Open(frame);
    dialog->SetColumn(0, 200 * kPoint, 5 * kPoint, 7 * kPoint);
    dialog->SetColumn(1, 10 * kPoint, -1, 3 * kPoint);
    dialog->accept();
    EXPECT_EQ(frame->GetColumnFlowBox(0), CRect(10 * kPoint, 5 * kPoint, 210 * kPoint, 193 * kPoint));
    // 210 + 20 starts the second, which is the last: it ends at 290.
    EXPECT_EQ(frame->GetColumnFlowBox(1), CRect(230 * kPoint, 0, 290 * kPoint, 197 * kPoint));

    auto wide = Open(frame);
    wide->SetColumn(0, 400 * kPoint, -1, -1);
    wide->accept();
    EXPECT_EQ(frame->GetColumnFlowBox(0).right, 290 * kPoint);
    EXPECT_EQ(frame->GetColumnFlowBox(1), CRect(290 * kPoint, 0, 290 * kPoint, 197 * kPoint));
}

// A frame whose height runs upwards has its offsets measured from its top.
TEST_F(PropertyMarginsTest, AnUpwardFrameKeepsItsOffsets)
{
    Frame* frame = AddFrame(1, CSize(300 * kPoint, -200 * kPoint));
    auto dialog = Open(frame);
    EXPECT_EQ(dialog->GetCell(0, PropertyMargins::Top), 0);
    EXPECT_EQ(dialog->GetCell(0, PropertyMargins::Bottom), 0);
    dialog->SetColumn(0, -1, 4 * kPoint, 6 * kPoint);
    dialog->accept();
    EXPECT_EQ(frame->GetColumnFlowBox(0), CRect(10 * kPoint, -196 * kPoint, 290 * kPoint, -6 * kPoint));
    auto again = Open(frame);
    EXPECT_EQ(again->GetCell(0, PropertyMargins::Top), 4 * kPoint);
    EXPECT_EQ(again->GetCell(0, PropertyMargins::Bottom), 6 * kPoint);
}

TEST_F(PropertyMarginsTest, MoreColumnsCopyThePreviousOffsetsAndFewerDropTheLast)
{
    auto dialog = Open(AddFrame(1));
    dialog->SetColumn(0, -1, 5 * kPoint, 7 * kPoint);
    TypeCount(*dialog, "3");
    for (int row = 1; row < 3; ++row) {
        EXPECT_EQ(dialog->GetCell(row, PropertyMargins::Top), 5 * kPoint) << row;
        EXPECT_EQ(dialog->GetCell(row, PropertyMargins::Bottom), 7 * kPoint) << row;
    }
    TypeCount(*dialog, "2");
    EXPECT_EQ(Widths(*dialog), (std::vector<int>{130 * kPoint, 130 * kPoint}));
}

// What the column count box takes: a number of 1 or more; 0 and less become
// 1; text that is no number keeps the focus there and changes nothing.
TEST_F(PropertyMarginsTest, TheColumnCountTakesOnlyANumber)
{
    auto dialog = Open(AddFrame(2));
    dialog->show();
    TypeCount(*dialog, "0");
    EXPECT_EQ(dialog->GetRowCount(), 1);
    EXPECT_EQ(dialog->GetColumnCountEdit()->text(), QStringLiteral("1"));
    TypeCount(*dialog, "4");
    EXPECT_EQ(dialog->GetRowCount(), 4);
    dialog->GetColumnCountEdit()->setText(QStringLiteral("x"));
    EXPECT_FALSE(dialog->OnColumnCountChanged());
    EXPECT_EQ(dialog->GetRowCount(), 4);
    EXPECT_EQ(dialog->GetColumnCountEdit()->selectedText(), QStringLiteral("x"));
    // OK refuses while the count is no number, and says so.
    ScriptedMessageBoxes messages;
    messages.Answer(IDOK);
    dialog->accept();
    EXPECT_FALSE(dialog->IsEnded());
    EXPECT_EQ(messages.GetShownIds(), (std::vector<UINT>{6758}));
}

// Narrowing the only column of a one-column frame makes a second column of
// the rest less the gap; with more columns the rest goes to the last.
TEST_F(PropertyMarginsTest, NarrowingAColumnHandsTheRestOn)
{
    auto single = Open(AddFrame(1));
    single->OnCellEdited(0, PropertyMargins::Width, 200 * kPoint, 3);
    EXPECT_EQ(Widths(*single), (std::vector<int>{200 * kPoint, 60 * kPoint}));
    EXPECT_EQ(single->GetCell(1, PropertyMargins::Top), 0);
    EXPECT_EQ(single->GetColumnCountEdit()->text(), QStringLiteral("2"));

    auto three = Open(AddFrame(3));
    three->OnCellEdited(0, PropertyMargins::Width, 50 * kPoint, 2);
    EXPECT_EQ(Widths(*three), (std::vector<int>{50 * kPoint, 80 * kPoint, 110 * kPoint}));
    // Too wide: cut to what is free, the others get nothing.
    three->OnCellEdited(1, PropertyMargins::Width, 500 * kPoint, 3);
    EXPECT_EQ(Widths(*three), (std::vector<int>{50 * kPoint, 190 * kPoint, 0}));
    // A negative value is 0; an edit without text refits nothing.
    three->OnCellEdited(0, PropertyMargins::Top, -5, 2);
    EXPECT_EQ(three->GetCell(0, PropertyMargins::Top), 0);
    three->OnCellEdited(2, PropertyMargins::Width, 7, 0);
    EXPECT_EQ(Widths(*three), (std::vector<int>{50 * kPoint, 190 * kPoint, 7}));
}

TEST_F(PropertyMarginsTest, MarginsAndTheGapGiveAndTakeWidth)
{
    auto dialog = Open(AddFrame(3));
    dialog->GetLeftMarginEdit()->SetValue(4 * kPoint);
    dialog->OnLeftMarginChanged();
    dialog->GetRightMarginEdit()->SetValue(16 * kPoint);
    dialog->OnRightMarginChanged();
    EXPECT_EQ(Widths(*dialog), (std::vector<int>{86 * kPoint, 80 * kPoint, 74 * kPoint}));
    // (20 - 50) * 2 / 3 = -20 points each.
    dialog->GetGapEdit()->SetValue(50 * kPoint);
    dialog->OnGapChanged();
    EXPECT_EQ(Widths(*dialog), (std::vector<int>{66 * kPoint, 60 * kPoint, 54 * kPoint}));
}

TEST_F(PropertyMarginsTest, HeadingsMakeTheRowsEqual)
{
    auto dialog = Open(AddFrame(3));
    dialog->SetColumn(0, 10, 3, 4);
    dialog->SetColumn(1, 20, 30, 40);
    dialog->SetColumn(2, 30, 300, 400);
    dialog->OnHeaderClicked(PropertyMargins::Top);
    dialog->OnHeaderClicked(PropertyMargins::Bottom);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(dialog->GetCell(row, PropertyMargins::Top), 3) << row;
        EXPECT_EQ(dialog->GetCell(row, PropertyMargins::Bottom), 4) << row;
    }
    dialog->OnHeaderClicked(PropertyMargins::Width);
    EXPECT_EQ(Widths(*dialog), (std::vector<int>{80 * kPoint, 80 * kPoint, 80 * kPoint}));
}

// The right-click menu: for two or more rows the five equalising commands,
// for one row of several "Delete Column", for one row of one none.
TEST_F(PropertyMarginsTest, TheMenuActsOnTheSelectedRows)
{
    auto single = Open(AddFrame(1));
    single->SelectRows({0});
    EXPECT_TRUE(single->GetMenuCommands().empty());

    auto dialog = Open(AddFrame(3));
    dialog->SetColumn(0, 10, 3, 40);
    dialog->SetColumn(1, 21, 30, 4);
    dialog->SetColumn(2, 99, 300, 400);
    dialog->SelectRows({0, 1});
    EXPECT_EQ(dialog->GetMenuCommands().size(), 5u);
    struct Case
    {
        UINT id;
        PropertyMargins::Cell cell;
        int expected;
    };
    const Case cases[] = {
        {PropertyMargins::ID_SET_WIDTHS_EQUAL, PropertyMargins::Width, 15},
        {PropertyMargins::ID_SET_TOPS_HIGHEST, PropertyMargins::Top, 30},
        {PropertyMargins::ID_SET_BOTTOMS_LOWEST, PropertyMargins::Bottom, 4},
    };
    for (const Case& c : cases) {
        dialog->OnMenuCommand(c.id);
        EXPECT_EQ(dialog->GetCell(0, c.cell), c.expected) << c.id;
        EXPECT_EQ(dialog->GetCell(1, c.cell), c.expected) << c.id;
    }
    // The third row was not selected.
    EXPECT_EQ(dialog->GetCell(2, PropertyMargins::Width), 99);
    dialog->OnMenuCommand(PropertyMargins::ID_SET_TOPS_LOWEST);
    dialog->OnMenuCommand(PropertyMargins::ID_SET_BOTTOMS_HIGHEST);
    EXPECT_EQ(dialog->GetCell(1, PropertyMargins::Top), 30);
    EXPECT_EQ(dialog->GetCell(1, PropertyMargins::Bottom), 4);

    dialog->SelectRows({1});
    EXPECT_EQ(dialog->GetMenuCommands(), (std::vector<UINT>{PropertyMargins::ID_DELETE_COLUMN}));
    dialog->OnMenuCommand(PropertyMargins::ID_DELETE_COLUMN);
    EXPECT_EQ(Widths(*dialog), (std::vector<int>{15, 99 + 15}));
    EXPECT_EQ(dialog->GetList()->item(1, PropertyMargins::Number)->text(), QStringLiteral("2"));
    // With two columns the one left also takes the gap.
    dialog->SelectRows({0});
    dialog->OnMenuCommand(PropertyMargins::ID_DELETE_COLUMN);
    EXPECT_EQ(Widths(*dialog), (std::vector<int>{15 + 114 + 20 * kPoint}));
    EXPECT_EQ(dialog->GetColumnCountEdit()->text(), QStringLiteral("1"));
}

TEST_F(PropertyMarginsTest, CancelChangesNothing)
{
    Frame* frame = AddFrame(1);
    const std::string before = DocumentDump::DumpDocument(Doc());
    auto dialog = Open(frame);
    TypeCount(*dialog, "4");
    dialog->reject();
    EXPECT_EQ(dialog->GetEndResult(), IDCANCEL);
    EXPECT_FALSE(Stack().CanUndo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
}
