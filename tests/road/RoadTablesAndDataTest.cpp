#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRect>
#include <QRegularExpression>
#include <QUrl>

#include "RoadDriver.h"
#include "app/cmdtargets/WizardModeCmdTarget.h"
#include "web/navbars/ui/NavBarCustomDlg.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/inet/CSiteListFile.h"
#include "platform/inet/FTPAccountManager.h"
#include "platform/inet/UploadServers.h"
#include "platform/pdfimport/PdfDocument.h"
#include "colour/PaletteFiles.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "settings/FillTable.h"
#include "RoadFixture.h"
#include "RoadSteps.h"
#include "support/DatabaseFixtures.h"
#include "support/TempDir.h"
#include "support/web/HtmlValidation.h"
#include "../platform/common/SwfFixture.h"
#include "../web/objects/PVRolloverFixture.h"

using road::Bytes;
using road::ChangedPixels;
using road::ChoosePictureFile;
using road::ColourBox;
using road::DarkBox;
using road::DarkPixels;
using road::ExitDiscardingChanges;
using road::FormFlyoutRow;
using road::Keep;
using road::kRulers;
using road::PageArea;
using road::PlacePictureFromFile;
using road::PublishUpToTheSummary;
using road::SelectThePagePhoto;
using road::SettledView;
using road::WriteRoadSiteIn;

namespace {

// Where the road's table stands on the third page: above the curve, clear
// of the rulers.
QRect TheThirdPagesTableArea()
{
    return QRect(QPoint(kRulers + 24, kRulers + 40), QSize(160, 60));
}

// The table button of the Standard Objects bar: a click on the page asks
// for the table, and OK places it there.
void PlaceTheThirdPagesTable(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage beforeTable = SettledView(program);
    const QRect tableButton = program.ButtonRect(34569);
    ASSERT_FALSE(tableButton.isEmpty()) << "the Standard Objects bar shows the table button";
    ASSERT_TRUE(program.Click(QPoint(tableButton.left() + 6, tableButton.center().y())));
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "HtmlTableTool") << "the button chooses the table tool";
    const QRect tableArea = TheThirdPagesTableArea();
    ASSERT_TRUE(program.ClickInView(tableArea.topLeft()));
    const QString create = program.WaitForWindow(QStringLiteral("^Create Table$"));
    ASSERT_FALSE(create.isEmpty()) << "a click asks for the table\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(create, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Create Table$")));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-table"));
    EXPECT_FALSE(placed.copy(tableArea) == beforeTable.copy(tableArea)) << "the table shows where it was placed";
}

// The road's table just placed: a click into it edits its cells, AutoFormat
// from the table's context bar, another format of the list, OK; the cells
// take the format, and Ctrl+Z takes it away again.
void AutoFormatTheTable(RoadProgram& program, const QString& window, const QRect& tableArea)
{
    // The new table is already in its own tool: Escape would select it as
    // a whole, and a click would then pass to the object below.
    SettledView(program);
    ASSERT_TRUE(program.ClickInView(tableArea.center()));
    const QImage plain = SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "TableEditTool") << "a click into the table edits its cells";
    const QRect autoFormat = program.ButtonRect(35067);
    ASSERT_FALSE(autoFormat.isEmpty()) << "the table's context bar offers AutoFormat";
    ASSERT_TRUE(program.Click(autoFormat.center()));
    const QString dialog = program.WaitForWindow(QStringLiteral("^AutoFormat$"));
    ASSERT_FALSE(dialog.isEmpty()) << "AutoFormat asks for the format\n" << program.VisibleWindows().toStdString();
    // A format further down the list than the table's own, then OK.
    SettledView(program);
    const QRect list = program.ControlRect(26141, QStringLiteral("TableAutoFormatDlg"));
    ASSERT_FALSE(list.isEmpty()) << "the dialog lists the table formats";
    ASSERT_TRUE(program.Click(QPoint(list.left() + 30, list.top() + 28)));
    SettledView(program);
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^AutoFormat$"))) << "OK takes the format";
    const QImage formatted = SettledView(program);
    Keep(formatted, QStringLiteral("9-table-autoformat"));
    EXPECT_GT(ChangedPixels(formatted.copy(tableArea), plain.copy(tableArea)), 200) << "the header row is filled";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-table-autoformat-undone"));
    EXPECT_GT(ChangedPixels(undone.copy(tableArea), formatted.copy(tableArea)), 200)
        << "Ctrl+Z takes the format away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
    SettledView(program);
}

// The road's table: a number typed into its first cell, the formula bar
// shown by the table's context bar, a currency pattern through its Custom
// format dialog; the cell shows the number so, and Ctrl+Z takes the
// format, the field and the typing away again. The bar is hidden after.
void NumberFormatTheCell(RoadProgram& program, const QString& window, const QRect& tableArea)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
    // The fourth row's first cell: the formula bar floats over the top
    // rows of the page once shown.
    constexpr int kRowHeight = 29;
    const QPoint firstCell(tableArea.left() + 12, tableArea.top() + 8 + 3 * kRowHeight);
    ASSERT_TRUE(program.ClickInView(firstCell));
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "TableEditTool") << "a click into the table edits its cells";
    ASSERT_TRUE(program.Type(window, QStringLiteral("1234.5")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("9-table-number"));
    const QRect spreadsheet = program.ButtonRect(35088);
    ASSERT_FALSE(spreadsheet.isEmpty()) << "the table's context bar offers the formula bar";
    ASSERT_TRUE(program.Click(spreadsheet.center()));
    SettledView(program);
    const QRect custom = program.ButtonRect(35079);
    ASSERT_FALSE(custom.isEmpty()) << "the formula bar shows with its Custom format button";
    ASSERT_TRUE(program.Click(custom.center()));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Custom Number Format$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Custom format asks for the pattern\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(dialog, QStringLiteral("$#,##0.00")));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Custom Number Format$"))) << "OK takes the pattern";
    const QImage formatted = SettledView(program);
    Keep(formatted, QStringLiteral("9-table-currency"));
    const QRect cellArea(QPoint(tableArea.left(), tableArea.top() + 3 * kRowHeight), QSize(tableArea.width() / 2, 24));
    EXPECT_GT(ChangedPixels(formatted.copy(cellArea), typed.copy(cellArea)), 20)
        << "the cell shows the number as currency";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-table-currency-undone"));
    EXPECT_GT(ChangedPixels(undone.copy(cellArea), formatted.copy(cellArea)), 20) << "Ctrl+Z takes the format away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z"), QStringLiteral("ctrl+z")}));
    SettledView(program);
    const QRect hide = program.ButtonRect(35088);
    if (!hide.isEmpty())
        ASSERT_TRUE(program.Click(hide.center()));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
    SettledView(program);
}

