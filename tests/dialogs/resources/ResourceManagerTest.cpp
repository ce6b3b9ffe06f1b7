// The resource manager's Resources page on a real site: what each column
// shows per kind of resource, the page filter, list-once mode, sorting,
// the header menu and column chooser, the settings and the hints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "ResourceManagerSite.h"
#include "dialogs/WebTreeComboEx.h"
#include "dialogs/resources/CFieldChooser.h"
#include "dialogs/resources/ResourceColumnType.h"
#include "dialogs/resources/ResourceManSheet.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "model/visitors/ResourceVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/ui/grids/CCheckListBox.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

// The page's controls carry their decimal id as object name. The result is null when no button has
// that id.
QPushButton* Button(ResourceManPageMain& page, UINT id)
{
    return page.findChild<QPushButton*>(QString::number(id));
}

// Shows every column, in type order.
void ShowAllColumns(ResourceManPageMain& page)
{
    // With every type shown in order, cell numbers follow the types without gaps. The new columns
    // reach the list through the Refresh.
    std::vector<ResourceColumn> all;
    for (int type = RCT_Name; type <= RCT_Last; ++type)
        all.push_back({type, true, 60});
    page.SetColumns(all);
    page.Refresh(false);
}

// Compares trimmed texts, so leading or trailing blanks in an entry do not matter. Callers must
// check for -1 before they select the entry.
int ComboEntry(WebTreeComboEx& combo, const QString& text)
{
    for (int i = 0; i < combo.count(); ++i)
        if (combo.itemText(i).trimmed() == text)
            return i;
    return -1;
}

} // namespace

TEST(ResourceManagerTest, EachKindOfResourceShowsItsStatusPlacementSizeAndPage)
{
    ResourceManagerSite site;
    site.BuildStandard();
    ResourceManPageMain& page = site.Page();
    ShowAllColumns(page);
    ASSERT_EQ(page.GetRowCount(), 8) << "three uses of the shared picture and five of their own";

    struct Row
    {
        const char16_t* name;
        const char16_t* status;
        const char16_t* placement;
        bool sizeShown;
        const char16_t* instances;
    };
    // The instances are the uses in the whole document, so each of the three "shared.png" rows
    // shows 3; RowNamed picks the first of them. "same.png" and "changed.png" are linked alike and
    // differ only by the later file time of the second.
    const Row rows[] = {
        {u"shared.png", u"OK", u"Embedded", true, u"3"},
        {u"own.png", u"OK", u"Embedded", true, u"1"},
        {u"master.png", u"OK", u"Embedded", true, u"1"},
        {u"same.png", u"OK", u"Linked", true, u"1"},
        {u"changed.png", u"Modified Externally", u"Linked", true, u"1"},
        {u"gone.png", u"Missing since loaded", u"Linked", true, u"1"},
    };
    for (const Row& expected : rows) {
        SCOPED_TRACE(QString::fromUtf16(expected.name).toStdString());
        const int row = site.RowNamed(QString::fromUtf16(expected.name));
        ASSERT_GE(row, 0);
        EXPECT_EQ(site.Cell(row, RCT_Status), QString::fromUtf16(expected.status));
        EXPECT_EQ(site.Cell(row, RCT_Placement), QString::fromUtf16(expected.placement));
        EXPECT_EQ(site.Cell(row, RCT_Instances), QString::fromUtf16(expected.instances));
        // The folder is the same for every row, embedded pictures included, because the site names
        // those inside its temporary folder too.
        EXPECT_EQ(site.Cell(row, RCT_Path), VCFileName::GetFolder(CString(site.Folder().File(row >= 0 ? u"x"_qs : u""_qs))).ToQString());
    }
    const int shared = site.RowNamed(u"shared.png"_qs);
    EXPECT_EQ(site.Cell(shared, RCT_NativeWidth), u"40px");
    EXPECT_EQ(site.Cell(shared, RCT_NativeHeight), u"30px");
    EXPECT_EQ(site.Cell(shared, RCT_Size), u"0K") << "a tiny PNG rounds to nought kilobytes";
    EXPECT_EQ(site.Cell(site.RowNamed(u"master.png"_qs), RCT_Page), u"Master A");
    EXPECT_FALSE(site.Cell(site.RowNamed(u"same.png"_qs), RCT_Modified).isEmpty()) << "the file's times are shown";
    // The file was deleted after linking, so there are no times to read, although the row stays
    // and its placement is still "Linked".
    EXPECT_TRUE(site.Cell(site.RowNamed(u"gone.png"_qs), RCT_Modified).isEmpty());
    EXPECT_TRUE(site.Cell(shared, RCT_Modified).isEmpty()) << "an embedded picture has no file";
}

