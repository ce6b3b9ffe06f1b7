#include "TableEditToolFixture.h"

// ---- Number formats, the formula bar and pointing ----

namespace {

std::string Text(const CString& text)
{
    return text.ToQString().toStdString();
}

// What the scripted custom number-format dialog answers.
struct NumberFormatScript
{
    bool ok = true;
    CString shown;
    int limit = 0;
    CString chosen;
};
NumberFormatScript g_numberFormat;

class ScriptedNumberFormatDlg : public CObject, public INumberFormatDlg
{
    DECLARE_DYNCREATE(ScriptedNumberFormatDlg)
public:
    bool Run(const CString& pattern, int limit) override
    {
        g_numberFormat.shown = pattern;
        g_numberFormat.limit = limit;
        return g_numberFormat.ok;
    }
    CString GetFormat() const override { return g_numberFormat.chosen; }
};
IMPLEMENT_DYNCREATE(ScriptedNumberFormatDlg, CObject)

// Commands of the main window go to the view's current tool.
class ToolRouting : public CCmdTarget
{
public:
    explicit ToolRouting(ViewHarness& harness) : m_harness(harness) {}
    bool OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info) override
    {
        Tool* tool = m_harness.CurrentTool();
        return tool && tool->OnCmdMsg(id, code, extra, info);
    }

private:
    ViewHarness& m_harness;
};

// The formula bar on a main window of the test's own, its edit box as the
// program makes it.
class FormulaBarWindow
{
public:
    explicit FormulaBarWindow(ViewHarness& harness) : m_routing(harness), m_bars(m_frame, m_routing)
    {
        m_bars.SetBarControlFactory([](UINT id, CXTPCommandBar& bar) -> std::unique_ptr<CXTPControl> {
            if (id == TableEditTool::kFormulaEdit) {
                auto edit = std::make_unique<CXTPControlEdit>(id, &bar);
                edit->SetNotifiesFocus(true);
                return edit;
            }
            return nullptr;
        });
        m_bar = m_bars.Add(CString(u"Table"), VUICommandBars::Top, TableEditTool::kFormulaBar);
        const UINT ids[] = {35082, 35083, TableEditTool::kFormulaEdit, 35081};
        m_bars.SetButtons(*m_bar, ids, 4);
        VUICommandBars::SetMain(&m_bars);
        m_frame.resize(400, 100);
        m_frame.show();
        m_bar->show();
        m_frame.activateWindow();
        QApplication::setActiveWindow(&m_frame);
    }
    ~FormulaBarWindow() { VUICommandBars::SetMain(nullptr); }

    QToolBar& Bar() { return *m_bar; }
    VUICommandBars& Bars() { return m_bars; }

private:
    QMainWindow m_frame;
    ToolRouting m_routing;
    VUICommandBars m_bars;
    QToolBar* m_bar = nullptr;
};

// The 4 by 4 table with numbers: column A 1, 2, 3, empty; B1 10; the rest
// empty but the merged B2:C2. Locale en-US.
class TableFormulaTest : public TableEditToolTest
{
public:
    void SetUp() override
    {
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Table::CTableFormatter::UpdateLocale();
        TableEditToolTest::SetUp();
        static CRuntimeClass named = [] {
            CRuntimeClass copy = *RUNTIME_CLASS(ScriptedNumberFormatDlg);
            copy.m_lpszClassName = "NumberFormatRequest";
            return copy;
        }();
        static const bool once = (CRuntimeClass::Register(&named), true);
        (void)once;
        g_numberFormat = NumberFormatScript();
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                Table().GetCell(x, y)->SetText(CString());
        Table().GetCell(0, 0)->SetText(CString(u"1"));
        Table().GetCell(0, 1)->SetText(CString(u"2"));
        Table().GetCell(0, 2)->SetText(CString(u"3"));
        Table().GetCell(1, 0)->SetText(CString(u"10"));
        m_table->Recompose();
        Document().GetCmdStack()->Clear();
        m_window = std::make_unique<FormulaBarWindow>(Harness());
        Harness().Settle();
        // The box took the focus with its window; the page view has it.
        BoxWidget().clearFocus();
        if (!Tool()->IsSpreadsheetEnabled())
            Send(35088);
        Harness().Settle();
    }
    void TearDown() override
    {
        m_window.reset();
        TableEditToolTest::TearDown();
        QLocale::setDefault(m_locale);
        Table::CTableFormatter::UpdateLocale();
    }