// A check box from the form flyout, placed with a click and edited in its
// own dialog through the flyout's Edit Form Object: "&Checked" and OK are
// one step, drawn at once; Ctrl+Z twice takes the edit and then the box away.
void EditAFormCheckBox(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect formFlyout = program.ButtonRect(35355);
    ASSERT_FALSE(formFlyout.isEmpty()) << "the Standard Objects bar shows the form flyout";
    ASSERT_TRUE(program.Click(QPoint(formFlyout.right() - 3, formFlyout.center().y())));
    SettledView(program);
    const QRect checkBox = program.ButtonRect(35359);
    ASSERT_FALSE(checkBox.isEmpty()) << "the flyout lists the check box";
    ASSERT_TRUE(program.Click(checkBox.center()));
    SettledView(program);
    const QPoint corner(kRulers + 300, kRulers + 150);
    ASSERT_TRUE(program.ClickInView(corner));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-form-checkbox"));
    const QRect area(corner - QPoint(12, 12), QSize(60, 50));
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), 30) << "the check box shows where it was placed";

    ASSERT_TRUE(program.Click(QPoint(formFlyout.right() - 3, formFlyout.center().y())));
    SettledView(program);
    const QRect editObject = program.ButtonRect(35369);
    ASSERT_FALSE(editObject.isEmpty()) << "the flyout lists Edit Form Object";
    ASSERT_TRUE(program.Click(editObject.center()));
    const QString dialog = program.WaitForWindow(QStringLiteral("^Form Checkbox$"));
    ASSERT_FALSE(dialog.isEmpty()) << "Edit Form Object opens the check box's dialog\n"
                                   << program.VisibleWindows().toStdString();
    // Its "&Checked" box by its mnemonic, then Return for OK.
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("alt+c")}));
    ASSERT_TRUE(program.Keys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Form Checkbox$"))) << "OK closes the dialog";
    const QImage checked = SettledView(program);
    Keep(checked, QStringLiteral("9-form-checkbox-checked"));
    EXPECT_GT(ChangedPixels(checked.copy(area), placed.copy(area)), 3) << "the box is drawn checked";

    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage unchecked = SettledView(program);
    EXPECT_LT(ChangedPixels(unchecked.copy(area), placed.copy(area)), 3) << "Ctrl+Z takes the check away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage gone = SettledView(program);
    Keep(gone, QStringLiteral("9-form-checkbox-undone"));
    EXPECT_LT(ChangedPixels(gone.copy(area), before.copy(area)), 20) << "the second Ctrl+Z takes the box away";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// A site whose page holds a picture calendar: End selects it (the last
// object of the page), Return opens the calendar wizard, December chosen
// on the date step and Finish through the steps shows December on the
// page, and Ctrl+Z gives January back.
void PictureCalendarWizardStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("End")}));
    const QImage before = SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "CalendarObjectTool") << "the selected calendar's own tool";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Return")}));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Calendar Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << "Return opens the calendar wizard\n" << program.VisibleWindows().toStdString();
    constexpr unsigned kNext = 12324, kFinish = 12325, kDecember = 24613;
    for (int step = 1; step < 6; ++step) {
        program.Settle(500);
        program.GrabView();
        if (step == 2) {
            ASSERT_TRUE(program.ClickControl(kDecember)) << "the date step lists the months";
        }
        ASSERT_TRUE(program.ClickControl(kNext)) << "Next shows on step " << step;
    }
    program.Settle(500);
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(kFinish)) << "Finish shows on the last step";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Calendar Wizard$"))) << "Finish closes the wizard";
    const QImage edited = SettledView(program);
    Keep(edited, QStringLiteral("9-picture-calendar"));
    EXPECT_GT(ChangedPixels(PageArea(edited), PageArea(before)), 200) << "the calendar shows December";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("9-picture-calendar-undone"));
    EXPECT_LT(ChangedPixels(PageArea(undone), PageArea(before)), 20) << "Ctrl+Z gives January back";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// Set User Details (its button) on a site with a table calendar: the sheet's
// calendar page, "Next year" and Update move the calendar to next year
// (its title changes), and Ctrl+Z gives it its year back.
void UserDetailsCalendarYearStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    const QRect item = program.ButtonRect(35265);
    ASSERT_FALSE(item.isEmpty()) << "Set User Details is offered for a site with calendars";
    ASSERT_TRUE(program.Click(item.center()));
    const QString sheet = program.WaitForWindow(QStringLiteral("^User Details$"));
    ASSERT_FALSE(sheet.isEmpty()) << "the user-details sheet opens\n" << program.VisibleWindows().toStdString();
    program.Settle(500);
    program.GrabView();
    const QRect next = program.ControlRect(25815);
    ASSERT_FALSE(next.isEmpty()) << "the calendar page offers next year";
    ASSERT_TRUE(program.Click(QPoint(next.left() + 7, next.center().y())));
    program.Settle(300);
    program.GrabView();
    ASSERT_TRUE(program.ClickControl(1)) << "Update";
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^User Details$"))) << "Update closes the sheet";
    const QImage moved = SettledView(program);
    Keep(moved, QStringLiteral("9-user-details-calendar"));
    EXPECT_GT(ChangedPixels(PageArea(moved), PageArea(before)), 20) << "the calendar shows next year";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(ChangedPixels(PageArea(undone), PageArea(before)), 20) << "Ctrl+Z gives the year back";
}

// Ctrl+Z after a step on the road's table changes the area again; then the
// table is left.
void UndoTheTableStep(RoadProgram& program, const QString& window, const QImage& done, const QRect& area,
                      const QString& keepName, const char* what)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, keepName);
    EXPECT_GT(ChangedPixels(undone.copy(area), done.copy(area)), 20) << what;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
    SettledView(program);
}