TEST(ResourceManagerTest, AnEmbeddedResourceWithoutDataIsMissingWithNoSize)
{
    ResourceManagerSite site;
    // The resource gets a name but no Create call, so it has no picture data. It is added and
    // placed by hand, which is why the Rebind is needed before the page is read.
    Kernel::CPtr<VorelGDI::BitmapResource> empty(new VorelGDI::BitmapResource);
    empty->SetFileName(CString(u"empty.png"));
    site.Document().GetResourceManager()->AddResource(empty.get());
    site.Place(site.Document().GetSpread(0), empty.get());
    site.Rebind();
    ASSERT_EQ(site.Page().GetRowCount(), 1);
    EXPECT_EQ(site.Cell(0, RCT_Status), u"Missing");
    // Cell answers "<not shown>" for a hidden column, so an empty text here proves both that the
    // Size column is shown and that it has nothing to say.
    EXPECT_EQ(site.Cell(0, RCT_Size), QString());
}

TEST(ResourceManagerTest, TheColorColumnBetweenOthersKeepsTheFollowingCellsInPlace)
{
    ResourceManagerSite site;
    site.BuildStandard();
    ResourceManPageMain& page = site.Page();
    // Gives the cells Name 0, Color 1 and Placement 2. The test reads them by number and not
    // through the site's Cell, so a colour cell that shifted its neighbours would show up as a
    // wrong text in cell 2.
    page.SetColumns({{RCT_Name, true, 60}, {RCT_Color, true, 60}, {RCT_Placement, true, 60}});
    page.Refresh(false);
    const int row = site.RowNamed(u"same.png"_qs);
    ASSERT_GE(row, 0);
    EXPECT_EQ(page.GetCellText(row, 2).ToQString(), u"Linked");
    EXPECT_EQ(page.GetCellText(row, 1), page.GetRowLink(row)->Resource->DescribeColour());
}

TEST(ResourceManagerTest, ThePageComboFiltersThePasteboardMastersAndPages)
{
    ResourceManagerSite site;
    site.BuildStandard();
    ResourceManPageMain& page = site.Page();
    WebTreeComboEx& combo = *page.GetPageCombo();
    struct Case
    {
        int entry;
        std::vector<QString> names;
    };
    // The pasteboard entry is found by its resource string, while All Pages and the masters stand
    // at the fixed places 0 and 1. The empty name list of entry 0 is never compared; for that
    // entry only the count of 8 is checked.
    std::vector<Case> cases = {
        {ComboEntry(combo, LoadResString(4401).ToQString()), {u"own.png"_qs}},
        {1, {u"master.png"_qs}},
        {0, {}},
    };
    for (Case& c : cases) {
        ASSERT_GE(c.entry, 0);
        combo.setCurrentIndex(c.entry);
        // The handler is called directly after the index is set, so that the rows are up to date
        // before they are read.
        page.OnPageChanged();
        std::vector<QString> names = site.Column(RCT_Name);
        // Sorted because only the set of names matters here, not the order of the rows.
        std::sort(names.begin(), names.end());
        if (c.entry == 0) {
            EXPECT_EQ(names.size(), 8u) << "All Pages";
            continue;
        }
        EXPECT_EQ(names, c.names) << combo.itemText(c.entry).toStdString();
    }
    // A page entry lists that page's own uses.
    int second = -1;
    // Page indices count from 0, so index 1 is the second page. Entries that are not pages must
    // not answer 1, or the wrong one would be chosen.
    for (int entry = 0; entry < combo.count(); ++entry)
        if (combo.GetPageIndexOfEntry(entry) == 1)
            second = entry;
    ASSERT_GE(second, 0);
    combo.setCurrentIndex(second);
    page.OnPageChanged();
    EXPECT_EQ(site.Column(RCT_Name), std::vector<QString>{u"shared.png"_qs});
}