    CXTPControlEdit& Box() { return *Tool()->GetFormulaEdit(); }
    QLineEdit& BoxWidget() { return *qobject_cast<QLineEdit*>(Box().GetWidget()); }
    void Send(UINT id) { View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr), Harness().Settle(); }
    void Edit(int column, int row) { Tool()->SelectCell(Table().GetCell(column, row), false, true); }
    int Steps() { return Document().GetCmdStack()->UndoSize(); }
    void RefreshBox()
    {
        CCmdUI ui(TableEditTool::kFormulaEdit);
        ui.DoUpdate(&View(), true);
    }
    // Types into the bar as the user does: focus, text, caret at the end.
    void TypeInBox(const QString& text)
    {
        BoxWidget().setFocus(Qt::MouseFocusReason);
        Harness().Settle();
        BoxWidget().setText(text);
        BoxWidget().setModified(true);
        BoxWidget().setCursorPosition(int(text.size()));
    }
    CString Shown(int column, int row) { return Table().GetCell(column, row)->GetText(); }

protected:
    QLocale m_locale;
    std::unique_ptr<FormulaBarWindow> m_window;
};

} // namespace

// Each format command on a typed number: the number first becomes a field
// (one step), then gets the format (a second step); undo takes the format
// away first, then the field.
TEST_F(TableFormulaTest, FormatCommandsShowTypedNumbers)
{
    struct Row
    {
        const char* name;
        UINT command;
        const char16_t* typed;
        const char16_t* shown;
    };
    const Row rows[] = {
        {"Currency", 35078, u"1234.5", u"$1,234.50"},
        {"Percent", 35086, u"0.25", u"25%"},
        {"Comma", 35077, u"1234567", u"1,234,567"},
        {"Remove formatting", 35085, u"1234.5", u"1234.5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Table::CCell* cell = Table().GetCell(3, 3);
        cell->SetText(CString(row.typed));
        Edit(3, 3);
        const int steps = Steps();
        Send(row.command);
        EXPECT_EQ(Text(cell->GetText()), Text(CString(row.shown)));
        EXPECT_TRUE(cell->ContainsExpression());
        EXPECT_EQ(Steps(), steps + 2);
        ASSERT_TRUE(Document().GetCmdStack()->Undo());
        EXPECT_EQ(cell->GetFormat(), nullptr);
        EXPECT_TRUE(cell->ContainsExpression());
        ASSERT_TRUE(Document().GetCmdStack()->Undo());
        EXPECT_FALSE(cell->ContainsExpression());
        EXPECT_EQ(Text(cell->GetText()), Text(CString(row.typed)));
    }
}

// Decimal places step from the current cell's format (or from what the
// number shows) and go to every cell of the range; some steps are refused.
TEST_F(TableFormulaTest, DecimalPlacesStep)
{
    struct Row
    {
        const char* name;
        const char16_t* current;
        const char16_t* format;  // null: none
        bool autoPlaces;
        UINT command;
        const char16_t* shown;   // null: nothing happens
    };
    const Row rows[] = {
        {"increase from what the number shows", u"2.5", nullptr, false, 35084, u"2.50"},
        {"decrease from what the number shows", u"2.25", nullptr, false, 35080, u"2.3"},
        {"decrease on automatic places", u"2.25", u"#,##", true, 35080, nullptr},
        {"increase on automatic places", u"1234.5", u"#,##", true, 35084, u"1,234.50"},
        {"increase stops at nine", u"1", u"0.000000000", false, 35084, nullptr},
        {"decrease stops at none", u"1", u"0", false, 35080, nullptr},
        {"text without a format", u"abc", nullptr, false, 35084, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Table::CCell* cell = Table().GetCell(2, 3);
        cell->SetText(CString(row.current));
        std::unique_ptr<Table::CTableFormat> format;
        if (row.format)
            format = std::make_unique<Table::CTableFormat>(CString(row.format), row.autoPlaces);
        cell->SetFormat(format.get());
        Table().GetCell(3, 3)->SetText(CString(u"7"));
        // The current cell decides; the other cell of the range follows.
        Tool()->SelectCells(2, 3, Table::CRange(2, 3, 4, 4), false, true, true);
        const std::string before = Dump();
        Send(row.command);
        if (!row.shown) {
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
            continue;
        }
        EXPECT_EQ(Text(cell->GetText()), Text(CString(row.shown)));
        ASSERT_NE(Table().GetCell(3, 3)->GetFormat(), nullptr);
        EXPECT_EQ(Table().GetCell(3, 3)->GetFormat()->GetDecimalPlaces(), cell->GetFormat()->GetDecimalPlaces());
        while (Document().GetCmdStack()->Undo())
            ;
        cell->SetFormat(nullptr);
    }
}

// Custom format: the dialog shows the cell's pattern and the limit 64; an
// empty pattern takes the format away; Cancel changes nothing.
TEST_F(TableFormulaTest, CustomFormatThroughTheDialog)
{
    Table::CCell* cell = Table().GetCell(0, 0);
    Edit(0, 0);
    g_numberFormat.chosen = CString(u"0.000");
    Send(35079);
    EXPECT_EQ(Text(g_numberFormat.shown), Text(CString()));
    EXPECT_EQ(g_numberFormat.limit, 64);
    EXPECT_EQ(Text(cell->GetText()), Text(CString(u"1.000")));
    g_numberFormat.chosen = CString(u"#,##0.0 kg");
    Send(35079);
    EXPECT_EQ(Text(g_numberFormat.shown), Text(CString(u"0.000")));
    EXPECT_EQ(Text(cell->GetText()), Text(CString(u"1.0 kg")));
    const int steps = Steps();
    g_numberFormat.ok = false;
    Send(35079);
    EXPECT_EQ(Steps(), steps);
    g_numberFormat.ok = true;
    g_numberFormat.chosen = CString();
    Send(35079);
    EXPECT_EQ(cell->GetFormat(), nullptr);
    EXPECT_EQ(Text(cell->GetText()), Text(CString(u"1")));
}

// The box shows the current cell's input, a formula as typed, and a
// block's tag while several cells are selected.
TEST_F(TableFormulaTest, TheBoxFollowsTheCurrentCell)
{
    Table().GetCell(3, 0)->SetText(CString(u"=SUM(A1:A3)"));
    Table().RefreshChangedCells();
    struct Row
    {
        const char* name;
        Table::CRange range;
        const char16_t* shown;
        bool enabled;
    };
    const Row rows[] = {
        {"number", {0, 1, 1, 2}, u"2", true},
        {"formula", {3, 0, 4, 1}, u"=SUM(A1:A3)", true},
        {"empty", {2, 3, 3, 4}, u"", true},
        {"block", {0, 0, 2, 3}, u"A1:B3", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Tool()->SelectCells(row.range.GetX1(), row.range.GetY1(), row.range, false, true, true);
        CCmdUI ui(TableEditTool::kFormulaEdit);
        ui.DoUpdate(&View(), true);
        EXPECT_EQ(Box().GetEditText(), QString::fromUtf16(row.shown));
        EXPECT_EQ(ui.IsEnabled(), row.enabled);
    }
    EXPECT_EQ(Text(Shown(3, 0)), Text(CString(u"6")));
}

// Accepting from the bar: a formula becomes the cell's formula in one
// step; a plain number becomes a field, so Currency applies to it; Enter
// moves down.
TEST_F(TableFormulaTest, AcceptingTheBar)
{
    Edit(3, 0);
    TypeInBox(QStringLiteral("=A1+A2*B1"));
    ASSERT_TRUE(Tool()->IsFormulaEditFocused());
    const int steps = Steps();
    QTest::keyClick(&BoxWidget(), Qt::Key_Return);
    Harness().Settle();
    EXPECT_EQ(Text(Shown(3, 0)), Text(CString(u"21")));
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(Current(), CPoint(3, 1));
    TypeInBox(QStringLiteral("1234"));
    Send(35082);
    Table::CCell* cell = Table().GetCell(3, 1);
    EXPECT_TRUE(cell->ContainsExpression());
    Send(35078);
    EXPECT_EQ(Text(cell->GetText()), Text(CString(u"$1,234.00")));
    // Cancel puts the cell's input back.
    TypeInBox(QStringLiteral("99"));
    Send(35083);
    EXPECT_EQ(Box().GetEditText(), QStringLiteral("1234"));
}

// Pointing into the bar: after an operator a click on a cell inserts its
// tag, a drag on replaces it by the block's; after a reference a click
// inserts nothing, and the changed formula is accepted as the bar loses
// the focus.
TEST_F(TableFormulaTest, PointingIntoTheBar)
{
    Edit(3, 3);
    TypeInBox(QStringLiteral("=B1+"));
    Hover(InCell(0, 1));
    EXPECT_EQ(Tool()->GetHitState(), TableEditTool::StatePointReference);
    Harness().Press(InCell(0, 1));
    Harness().Settle();
    EXPECT_EQ(Box().GetEditText(), QStringLiteral("=B1+A2"));
    Harness().MoveTo(InCell(0, 2));
    Harness().MoveTo(InCell(0, 2) + CPoint(1, 1));
    Harness().Release(InCell(0, 2) + CPoint(1, 1));
    Harness().Settle();
    EXPECT_EQ(Box().GetEditText(), QStringLiteral("=B1+A2:A3"));
    EXPECT_TRUE(Tool()->IsFormulaEditFocused());
    int start = 0, end = 0;
    Box().GetSel(start, end);
    EXPECT_EQ(start, 9);
    EXPECT_EQ(end, 9);
    // After a reference: no pointing; the click takes the focus away and
    // the formula goes into the current cell.
    TypeInBox(QStringLiteral("=B1+A2"));
    // The press takes the focus from the box first.
    BoxWidget().clearFocus();
    Harness().Click(InCell(2, 0));
    Harness().Settle();
    EXPECT_EQ(Box().GetEditText().left(6), QStringLiteral("=B1+A2"));
    EXPECT_EQ(Text(Shown(3, 3)), Text(CString(u"12")));
}

// Pointing into the cell: after the "=" of the cell's own text a click
// inserts the tag selected, a drag replaces it; Enter commits the formula
// as one step and adds no paragraph.
TEST_F(TableFormulaTest, PointingIntoTheCell)
{
    Harness().Click(InCell(3, 3));
    Harness().Settle();
    Harness().KeyClicks(QStringLiteral("=SUM("));
    Harness().Settle();
    ASSERT_TRUE(Tool()->CanPointInCell());
    Hover(InCell(0, 0));
    EXPECT_EQ(Tool()->GetHitState(), TableEditTool::StatePointReference);
    Harness().Drag(InCell(0, 0), InCell(0, 2));
    Harness().Settle();
    Story::CSelection* text = Tool()->GetTextSelectionOfView();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(Text(Table().GetCell(3, 3)->GetText()), Text(CString(u"=SUM(A1:A3")));
    EXPECT_FALSE(Table().GetCell(3, 3)->ContainsExpression());
    EXPECT_EQ(Current(), CPoint(3, 3));
    Harness().KeyClicks(QStringLiteral(")"));
    const int steps = Steps();
    Key(Qt::Key_Return);
    Table::CCell* cell = Table().GetCell(3, 3);
    ASSERT_TRUE(cell->ContainsExpression());
    EXPECT_EQ(Text(cell->GetFormula()), Text(CString(u"=SUM(A1:A3)")));
    EXPECT_EQ(Text(cell->GetText()), Text(CString(u"6")));
    EXPECT_EQ(Steps(), steps + 1);
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    EXPECT_FALSE(Table().GetCell(3, 3)->ContainsExpression());
    EXPECT_EQ(Text(Table().GetCell(3, 3)->GetText()), Text(CString(u"=SUM(A1:A3)")));
}

// The flyout's range functions take the numbers above the cell, else to
// its left, and select their tag; without numbers the caret stands in the
// parentheses; PI() takes none.
TEST_F(TableFormulaTest, FunctionItemsFillInTheirRange)
{
    struct Row
    {
        const char* name;
        CPoint cell;
        UINT item;
        const char16_t* text;
        int selStart;
        int selEnd;
    };
    const Row rows[] = {
        {"numbers above", {0, 3}, 38345, u"=SUM(A1:A3)", 5, 10},
        {"numbers to the left", {2, 0}, 38326, u"=AVG(A1:B1)", 5, 10},
        {"none", {3, 3}, 38334, u"=MAX()", 5, 5},
        {"no range taken", {0, 3}, 38321, u"=ABS()", 5, 5},
        {"PI", {0, 3}, 38338, u"=PI()", 5, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Edit(row.cell.x, row.cell.y);
        RefreshBox();
        BoxWidget().clearFocus();
        Send(row.item);
        EXPECT_EQ(Box().GetEditText(), QString::fromUtf16(row.text));
        int start = 0, end = 0;
        Box().GetSel(start, end);
        EXPECT_EQ(start, row.selStart);
        EXPECT_EQ(end, row.selEnd);
        EXPECT_TRUE(Tool()->IsFormulaEditFocused());
        Send(35083);
    }
}

// The spreadsheet switch shows and hides the bar at once and keeps the
// setting.
TEST_F(TableFormulaTest, TheSpreadsheetSwitch)
{
    ASSERT_TRUE(Tool()->IsSpreadsheetEnabled());
    EXPECT_TRUE(m_window->Bar().isVisible());
    Send(35088);
    EXPECT_FALSE(m_window->Bar().isVisible());
    EXPECT_FALSE(Tool()->IsSpreadsheetEnabled());
    // Closing the bar by other means turns the switch off too.
    Send(35088);
    ASSERT_TRUE(m_window->Bar().isVisible());
    m_window->Bar().hide();
    CCmdUI ui(35088);
    ui.DoUpdate(&View(), true);
    EXPECT_FALSE(Tool()->IsSpreadsheetEnabled());
}

// Text typed past its cell's bottom stays inside the cell: the cells below
// show what they showed before.