// A table placed on the third page gets three words down its first column;
// Sort on the table's context bar asks in "Sort", whose Order page offers
// the first column and whose Options page the orders; OK puts the words
// in order, and Ctrl+Z gives back the typed order.
void SortTheTableStep(RoadProgram& program, const QString& window)
{
    PlaceTheThirdPagesTable(program, window);
    if (::testing::Test::HasFatalFailure())
        return;
    const QRect tableArea = TheThirdPagesTableArea();
    // The new table is already in its own tool.
    SettledView(program);
    ASSERT_TRUE(program.ClickInView(QPoint(tableArea.left() + 12, tableArea.top() + 8)));
    SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "TableEditTool") << "a click into the table edits its cells";
    ASSERT_TRUE(program.Type(window, QStringLiteral("pear")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Down")}));
    ASSERT_TRUE(program.Type(window, QStringLiteral("apple")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Down")}));
    ASSERT_TRUE(program.Type(window, QStringLiteral("fig")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("sort-typed"));

    const QRect sort = program.ButtonRect(35104);
    ASSERT_FALSE(sort.isEmpty()) << "the table's context bar offers Sort";
    ASSERT_TRUE(program.Click(sort.center()));
    const QString sheet = program.WaitForWindow(QStringLiteral("^Sort$"));
    ASSERT_FALSE(sheet.isEmpty()) << "Sort asks for its keys\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(26725, QStringLiteral("VUIPropSheet")).isEmpty())
        << "the Order page offers the keys";
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Sort$"))) << "OK sorts";
    const QImage sorted = SettledView(program);
    Keep(sorted, QStringLiteral("sort-sorted"));
    const QRect firstColumn(tableArea.topLeft(), QSize(tableArea.width() / 3, tableArea.height()));
    EXPECT_GT(ChangedPixels(sorted.copy(firstColumn), typed.copy(firstColumn)), 40)
        << "the words change places";
    UndoTheTableStep(program, window, sorted, firstColumn, QStringLiteral("sort-undone"),
                     "Ctrl+Z gives back the typed order");
}

// The sorted table's first cell: Cell Properties on the context bar opens
// on its Border page. The table came with its format's grid, so the page's
// "None" preset and OK take the cell's edges away; Ctrl+Z draws them again.
void BorderTheCellStep(RoadProgram& program, const QString& window)
{
    const QRect tableArea = TheThirdPagesTableArea();
    // Compared with the table left, so that no cell selection hides the edges.
    const QImage plain = SettledView(program);
    ASSERT_TRUE(program.ClickInView(QPoint(tableArea.left() + 70, tableArea.top() + 8)));
    SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "TableEditTool");
    const QRect properties = program.ButtonRect(35069);
    ASSERT_FALSE(properties.isEmpty()) << "the table's context bar offers Cell Properties";
    ASSERT_TRUE(program.Click(properties.center()));
    const QString sheet = program.WaitForWindow(QStringLiteral("^Cell Properties$"));
    ASSERT_FALSE(sheet.isEmpty()) << "Cell Properties opens\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(24351, QStringLiteral("TableCellPropertiesSheet"))) << "the Border page shows its presets";
    SettledView(program);
    ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Cell Properties$"))) << "OK takes the borders";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
    const QImage bordered = SettledView(program);
    Keep(bordered, QStringLiteral("border-none"));
    EXPECT_GT(ChangedPixels(bordered.copy(tableArea), plain.copy(tableArea)), 20) << "the cell's edges change";
    EXPECT_LT(DarkPixels(bordered.copy(tableArea)), DarkPixels(plain.copy(tableArea))) << "the cell's edges are gone";
    UndoTheTableStep(program, window, bordered, tableArea, QStringLiteral("border-undone"), "Ctrl+Z draws them again");
}

// The database table tool from the table flyout, with the view as it was
// before in `before`.
void PickDatabaseTableTool(RoadProgram& program, const QString& window, QImage& before)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    before = SettledView(program);
    const QRect tableFlyout = program.ButtonRect(34569);
    ASSERT_FALSE(tableFlyout.isEmpty()) << "the Standard Objects bar shows the table flyout";
    ASSERT_TRUE(program.Click(QPoint(tableFlyout.right() - 3, tableFlyout.center().y())));
    SettledView(program);
    const QRect databaseItem = program.ButtonRect(35139);
    ASSERT_FALSE(databaseItem.isEmpty()) << "the flyout lists the database table";
    ASSERT_TRUE(program.Click(databaseItem.center()));
    SettledView(program);
}

// The table flyout's Insert Database Table: a click on the first page asks
// for the data source (the own database file typed in), its editor shows
// the records, "Select Fields"
// offers its fields and OK places the table with its header and records;
// Ctrl+Z takes it away.
void DatabaseTableStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    const QString database = dir.File(QStringLiteral("members.vdb"));
    WriteAll(database, "\"Name\",\"City\",\"Unused\"\r\n\"Ann\",\"Leeds\",\"\"\r\n\"Bob\",\"York\",\"\"\r\n"
                       "\"Cy\",\"Hull\",\"\"\r\n");
    QImage before;
    PickDatabaseTableTool(program, window, before);
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_EQ(program.CurrentTool().toStdString(), "DatabaseTableObjectCreateTool");
    const QRect area(kRulers + 120, kRulers + 60, 300, 80);
    ASSERT_TRUE(program.ClickInView(area.topLeft()));
    const QString chooser = program.WaitForWindow(QStringLiteral("^Open"));
    ASSERT_FALSE(chooser.isEmpty()) << "a click asks for the data source\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(chooser, database));
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Return")}));
    // An own database shows its records in its editor first; OK takes them.
    const QString editor = program.WaitForWindow(QStringLiteral("^Edit Database - members.vdb"));
    ASSERT_FALSE(editor.isEmpty()) << "the database's records are shown\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(editor, {QStringLiteral("Return")}));
    const QString fields = program.WaitForWindow(QStringLiteral("^Select Fields$"));
    ASSERT_FALSE(fields.isEmpty()) << "the fields are offered\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(26622).isEmpty()) << "Toggle Select shows";
    ASSERT_TRUE(program.Keys(fields, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Select Fields$"))) << "OK takes the fields";
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("database-table"));
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), 40) << "the table shows with its rows";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("database-table-undone"));
    EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 10) << "Ctrl+Z takes the table away";
}