TEST(ResourceManagerTest, ListOnceModeListsEachResourceOnceAndDisablesLocate)
{
    ResourceManagerSite site;
    site.BuildStandard();
    ResourceManPageMain& page = site.Page();
    // Setting the check is enough: the names read next already come from the list in its new mode.
    page.findChild<QCheckBox*>(QString::number(ResourceManPageMain::IDC_LIST_ONCE))->setChecked(true);
    std::vector<QString> names = site.Column(RCT_Name);
    EXPECT_EQ(std::count(names.begin(), names.end(), u"shared.png"_qs), 1);
    // The eight uses fall to six, as the three rows of "shared.png" become one.
    EXPECT_EQ(names.size(), 6u);
    page.SelectRows({site.RowNamed(u"shared.png"_qs)});
    EXPECT_FALSE(Button(page, ResourceManPageMain::IDC_LOCATE)->isEnabled());

    // A document selection of any picture showing the resource picks its row.
    DrawObject* third = nullptr;
    // No break, so the loop ends with the last link that shows "shared.png". Its picture need not
    // be the one that the single row was made from.
    for (const auto& link : page.GetCollection().GetLinks())
        if (link->Resource && VCFileName::GetFileTitle(link->Resource->GetFileName()) == CString(u"shared.png"))
            third = link->Object;
    Selection selection(&site.Document(), third);
    page.SelectObjects(selection);
    // The page has to match the selected picture by its resource, and exactly one row may result.
    ASSERT_EQ(page.GetSelectedLinks().size(), 1u);
    EXPECT_EQ(VCFileName::GetFileTitle(page.GetSelectedLinks()[0]->Resource->GetFileName()), CString(u"shared.png"));
}

TEST(ResourceManagerTest, SortingTwiceReversesAndAThirdColumnSortsAscending)
{
    ResourceManagerSite site;
    site.BuildStandard();
    ResourceManPageMain& page = site.Page();
    // The sort order is the column type, with the sign as direction: RCT_Name is ascending,
    // -RCT_Name descending. Sorting by the current column flips the sign, and another column
    // starts ascending again.
    page.SortBy(RCT_Name);
    std::vector<QString> up = site.Column(RCT_Name);
    // The comparison ignores case. Equal neighbours pass is_sorted, which the three "shared.png"
    // rows need.
    EXPECT_TRUE(std::is_sorted(up.begin(), up.end(),
                               [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }));
    EXPECT_EQ(page.GetSortOrder(), RCT_Name);
    page.SortBy(RCT_Name);
    EXPECT_EQ(page.GetSortOrder(), -RCT_Name);
    std::vector<QString> down = site.Column(RCT_Name);
    // The reversed list is compared by text, so the order among the three equal names is left
    // open.
    std::reverse(down.begin(), down.end());
    EXPECT_EQ(down, up);
    page.SortBy(RCT_NativeWidth);
    EXPECT_EQ(page.GetSortOrder(), RCT_NativeWidth);
    // The widths are compared as numbers. As cell texts "12px" would come before "8px", while the
    // right order of the site's pictures is 8, 12, 20, 20, 20, 40, 40, 40.
    std::vector<int> widths;
    for (int row = 0; row < page.GetRowCount(); ++row)
        widths.push_back(page.DescribeResource(*page.GetRowLink(row)).nNativeWidth);
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
}

TEST(ResourceManagerTest, TheHeaderMenuListsColumnsThenTheRestAndTogglesThem)
{
    ResourceManagerSite site;
    site.BuildStandard();
    ResourceManPageMain& page = site.Page();
    const std::vector<ResourceManPageMain::MenuEntry> menu = page.BuildHeaderMenu();
    ASSERT_EQ(menu.size(), 21u) << "19 column types, a separator and More...";
    // A column's command is 1024 plus its type, so Name, type 1, has 1025. The eleven shown
    // columns fill entries 0 to 10, the hidden ones 11 to 18, and the separator at 19 has command
    // 0.
    EXPECT_EQ(menu[0].command, 1025u);
    EXPECT_FALSE(menu[0].enabled) << "Name cannot be hidden";
    EXPECT_TRUE(menu[10].checked);
    EXPECT_EQ(menu[11].command, 1024u + RCT_Page);
    EXPECT_FALSE(menu[11].checked);
    EXPECT_EQ(menu[19].command, 0u);
    EXPECT_EQ(menu[20].text, CString(u"More..."));

    // Showing a hidden column from the menu moves it to the end of the column list with a width of
    // 100, and the list grows from 11 columns to 12.
    page.OnColumnCommand(1024 + RCT_Page);
    EXPECT_EQ(page.GetColumns().back(), (ResourceColumn{RCT_Page, true, 100}));
    EXPECT_EQ(page.GetList()->columnCount(), 12);
    // Hiding works differently: Type stays at index 1 of the column list and only loses its shown
    // flag, which brings the list back to 11 columns.
    page.OnColumnCommand(1024 + RCT_Type);
    EXPECT_FALSE(page.GetColumns()[1].shown);
    EXPECT_EQ(page.GetList()->columnCount(), 11);
    // The command is sent although the menu entry is disabled, so the handler itself must refuse
    // to hide Name.
    page.OnColumnCommand(1025);
    EXPECT_TRUE(page.GetColumns()[0].shown) << "the Name command is disabled";
}

