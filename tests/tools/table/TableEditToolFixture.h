/*
 * Sets up a document with one 4 by 4 table, selected and under the table edit tool, for the tests
 * that include it. SetUp fixes the font metrics, builds and fills the table, and then activates
 * the tool; TearDown undoes this in reverse. Tests point at the table through At and InCell, act
 * through Key, Hover or the harness, and read the result from the tool, the table or a dump of the
 * document.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCursor>
#include <QLocale>

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/table/CCell.h"
#include "platform/table/CSelection.h"
#include "platform/ui/services/KeyState.h"
#include "support/document/DocumentDump.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "tools/table/ColControl.h"
#include "tools/table/RowControl.h"
#include "tools/table/TableEditTool.h"
#include "tools/ToolDropForwarder.h"
#include "platform/ui/services/DragDropService.h"
#include "commands/tables/ITableAutoFormatDlg.h"
#include "commands/tables/ITableCellPropertiesDlg.h"
#include "commands/tables/ITableInsertDlg.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/table/BorderApply.h"
#include "platform/table/CCellBorder.h"
#include "platform/table/CellFormat.h"
#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"
#include "model/text/TextStoryFactory.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CObject.h"
#include "commands/tables/INumberFormatDlg.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/story/selection/CSelection.h"
#include "platform/table/CTableFormat.h"
#include "platform/table/CTableFormatter.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControlEdit.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/forms/WebFormEditObject.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include "platform/ui/services/DialogService.h"
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>

namespace {

// In paper units. The table covers x from 120000 to 360000 and y from 120000 to 240000.
constexpr int kLeft = 120000;
constexpr int kTop = 120000;
constexpr int kColumn = 60000;
constexpr int kRow = 30000;

// A 4 by 4 table on the first page, each cell holding its tag, B2:C2
// merged, edited by the table edit tool.
class TableEditToolTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        // Set before any text is laid out, so that line breaks and row heights do not depend on
        // the fonts installed.
        GetTextStoryFactory()->SetFontProvider(&m_fonts);
        m_harness = std::make_unique<ViewHarness>();
        SetScriptedModifiers(Qt::NoModifier);
        // Inserted into the document's tree next to the object labelled A and not deleted by the
        // fixture; m_table is a borrowed pointer from then on.
        m_table = new TableObject;
        m_table->SetLabel(u"TBL");
        m_table->SetSize(CSize(4 * kColumn, 4 * kRow));
        m_table->InitTable(&Document(), 4, 4, false);
        // Puts the table's own origin at (kLeft, kTop), which At relies on.
        m_table->SetTransform(V2DLtGeneral(V2DLtTranslate(kLeft, kTop)));
        Harness().Site().Find(u"A")->InsertAfter(m_table);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                Table().GetCell(x, y)->SetText(Table::CTable::GetTag(x, y));
        // The range leaves out its end column and row: (1, 1, 3, 2) is columns 1 and 2 of row 1.
        // Merging comes after the fill, while each of the 16 places is still a cell of its own.
        Table().SetRangeBreaks(Table::CRange(1, 1, 3, 2), true);
        m_table->Recompose();
        View().RedrawAll(true);
        Selection only(&Document());
        only.AddObject(m_table);
        // The table is selected as an object before the tool starts, so the tool has a table to
        // edit but no cell chosen yet.
        View().SelectObjects(only, true, false);
        Harness().UseTool(RUNTIME_CLASS(TableEditTool));
        Harness().Settle();
    }
    void TearDown() override
    {
        SetScriptedModifiers(std::nullopt);
        m_harness.reset();
        // The factory was given the address of m_fonts, so it must let go before the fixture is
        // destroyed, and after the harness whose text uses it.
        GetTextStoryFactory()->SetFontProvider(nullptr);
    }

    ViewHarness& Harness() { return *m_harness; }
    DornelView& View() { return Harness().View(); }
    DornelDoc& Document() { return Harness().Document(); }
    CTableProxy& Table() { return *m_table->GetTable(); }
    // Null when another tool is current. Range, Current and Pixel use the result unchecked, so
    // they need the table edit tool to be active.
    TableEditTool* Tool() { return dynamic_cast<TableEditTool*>(Harness().CurrentTool()); }
    Table::CRange Range() { return Tool()->GetCellSelection(); }
    CPoint Current() { return Tool()->GetCurrentPosition(); }
    int Pixel() { return Tool()->PixelSize(); }

    // A paper point at table coordinates.
    CPoint At(int x, int y) { return CPoint(kLeft + x, kTop + y); }
    // The middle of a cell.
    CPoint InCell(int column, int row) { return At(column * kColumn + kColumn / 2, row * kRow + kRow / 2); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The modifiers are given twice, as the scripted keyboard state and with the key event, so
        // that code reading either one sees the same. They are back to none before the view
        // settles.
        SetScriptedModifiers(modifiers);
        Harness().Key(key, modifiers);
        SetScriptedModifiers(Qt::NoModifier);
        Harness().Settle();
    }
    void Hover(const CPoint& paper)
    {
        Harness().MoveTo(paper);
        Harness().Settle();
    }
    std::string Dump() { return DocumentDump::DumpDocument(Document()); }

protected:
    // Declared before m_harness, so it is destroyed after it.
    Story::FixedMetricsFontProvider m_fonts;
    std::unique_ptr<ViewHarness> m_harness;
    TableObject* m_table = nullptr;
};


} // namespace