// The database table tool on a SQLite file of two tables: the file type is
// chosen in the chooser, the Select Table dialog offers both tables, and
// the one taken is placed with its rows; Ctrl+Z takes it away.
void DatabaseTableFromSeveralTablesStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    const QString database = dir.File(QStringLiteral("club.db"));
    ASSERT_TRUE(DatabaseFixtures::MakeMembersDatabase(database, 3));
    ASSERT_TRUE(DatabaseFixtures::MakeMembersDatabase(database, 5, QStringLiteral("Orders")));
    QImage before;
    PickDatabaseTableTool(program, window, before);
    if (::testing::Test::HasFatalFailure())
        return;
    const QRect area(kRulers + 120, kRulers + 60, 300, 80);
    ASSERT_TRUE(program.ClickInView(area.topLeft()));
    const QString chooser = program.WaitForWindow(QStringLiteral("^Open"));
    ASSERT_FALSE(chooser.isEmpty()) << "a click asks for the data source\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Type(chooser, database));
    // From the file name to the file types, and the SQLite type below the
    // own databases and the text files.
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Tab"), QStringLiteral("Down"), QStringLiteral("Down")}));
    ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("shift+Tab"), QStringLiteral("Return")}));
    const QString tables = program.WaitForWindow(QStringLiteral("^Select Table$"));
    ASSERT_FALSE(tables.isEmpty()) << "a source of two tables asks which\n" << program.VisibleWindows().toStdString();
    SettledView(program);
    EXPECT_FALSE(program.ControlRect(25466).isEmpty()) << "the list of tables shows";
    ASSERT_TRUE(program.Keys(tables, {QStringLiteral("Down"), QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Select Table$"))) << "OK takes the table";
    const QString list = program.WaitForWindow(QStringLiteral("^Merge List"));
    ASSERT_FALSE(list.isEmpty()) << "the merge list shows the records\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(list, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Merge List"))) << "OK takes every record";
    const QString fields = program.WaitForWindow(QStringLiteral("^Select Fields$"));
    ASSERT_FALSE(fields.isEmpty()) << "the chosen table's fields are offered\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(fields, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Select Fields$")));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("database-table-chosen"));
    EXPECT_GT(ChangedPixels(placed.copy(area), before.copy(area)), 40) << "the chosen table shows with its rows";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("ctrl+z")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 10) << "Ctrl+Z takes the table away";
}

// The lowest row of the strip below `top` where the two views differ.
int LastChangedRow(const QImage& a, const QImage& b, int left, int right, int top)
{
    int last = top;
    for (int y = top; y < std::min(a.height(), b.height()); ++y)
        for (int x = left; x < right; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                last = y;
                break;
            }
    return last;
}

// The database table tool on a SQLite file of four members: the merge list
// shows their records, ticked, with its Filter button, which opens the
// "Filter and Sort" sheet; a record unticked there (Down, space) is not
// placed, so the table is shorter than the one of every record. Ctrl+Z
// takes each away.
void MergeListLeavesARecordOutStep(RoadProgram& program, const QString& window, TempDir& dir)
{
    const QString database = dir.File(QStringLiteral("four.db"));
    ASSERT_TRUE(DatabaseFixtures::MakeMembersDatabase(database, 4));
    const QRect area(kRulers + 120, kRulers + 60, 300, 80);
    int heights[2] = {0, 0};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        QImage before;
        PickDatabaseTableTool(program, window, before);
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(program.ClickInView(area.topLeft()));
        const QString chooser = program.WaitForWindow(QStringLiteral("^Open"));
        ASSERT_FALSE(chooser.isEmpty()) << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.Type(chooser, database));
        // The SQLite type, below the own databases and the text files.
        ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("Tab"), QStringLiteral("Down"), QStringLiteral("Down")}));
        ASSERT_TRUE(program.Keys(chooser, {QStringLiteral("shift+Tab"), QStringLiteral("Return")}));
        const QString list = program.WaitForWindow(QStringLiteral("^Merge List - four\\.db$"));
        ASSERT_FALSE(list.isEmpty()) << "the merge list names the file\n" << program.VisibleWindows().toStdString();
        SettledView(program);
        EXPECT_FALSE(program.ControlRect(25464).isEmpty()) << "the records show";
        EXPECT_FALSE(program.ControlRect(24969).isEmpty()) << "Filter... shows";
        if (pass == 1) {
            ASSERT_TRUE(program.Keys(list, {QStringLiteral("alt+f")}));
            const QString sheet = program.WaitForWindow(QStringLiteral("^Filter and Sort$"));
            ASSERT_FALSE(sheet.isEmpty()) << "Filter... opens the sheet\n" << program.VisibleWindows().toStdString();
            SettledView(program);
            EXPECT_FALSE(program.ControlRect(24458).isEmpty()) << "the first row's field list shows";
            ASSERT_TRUE(program.Keys(sheet, {QStringLiteral("Escape")}));
            ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Filter and Sort$")));
            ASSERT_TRUE(program.Click(program.ControlRect(25464).center()));
            ASSERT_TRUE(program.Keys(list, {QStringLiteral("Home"), QStringLiteral("space")}));
        }
        ASSERT_TRUE(program.Keys(list, {QStringLiteral("Return")}));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Merge List"))) << "OK takes the records ticked";
        const QString fields = program.WaitForWindow(QStringLiteral("^Select Fields$"));
        ASSERT_FALSE(fields.isEmpty()) << program.VisibleWindows().toStdString();
        ASSERT_TRUE(program.Keys(fields, {QStringLiteral("Return")}));
        ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Select Fields$")));
        const QImage placed = SettledView(program);
        Keep(placed, QStringLiteral("merge-list-%1").arg(pass));
        heights[pass] = LastChangedRow(placed, before, area.left(), area.right(), area.top()) - area.top();
        EXPECT_GT(heights[pass], 10) << "the table shows";
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("ctrl+z")}));
        const QImage undone = SettledView(program);
        EXPECT_LT(ChangedPixels(undone.copy(area), before.copy(area)), 10) << "Ctrl+Z takes the table away";
    }
    EXPECT_LT(heights[1], heights[0]) << "the unticked record is not placed";
}

// The picture calendar (the page's last object, End): the menu key opens
// its menu, whose Edit Calendar opens the calendar wizard; Escape leaves
// the calendar as it was.
void PictureCalendarMenuStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("End")}));
    const QImage before = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Menu")}));
    program.Settle(500);
    program.GrabView();
    const QRect edit = program.ButtonRect(34225);
    if (const QString keep = qEnvironmentVariable("TESSARY_ROAD_KEEP"); !keep.isEmpty())
        program.SaveScreen(QDir(keep).filePath(QStringLiteral("9-picture-calendar-menu.png")));
    ASSERT_FALSE(edit.isEmpty()) << "the calendar's menu offers Edit Calendar";
    ASSERT_TRUE(program.Click(edit.center()));
    const QString wizard = program.WaitForWindow(QStringLiteral("^Calendar Wizard$"));
    ASSERT_FALSE(wizard.isEmpty()) << "Edit Calendar opens the calendar wizard\n"
                                   << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(wizard, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Calendar Wizard$"))) << "Escape closes the wizard";
    const QImage after = SettledView(program);
    EXPECT_LT(ChangedPixels(PageArea(after), PageArea(before)), 20) << "the calendar stays as it was";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);
}