TEST(ResourceManagerTest, MoreOpensTheColumnChooserAndTakesItsOrderOnOK)
{
    ResourceManagerSite site;
    site.BuildStandard();
    ResourceManPageMain& page = site.Page();
    ScriptedDialogs dialogs;
    // The chooser lists all 19 columns, hidden ones too. Row 2 is Size, which trades places with
    // Type at row 1; row 12 is Instances, which is hidden at first.
    dialogs.AnswerOK([](QWidget& window) {
        auto& chooser = static_cast<CFieldChooser&>(window);
        auto* list = chooser.findChild<CCheckListBox*>(QString::number(CFieldChooser::IDC_LIST));
        list->setCurrentRow(2);
        chooser.OnMoveUp();
        list->setCurrentRow(12);
        chooser.OnShow();
    });
    page.OnMoreColumns();
    ASSERT_EQ(page.GetColumns().size(), 19u);
    EXPECT_EQ(page.GetColumns()[1].type, RCT_Size);
    EXPECT_EQ(page.GetColumns()[2].type, RCT_Type);
    // Unlike the header menu, the chooser leaves a newly shown column where it stands, here at
    // index 12. With the eleven shown before, the list now has 12 columns.
    EXPECT_EQ(page.GetColumns()[12], (ResourceColumn{RCT_Instances, true, 100}));
    EXPECT_EQ(page.GetList()->columnCount(), 12);

    // Row 3 is hidden in the dialog and then cancelled, so the page must drop a change that the
    // chooser had already taken.
    dialogs.AnswerCancel([](QWidget& window) {
        auto& chooser = static_cast<CFieldChooser&>(window);
        chooser.findChild<CCheckListBox*>(QString::number(CFieldChooser::IDC_LIST))->setCurrentRow(3);
        chooser.OnHide();
    });
    const std::vector<ResourceColumn> before = page.GetColumns();
    page.OnMoreColumns();
    EXPECT_EQ(page.GetColumns(), before) << "Cancel changes nothing";
}

TEST(ResourceManagerTest, ColumnChooserEdgeCases)
{
    std::vector<FieldChooserEntry> entries;
    // The first entry differs in its two leading flags, which make it the fixed one; the other
    // four can be shown, hidden and moved.
    entries.push_back({false, false, true, CString(u"Name"), 1, true, 100});
    for (int i = 2; i <= 5; ++i)
        entries.push_back({true, true, true, CString(QString::number(i)), i, true, 80});
    // The chooser is given the test's own vector and writes its results there, so the checks below
    // read the entries directly. The vector must therefore outlive the dialog.
    CFieldChooser chooser(entries);
    chooser.InitDialog();
    auto* list = chooser.findChild<CCheckListBox*>(QString::number(CFieldChooser::IDC_LIST));
    const auto button = [&](UINT id) { return chooser.findChild<QPushButton*>(QString::number(id)); };
    auto* width = chooser.findChild<QLineEdit*>(QString::number(CFieldChooser::IDC_WIDTH));

    // The fixed entry keeps its check and cannot be shown or hidden.
    list->setCurrentRow(0);
    // Sets the check on the item itself, as a click would, and not through a button. The dialog
    // has to put it back in both the list and the entry.
    list->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(list->GetCheck(0), 1);
    EXPECT_TRUE(entries[0].shown);
    EXPECT_FALSE(button(CFieldChooser::IDC_SHOW)->isEnabled());
    EXPECT_FALSE(button(CFieldChooser::IDC_HIDE)->isEnabled());

    // The second row cannot move up, the last can; the one before the
    // last cannot move down.
    list->setCurrentRow(1);
    EXPECT_FALSE(button(CFieldChooser::IDC_UP)->isEnabled());
    list->setCurrentRow(4);
    EXPECT_TRUE(button(CFieldChooser::IDC_UP)->isEnabled());
    list->setCurrentRow(3);
    EXPECT_FALSE(button(CFieldChooser::IDC_DOWN)->isEnabled());

    // A width outside 10 to 500 is refused when the controls are read.
    {
        // Catches the message box that refuses the width; it must exist before the selection
        // changes, since that is when the box appears.
        ScriptedMessageBoxes boxes;
        // Row 3 is still selected, so 600 is meant for entries[3]. Moving to row 2 makes the
        // dialog read the width field, refuse the value and leave that entry at 80.
        width->setText(QStringLiteral("600"));
        list->setCurrentRow(2);
        ASSERT_FALSE(boxes.GetShown().empty());
        EXPECT_TRUE(boxes.GetShown()[0].text.ToQString().contains(u"between 10 and 500"));
        EXPECT_EQ(entries[3].width, 80) << "the refused width is not stored";
    }
    // A width typed and confirmed with OK, without another selection, is kept.
    width->setText(QStringLiteral("222"));
    // Row 2 is the selected one by now, so accept has to read the field once more and store 222 in
    // entries[2].
    chooser.accept();
    EXPECT_TRUE(chooser.IsEnded());
    EXPECT_EQ(entries[2].width, 222);
}