// The table button, a click on the page and OK: the new table's own tool
// takes a click into its first cell, typing, Tab to the next cell and more
// typing; Ctrl+Z takes the typing and then the table away.
void NewTableTypingStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    const QRect tableButton = program.ButtonRect(34569);
    ASSERT_FALSE(tableButton.isEmpty()) << "the Standard Objects bar shows the table button";
    ASSERT_TRUE(program.Click(QPoint(tableButton.left() + 6, tableButton.center().y())));
    SettledView(program);
    const QPoint corner(kRulers + 24, kRulers + 24);
    ASSERT_TRUE(program.ClickInView(corner));
    const QString create = program.WaitForWindow(QStringLiteral("^Create Table$"));
    ASSERT_FALSE(create.isEmpty()) << "a click asks for the table\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(create, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Create Table$")));
    const QImage placed = SettledView(program);
    Keep(placed, QStringLiteral("9-new-table"));
    EXPECT_EQ(program.CurrentTool().toStdString(), "TableEditTool") << "the new table is handed to its own tool";
    ASSERT_TRUE(program.ClickInView(corner + QPoint(12, 10)));
    ASSERT_TRUE(program.Type(window, QStringLiteral("Kiwi")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Tab")}));
    ASSERT_TRUE(program.Type(window, QStringLiteral("Plum")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("9-new-table-typed"));
    EXPECT_EQ(program.CurrentTool().toStdString(), "TableEditTool");
    // Two words, one in each of the first two cells: a gap of white
    // between them wider than a letter's.
    const QRect row(corner + QPoint(0, 2), QSize(360, 20));
    std::vector<bool> dark(size_t(row.width()), false);
    for (int x = 0; x < row.width(); ++x)
        for (int y = 0; y < row.height(); ++y)
            if (qGray(typed.pixel(row.left() + x, row.top() + y)) < 80 &&
                qGray(placed.pixel(row.left() + x, row.top() + y)) >= 80)
                dark[size_t(x)] = true;
    int first = -1, last = -1, widestGap = 0, gap = 0;
    for (int x = 0; x < row.width(); ++x) {
        if (dark[size_t(x)]) {
            if (first >= 0)
                widestGap = std::max(widestGap, gap);
            first = first < 0 ? x : first;
            last = x;
            gap = 0;
        } else if (first >= 0) {
            ++gap;
        }
    }
    ASSERT_GE(first, 0) << "the typing shows in the table";
    EXPECT_GT(widestGap, 30) << "Tab moved to the next cell: the words stand apart (" << first << " to " << last << ")";
    for (int undo = 0; undo < 4 && ChangedPixels(PageArea(SettledView(program)), PageArea(before)) > 20; ++undo)
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(ChangedPixels(PageArea(undone), PageArea(before)), 20) << "Ctrl+Z takes the typing and the table away";
}

// Page 1's table: a click into its second row's first cell, Escape to
// select the whole table, then a click into the empty third row's middle
// cell and typing: the word shows in that cell; Ctrl+Z takes it away.
void TypingAfterEscapeStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    // The head row is in the site scheme's yellow; the photo lies right of
    // the table, so only the left part of the view is searched.
    const QRect head = ColourBox(before.copy(0, 0, before.width() / 2, before.height()), qRgb(0xFF, 0xE0, 0x40));
    ASSERT_GT(head.width(), 60) << "page 1 shows its table's head row";
    const int column = head.width() / 3;
    const int row = head.height();
    const QPoint secondRow(head.left() + column / 2, head.bottom() + row / 2 + 2);
    const QRect emptyCell(head.left() + column + 4, head.bottom() + row + 6, column - 8, row - 6);
    ASSERT_TRUE(program.ClickInView(secondRow));
    SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "TableEditTool") << "a click into the table edits its cells";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    const QImage whole = SettledView(program);
    Keep(whole, QStringLiteral("s36-table-whole"));
    ASSERT_TRUE(program.ClickInView(emptyCell.center()));
    ASSERT_TRUE(program.Type(window, QStringLiteral("Plum")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("s36-table-empty-cell-typed"));
    EXPECT_GT(DarkPixels(typed.copy(emptyCell)), DarkPixels(before.copy(emptyCell)) + 20)
        << "the word shows in the empty cell";
    for (int undo = 0; undo < 4 && DarkPixels(SettledView(program).copy(emptyCell)) > DarkPixels(before.copy(emptyCell));
         ++undo)
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
    const QImage undone = SettledView(program);
    Keep(undone, QStringLiteral("s36-table-undone"));
    EXPECT_EQ(DarkPixels(undone.copy(emptyCell)), DarkPixels(before.copy(emptyCell))) << "Ctrl+Z takes the word away";
}

// Page 1's table: a drag along its second row from the first cell to the
// third marks the three cells as one range, the middle one too.
void DragAcrossCellsStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect head = ColourBox(before.copy(0, 0, before.width() / 2, before.height()), qRgb(0xFF, 0xE0, 0x40));
    ASSERT_GT(head.width(), 60) << "page 1 shows its table's head row";
    const int column = head.width() / 3;
    const int row = head.height();
    const int middleY = head.bottom() + row / 2 + 2;
    const QPoint first(head.left() + column / 2, middleY);
    const QPoint third(head.left() + 2 * column + column / 2, middleY);
    ASSERT_TRUE(program.ClickInView(first));
    const QImage entered = SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "TableEditTool") << "a click into the table edits its cells";
    const QPoint origin = program.ViewRect().topLeft();
    ASSERT_TRUE(program.Drag(origin + first, origin + third));
    const QImage dragged = SettledView(program);
    Keep(dragged, QStringLiteral("s37-table-cells-dragged"));
    const QRect middle(head.left() + column + 6, head.bottom() + 6, column - 12, row - 10);
    EXPECT_GT(ChangedPixels(entered, dragged, middle), middle.width() * middle.height() / 3)
        << "the middle cell is in the range the drag made";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
}