TEST(ResourceManagerTest, SettingsRoundTripAndDefaultColumnsWithoutFieldInfo)
{
    ResourceManagerSite site;
    site.BuildStandard();
    ResourceManPageMain& page = site.Page();
    page.SetColumns({{RCT_Name, true, 120}, {RCT_Color, false, 90}, {RCT_Page, true, 70}});
    // The second call turns the order round, so the saved value is negative and the test covers
    // the sign as well as the column.
    page.SortBy(RCT_Page);
    page.SortBy(RCT_Page);
    // The session owns the property tree, so it has to live as long as the node is in use.
    VCClassPropertySession session;
    VCClassProperty* node = session.GetRoot()->AddChildNode(u"Resources");
    page.SaveSettings(node);

    // This page never runs InitDialog: the settings must load into a page that has no controls
    // filled yet.
    ResourceManPageMain fresh(&site.Document(), nullptr);
    fresh.LoadSettings(node);
    EXPECT_EQ(fresh.GetColumns(), page.GetColumns());
    EXPECT_EQ(fresh.GetSortOrder(), -RCT_Page);

    VCClassPropertySession empty;
    VCClassProperty* bare = empty.GetRoot()->AddChildNode(u"Resources");
    // The page still holds the three columns loaded before. A node without column data must
    // replace them with the default list, not leave them standing.
    fresh.LoadSettings(bare);
    EXPECT_EQ(fresh.GetColumns(), ResourceColumn::DefaultList());
}

TEST(ResourceManagerTest, TheSheetKeepsItsSettingsInTheRegistry)
{
    ResourceManagerSite site;
    site.BuildStandard();
    // The remembered settings outlive a single sheet, so they are cleared here and again at the
    // end to keep this test and others apart.
    ResourceManSheet::ResetRemembered();
    // With true the sheet is made when there is none; with false the call only reports the
    // existing one, or null.
    ResourceManSheet* sheet = ResourceManSheet::GetInstance(true);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(ResourceManSheet::GetInstance(false), sheet);
    sheet->SetDocument(&site.Document(), nullptr, true);
    EXPECT_EQ(sheet->GetMainPage()->GetRowCount(), 8);
    sheet->GetMainPage()->OnColumnCommand(1024 + RCT_Format);
    ResourceManSheet::CloseInstance();
    QApplication::processEvents();
    // Qt does not deliver deferred deletes through a plain processEvents call outside an event
    // loop. Sending them by type destroys the closed sheet now, so that GetInstance can report
    // null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ResourceManSheet::GetInstance(false), nullptr);

    // This is a new sheet, so the Format column can only come from what the first one stored when
    // it closed.
    ResourceManSheet* again = ResourceManSheet::GetInstance(true);
    again->SetDocument(&site.Document(), nullptr, true);
    EXPECT_EQ(again->GetMainPage()->GetColumns().back().type, RCT_Format);
    EXPECT_TRUE(again->GetMainPage()->GetColumns().back().shown);
    // Taking the document away empties the rows but leaves the sheet open.
    again->SetDocument(nullptr, nullptr, false);
    EXPECT_EQ(again->GetMainPage()->GetRowCount(), 0);
    ResourceManSheet::CloseInstance();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResourceManSheet::ResetRemembered();
}