// The artistic text tool, a click on an empty part of the page and a word
// typed: the word shows where the click was, and the bar's Path Text flyout
// sets it round a circle. Ctrl+Z takes both away.
void ArtTextTypedAfterAClickStep(RoadProgram& program, const QString& window)
{
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
    const QImage before = SettledView(program);
    QRect button = program.ButtonRect(34068);
    if (button.isEmpty())
        button = program.ButtonRect(35128);
    ASSERT_FALSE(button.isEmpty()) << "a bar shows the artistic text tool";
    ASSERT_TRUE(program.Click(QPoint(button.left() + 6, button.center().y())));
    SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "ArtTextTool");
    // Below the page's table, where the page is empty.
    const QPoint at(kRulers + 160, before.height() - 200);
    ASSERT_TRUE(program.ClickInView(at));
    ASSERT_TRUE(program.Type(window, QStringLiteral("Hello")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("s38-art-text-typed"));
    const QRect word(at.x() - 10, at.y() - 40, 160, 60);
    EXPECT_GT(ChangedPixels(before, typed, word), 80) << "the typed word shows where the click was";
    // The bar's Path Text flyout lists the path presets: Path - Circle
    // bends the word round a circle.
    const QRect pathText = program.ButtonRect(34275);
    ASSERT_FALSE(pathText.isEmpty()) << "the artistic text's bar shows Path Text";
    ASSERT_TRUE(program.Click(QPoint(pathText.right() - 3, pathText.center().y())));
    SettledView(program);
    const QRect circle = program.ButtonRect(38302);
    ASSERT_FALSE(circle.isEmpty()) << "the Path Text flyout offers Path - Circle";
    ASSERT_TRUE(program.Click(circle.center()));
    const QImage bent = SettledView(program);
    Keep(bent, QStringLiteral("s40-art-text-on-a-circle"));
    EXPECT_GT(ChangedPixels(PageArea(typed), PageArea(bent)), 80) << "the word takes the circle's path";
    for (int undo = 0; undo < 5 && ChangedPixels(PageArea(SettledView(program)), PageArea(before)) > 20; ++undo)
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
    EXPECT_LT(ChangedPixels(PageArea(SettledView(program)), PageArea(before)), 20) << "Ctrl+Z takes the text away";
}

// The table's second row, dragged across and merged by the context bar's
// Merge Cells: the row grows to show the three cells' words in the merged
// cell, and typing goes on there at once. Ctrl+Z twice gives the row back.
void MergeCellsThenTypeStep(RoadProgram& program, const QString& window)
{
    const QImage before = SettledView(program);
    const QRect head = ColourBox(before.copy(0, 0, before.width() / 2, before.height()), qRgb(0xFF, 0xE0, 0x40));
    ASSERT_GT(head.width(), 60) << "page 1 shows its table's head row";
    const int column = head.width() / 3;
    const int row = head.height();
    const int middleY = head.bottom() + row / 2 + 2;
    const QPoint first(head.left() + column / 2, middleY);
    const QPoint third(head.left() + 2 * column + column / 2, middleY);
    ASSERT_TRUE(program.ClickInView(first));
    SettledView(program);
    ASSERT_EQ(program.CurrentTool().toStdString(), "TableEditTool");
    const QPoint origin = program.ViewRect().topLeft();
    ASSERT_TRUE(program.Drag(origin + first, origin + third));
    const QImage dragged = SettledView(program);
    const QRect merge = program.ButtonRect(35095);
    ASSERT_FALSE(merge.isEmpty()) << "the context bar shows Merge Cells";
    ASSERT_TRUE(program.Click(merge.center()));
    const QImage merged = SettledView(program);
    Keep(merged, QStringLiteral("s38-cells-merged"));
    // Below the old second row: the grown row shows the other cells' words.
    const QRect grown(head.left() + 4, head.bottom() + row + 4, column, 2 * row);
    EXPECT_GT(ChangedPixels(dragged, merged, grown), 40) << "the merged cell shows all the words it took in";
    ASSERT_TRUE(program.Type(window, QStringLiteral("Fig")));
    const QImage typed = SettledView(program);
    Keep(typed, QStringLiteral("s38-merged-cell-typed"));
    const QRect table(head.left(), head.bottom(), head.width(), 6 * row);
    EXPECT_GT(ChangedPixels(merged, typed, table), 40) << "the typing shows in the merged cell";
    for (int undo = 0; undo < 4 && ChangedPixels(PageArea(SettledView(program)), PageArea(before)) > 20; ++undo)
        ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape"), QStringLiteral("Escape")}));
    const QImage undone = SettledView(program);
    EXPECT_LT(ChangedPixels(PageArea(undone), PageArea(before)), 40) << "Ctrl+Z gives the row back";
}

}  // namespace