TEST(ResourceManagerTest, WithNoDocumentEverythingIsEmptyAndDisabled)
{
    ResourceManagerSite site;
    site.BuildStandard();
    ResourceManPageMain& page = site.Page();
    // A row is selected first, so that the buttons have to go from a live selection to none when
    // the document is taken away.
    page.SelectRows({0});
    page.SetDocument(nullptr, nullptr);
    EXPECT_EQ(page.GetRowCount(), 0);
    EXPECT_EQ(page.GetPageCombo()->count(), 0);
    for (UINT id : {ResourceManPageMain::IDC_LOCATE, ResourceManPageMain::IDC_MAKE_LINKED, ResourceManPageMain::IDC_EMBED,
                    ResourceManPageMain::IDC_UPDATE, ResourceManPageMain::IDC_RELINK, ResourceManPageMain::IDC_EXPORT,
                    ResourceManPageMain::IDC_REPLACE})
        EXPECT_FALSE(Button(page, id)->isEnabled()) << id;
}

TEST(ResourceManagerTest, HintsFiveAndSevenUpdateRowsInPlace)
{
    ResourceManagerSite site;
    site.BuildStandard();
    ResourceManPageMain& page = site.Page();
    const int row = site.RowNamed(u"own.png"_qs);
    ASSERT_GE(row, 0);
    // The object pointer is taken while the row exists; both hints below name the object through a
    // selection, not through a row number.
    DrawObject* own = page.GetRowLink(row)->Object;
    // Hint 7 on a listed object refreshes its cells from the object.
    page.GetRowLink(row)->UseCount = 1;
    Selection changed(&site.Document(), own);
    site.Document().UpdateAllViews(nullptr, 7, &changed);
    EXPECT_EQ(site.RowNamed(u"own.png"_qs), row);
    // Hint 5 takes its row and its link away.
    site.Document().UpdateAllViews(nullptr, 5, &changed);
    // The test deletes nothing from the document: the hint alone removes the row. The counts fall
    // from 8 to 7 for rows and links together, so the two lists stay in step.
    EXPECT_EQ(site.RowNamed(u"own.png"_qs), -1);
    EXPECT_EQ(page.GetRowCount(), 7);
    EXPECT_EQ(page.GetCollection().GetLinks().size(), 7u);
}

TEST(ResourceManagerTest, IncludeMasterPageObjectsAddsTheUsesOfThePagesOwnMaster)
{
    ResourceManagerSite site;
    site.BuildStandard();
    ResourceManPageMain& page = site.Page();
    WebTreeComboEx& combo = *page.GetPageCombo();
    auto* include = page.findChild<QCheckBox*>(QString::number(ResourceManPageMain::IDC_INCLUDE_MASTER));
    // Selects the entry of the page with that index, counted from 0, and applies the filter; false
    // when the combo has no such page.
    const auto choosePage = [&](int index) {
        for (int entry = 0; entry < combo.count(); ++entry)
            if (combo.GetPageIndexOfEntry(entry) == index) {
                combo.setCurrentIndex(entry);
                page.OnPageChanged();
                return true;
            }
        return false;
    };
    ASSERT_TRUE(choosePage(0));
    ASSERT_TRUE(include->isEnabled()) << "the first page stands on a master";
    std::vector<QString> names = site.Column(RCT_Name);
    // With the box still clear, the page lists only its own pictures, which makes the count of 1
    // below the effect of the check alone.
    EXPECT_EQ(std::count(names.begin(), names.end(), u"master.png"_qs), 0);
    include->setChecked(true);
    names = site.Column(RCT_Name);
    EXPECT_EQ(std::count(names.begin(), names.end(), u"master.png"_qs), 1) << "the master's picture joins the page's";
    // The third page stands on the other master, which has no pictures.
    ASSERT_TRUE(choosePage(2));
    // The box is still checked here. Only the page's own use of "shared.png" may appear, so
    // "master.png" must not leak in from a master the page does not use.
    names = site.Column(RCT_Name);
    EXPECT_EQ(names, std::vector<QString>{u"shared.png"_qs});
    include->setChecked(false);
}