// The road's site on its third page: the Site Manager's pages from the Tools
// menu, a table formatted, form fields, an applet, a page added and the
// Site Structure's sheets.
TEST(Road, TheThirdPageTakesATableFormFieldsAndAPage)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    QString window;
    QImage shown;
    OpenTheRoadSite(program, dir, window, shown, RoadSiteView::ThirdPage);
    if (HasFatalFailure())
        return;

    // Tools > Master Page Properties opens the Site Manager on its page;
    // Escape closes it.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("m")}));
    const QString manager = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(manager.isEmpty()) << "the Site Manager opens";
    ASSERT_TRUE(program.Keys(manager, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";

    // Tools > Resource Manager opens the Site Manager on its Resource
    // page; Escape closes it.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("r")}));
    const QString resources = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(resources.isEmpty()) << "the Site Manager opens on the Resource page";
    ASSERT_TRUE(program.Keys(resources, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";

    // Tools > Site Checker opens the Site Manager on the checker page;
    // Start's Quick Scan runs with the window open and fills the list;
    // Escape closes it. Several items of the menu share its letter: the
    // item is clicked.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+t")}));
    SettledView(program);
    const QRect checkerItem = program.ButtonRect(35267);
    ASSERT_FALSE(checkerItem.isEmpty()) << "the Tools menu lists the Site Checker";
    ASSERT_TRUE(program.Click(checkerItem.center()));
    const QString checker = program.WaitForWindow(QStringLiteral("^Site Manager$"));
    ASSERT_FALSE(checker.isEmpty()) << "the Site Manager opens on the Site Checker page";
    SettledView(program);
    ASSERT_TRUE(program.ClickControl(25979)) << "the page shows Start";
    SettledView(program);
    EXPECT_FALSE(program.WaitForWindow(QStringLiteral("^Site Manager$"), 5000).isEmpty())
        << "the scan ends with the page still open";
    const QRect scanned = program.ControlRect(25969);
    ASSERT_FALSE(scanned.isEmpty()) << "the scan shows its list";
    // The road's site has problems (text over pictures, fonts): a click on
    // the list's first row, then Down from row to row, reaches one that the
    // page's Display or Fix takes, which an empty list never would.
    ASSERT_TRUE(program.Click(QPoint(scanned.left() + 60, scanned.top() + 28)));
    SettledView(program);
    const auto rowChosen = [&program] {
        return !program.ControlRect(26695).isEmpty() || !program.ControlRect(26697).isEmpty();
    };
    for (int row = 0; row < 10 && !rowChosen(); ++row) {
        ASSERT_TRUE(program.Keys(checker, {QStringLiteral("Down")}));
        SettledView(program);
    }
    EXPECT_TRUE(rowChosen()) << "the scan fills the list with the site's problems";
    ASSERT_TRUE(program.Keys(checker, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Manager$"))) << "Escape closes it";

    const QRect tableArea = TheThirdPagesTableArea();
    PlaceTheThirdPagesTable(program, window);
    if (HasFatalFailure())
        return;
    AutoFormatTheTable(program, window, tableArea);
    if (HasFatalFailure())
        return;
    NumberFormatTheCell(program, window, tableArea);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);

    // The form flyout of the Standard Objects bar: its Edit Box item
    // hands the field to the form tool, a click puts the field on the
    // page and gives the pointer back, and Ctrl+Z takes the field away.
    const QImage beforeField = SettledView(program);
    Keep(beforeField, QStringLiteral("9-before-form-field"));
    const QRect formFlyout = program.ButtonRect(35355);
    ASSERT_FALSE(formFlyout.isEmpty()) << "the Standard Objects bar shows the form flyout";
    ASSERT_TRUE(program.Click(QPoint(formFlyout.right() - 3, formFlyout.center().y())));
    SettledView(program);
    const QRect editBox = program.ButtonRect(35361);
    ASSERT_FALSE(editBox.isEmpty()) << "the flyout lists the edit box";
    ASSERT_TRUE(program.Click(editBox.center()));
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "WebFormTool") << "the item chooses the form tool";
    const QPoint fieldCorner(kRulers + 60, kRulers + 150);
    ASSERT_TRUE(program.ClickInView(fieldCorner));
    const QImage withField = SettledView(program);
    Keep(withField, QStringLiteral("9-form-field"));
    // The field with its handles, from its corner on.
    const QRect fieldArea(fieldCorner - QPoint(12, 12), QSize(200, 60));
    EXPECT_GT(ChangedPixels(withField.copy(fieldArea), beforeField.copy(fieldArea)), 200)
        << "the field shows where it was placed";
    EXPECT_NE(program.CurrentTool().toStdString(), "WebFormTool") << "the form tool lets go once it is placed";
    // Ctrl+Z takes the field and its handles away: the page is as it was
    // before, though the panels painted the screen during the Undo.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage noField = SettledView(program);
    Keep(noField, QStringLiteral("9-form-field-undone"));
    EXPECT_GT(ChangedPixels(noField.copy(fieldArea), withField.copy(fieldArea)), 100)
        << "Ctrl+Z takes the field's handles away";
    EXPECT_LT(ChangedPixels(noField.copy(fieldArea), beforeField.copy(fieldArea)), 20)
        << "nothing of the field stays on the screen";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);

    EditAFormCheckBox(program, window);
    if (HasFatalFailure())
        return;

    // Insert > Web Object > Java Applet: the class file chosen through
    // the file dialog, OK, and a click on the page places the applet's
    // placeholder there.
    const QString classFile = dir.File(QStringLiteral("Clock.class"));
    {
        QFile file(classFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xCA\xFE\xBA\xBE");
    }
    const QImage beforeApplet = SettledView(program);
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+i")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("w")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("j")}));
    const QString appletDialog = program.WaitForWindow(QStringLiteral("^Java Applet$"));
    ASSERT_FALSE(appletDialog.isEmpty()) << "the item asks for the applet\n" << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(appletDialog, {QStringLiteral("alt+b")}));
    const QString classDialog = program.WaitForWindow(QStringLiteral("^Open$"));
    ASSERT_FALSE(classDialog.isEmpty()) << "Browse asks for the class file";
    ASSERT_TRUE(program.Type(classDialog, classFile));
    ASSERT_TRUE(program.Keys(classDialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Open$")));
    ASSERT_TRUE(program.Keys(appletDialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Java Applet$"))) << "OK takes the applet";
    SettledView(program);
    EXPECT_EQ(program.CurrentTool().toStdString(), "PlacementTool") << "the applet waits to be placed";
    const QPoint appletCorner(kRulers + 260, kRulers + 40);
    ASSERT_TRUE(program.ClickInView(appletCorner));
    const QImage withApplet = SettledView(program);
    Keep(withApplet, QStringLiteral("9-applet"));
    const QRect appletArea(appletCorner, QSize(40, 40));
    EXPECT_FALSE(withApplet.copy(appletArea) == beforeApplet.copy(appletArea))
        << "the applet shows where it was placed";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);

    // The Site tab's Add Page button adds a blank page after the page
    // shown and shows it; Ctrl+Z takes it away again.
    const QImage beforePage = SettledView(program);
    const QRect addPage = program.ControlRect(31334, QStringLiteral("CSitePropertiesDlg"));
    ASSERT_FALSE(addPage.isEmpty()) << "the Site tab shows its Add Page button";
    // Its left part: the right one opens the menu of page kinds.
    ASSERT_TRUE(program.Click(QPoint(addPage.left() + 8, addPage.center().y())));
    // The new page is placed through its sheet, confirmed as it opens.
    const QString newSheet = program.WaitForWindow(QStringLiteral("^New Page Properties$"));
    ASSERT_FALSE(newSheet.isEmpty()) << "Add Page asks in the new page's sheet";
    ASSERT_TRUE(program.Keys(newSheet, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^New Page Properties$")));
    const QImage newPage = SettledView(program);
    Keep(newPage, QStringLiteral("9-site-tab-new-page"));
    EXPECT_GT(ChangedPixels(newPage, beforePage), 2000) << "the new blank page is shown";
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    const QImage pageUndone = SettledView(program);
    Keep(pageUndone, QStringLiteral("9-site-tab-new-page-undone"));
    EXPECT_GT(ChangedPixels(pageUndone, newPage), 2000) << "Ctrl+Z takes the blank page away";

    // A right click on the Site tab's first page row opens its menu with
    // the page commands the tab runs: Clone Page, Insert Page and Page
    // Properties are there to choose; Escape closes it.
    const QRect siteTree = program.ControlRect(31184, QStringLiteral("CSitePropertiesDlg"));
    ASSERT_FALSE(siteTree.isEmpty()) << "the Site tab shows its tree";
    ASSERT_TRUE(program.Click(QPoint(siteTree.left() + 90, siteTree.top() + 12), 3));
    SettledView(program);
    for (const unsigned command : {35373u, 35379u, 35382u})
        EXPECT_FALSE(program.ButtonRect(command).isEmpty()) << "the page row's menu offers " << command;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("Escape")}));
    SettledView(program);

    // The Site tab's Site Structure, on the page shown: its properties
    // in the page sheet, the name changed and OK; the site structure
    // closes, and Ctrl+Z takes the name back.
    ASSERT_TRUE(program.ClickControl(31336, QStringLiteral("CSitePropertiesDlg")));
    const QString structure = program.WaitForWindow(QStringLiteral("^Site Structure$"));
    ASSERT_FALSE(structure.isEmpty()) << "the Site tab opens the site structure";
    ASSERT_TRUE(program.Keys(structure, {QStringLiteral("alt+p")}));
    const QString pageSheet = program.WaitForWindow(QStringLiteral("^Page Properties$"));
    ASSERT_FALSE(pageSheet.isEmpty()) << "Properties opens the page's sheet";
    ASSERT_TRUE(program.Keys(pageSheet, {QStringLiteral("alt+p"), QStringLiteral("ctrl+a")}));
    ASSERT_TRUE(program.Type(pageSheet, QStringLiteral("Road Title")));
    ASSERT_TRUE(program.Keys(pageSheet, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Page Properties"))) << "OK closes the sheet";
    ASSERT_TRUE(program.Keys(structure, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Structure$")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
    ASSERT_FALSE(program.WaitForWindow(QStringLiteral("road|mysite")).isEmpty()) << program.GetErrors().toStdString();
    // The site's own row of the Site Structure, its properties: the
    // site's sheet on its Options page, the default alignment changed
    // to Left and OK; Ctrl+Z takes it back.
    ASSERT_TRUE(program.ClickControl(31336, QStringLiteral("CSitePropertiesDlg")));
    const QString siteStructure = program.WaitForWindow(QStringLiteral("^Site Structure$"));
    ASSERT_FALSE(siteStructure.isEmpty()) << "the Site tab opens the site structure again";
    // A click into the tree (at the left, under its group's title) gives
    // it the keyboard; Home goes to its first row, the site's own.
    ASSERT_TRUE(program.ClickInWindow(siteStructure, QPoint(60, 70)));
    ASSERT_TRUE(program.Keys(siteStructure, {QStringLiteral("Home"), QStringLiteral("alt+p")}));
    const QString siteSheet = program.WaitForWindow(QStringLiteral("^Site Properties$"));
    ASSERT_FALSE(siteSheet.isEmpty()) << "the site's row opens the site's sheet\n"
                                      << program.VisibleWindows().toStdString();
    ASSERT_TRUE(program.Keys(siteSheet, {QStringLiteral("alt+a"), QStringLiteral("Home")}));
    ASSERT_TRUE(program.Keys(siteSheet, {QStringLiteral("Return")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Properties$"))) << "OK closes the sheet";
    ASSERT_TRUE(program.Keys(siteStructure, {QStringLiteral("Escape")}));
    ASSERT_TRUE(program.WaitForWindowGone(QStringLiteral("^Site Structure$")));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("ctrl+z")}));
    SettledView(program);
    ASSERT_FALSE(program.WaitForWindow(QStringLiteral("road|mysite")).isEmpty()) << program.GetErrors().toStdString();

    ExitDiscardingChanges(program, window);
}

TEST(Road, APictureCalendarIsEditedThroughTheWizard)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/calendar.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithPictureCalendar(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("calendar"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    PictureCalendarWizardStep(program, window);
    if (HasFatalFailure())
        return;
    UserDetailsCalendarYearStep(program, window);
    if (HasFatalFailure())
        return;
    // Exit; should it ask about changes, No leaves the file.
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 5000);
    if (!question.isEmpty())
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
}

TEST(Road, ATableIsSortedAndACellBorderedThroughTheirSheets)
{
    RunOnTheRoadSite(RoadSiteView::ThirdPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                                                   SortTheTableStep(program, window);
                                               },
                                               [](RoadProgram& program, const QString& window, TempDir&) {
                                                   BorderTheCellStep(program, window);
                                               }});
}

TEST(Road, ADatabaseTableIsPlacedFromAnOwnDatabaseFile)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                                                   DatabaseTableStep(program, window, dir);
                                               }});
}

TEST(Road, ADatabaseTableIsPlacedFromTheChosenTableOfASqliteFile)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                                                   DatabaseTableFromSeveralTablesStep(program, window, dir);
                                               }});
}

TEST(Road, TheMergeListLeavesAnUntickedRecordOutOfADatabaseTable)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir& dir) {
                                                   MergeListLeavesARecordOutStep(program, window, dir);
                                               }});
}

TEST(Road, ANewTableTakesTypingAndAPictureCalendarIsEditedFromItsMenu)
{
    RoadDisplay display;
    ASSERT_TRUE(display.IsRunning()) << "scripts/install-deps.sh installs xvfb";
    TempDir dir;
    const QString fixture = dir.File(QStringLiteral("given/calendar.tsy"));
    QDir().mkpath(QFileInfo(fixture).path());
    ASSERT_TRUE(WriteSiteWithPictureCalendar(fixture));
    RoadProgram program(display, dir.File(QStringLiteral("home")));
    ASSERT_TRUE(program.Start({fixture}));
    const QString window = program.WaitForWindow(QStringLiteral("calendar"), RoadProgram::kStartMilliseconds);
    ASSERT_FALSE(window.isEmpty()) << program.GetErrors().toStdString();
    program.GrabView();
    PictureCalendarMenuStep(program, window);
    if (HasFatalFailure())
        return;
    NewTableTypingStep(program, window);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("alt+f")}));
    ASSERT_TRUE(program.Keys(window, {QStringLiteral("x")}));
    const QString question = program.WaitForWindow(QStringLiteral("^Tessary$"), 5000);
    if (!question.isEmpty())
        ASSERT_TRUE(program.Keys(question, {QStringLiteral("alt+n")}));
    ASSERT_TRUE(program.WaitForExit(60000)) << program.VisibleWindows().toStdString();
}

TEST(Road, AClickAfterEscapeTypesIntoAnEmptyTableCell)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         TypingAfterEscapeStep(program, window);
                     }});
}

TEST(Road, ADragAcrossTableCellsSelectsThemAll)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                         DragAcrossCellsStep(program, window);
                     }});
}

TEST(Road, ArtTextTypedAfterAClickShowsAndAMergedCellTakesTyping)
{
    RunOnTheRoadSite(RoadSiteView::FirstPage, {[](RoadProgram& program, const QString& window, TempDir&) {
                                                   ArtTextTypedAfterAClickStep(program, window);
                                               },
                                               [](RoadProgram& program, const QString& window, TempDir&) {
                                                   MergeCellsThenTypeStep(program, window);
                                               }});
}
