/*
 * Runs the scheme designer against a real document and checks that its previews reach the site,
 * that OK leaves them as one undo step and that Cancel takes them back. The fixture points the
 * registry at temporary files and replaces the application's scheme table by one that holds only
 * Ocean, then restores both. Open initialises the designer without a modal loop, and Change puts a
 * new scheme on it as an edit would. Most results are read through SlotOf, both from the scheme
 * being edited and from the document, since a preview has to make the two agree.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "colour/ui/ColourSchemeDesignerDlg.h"
#include "colour/ui/ColourSchemeDesignerDlgColourTab.h"
#include "colour/ui/ColourSchemeDesignerDlgSchemeTab.h"
#include "colour/ui/ColourSchemeGridCategoryCtrl.h"
#include "colour/ui/ColourSchemeNameDlg.h"
#include "colour/ui/ColourSchemeTriangleCtrl.h"
#include "colour/ui/SchemeMapPanel.h"
#include "colour/ui/SchemePanel.h"
#include "dialogs/WebBackgroundEditor.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppColourSchemeTable.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "ui/previews/ColourSchemeCell.h"

namespace {

// Fills every slot with a colour of its own, starting from the given one, so that slots mixed up
// by the code under test show in a comparison.
Kernel::CPtr<ColourScheme> MakeScheme(const char16_t* name, DWORD first)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme());
    scheme->SetName(CString(name));
    for (UINT i = 0; i < ColourScheme::kColourCount; ++i) {
        // The step adds one to red and one to green for each slot: from 0x402000, slot 3 is
        // 0x402303. A base with red at 255 carries into green, so slot 1 of 0x0000FF is 0x000200.
        const VorelGDI::CRGBColour colour(first + i * 0x000101u);
        scheme->SetColour(i, &colour);
    }
    return scheme;
}

// A null scheme and an unset slot both give 0xFFFFFFFF, which no RGB value equals because its high
// byte is zero.
DWORD SlotOf(const ColourScheme* scheme, UINT slot)
{
    return scheme && scheme->GetColour(slot) ? scheme->GetColour(slot)->GetRGB() : 0xFFFFFFFFu;
}

class SchemeDesigner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Done before a designer is opened, since the designer reads and stores its last base
        // colour here. Each test has its own directory and so starts as a first use.
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
        // The table is shared by the whole process, so its contents are copied here and put back
        // in TearDown.
        m_savedTable.CopyFrom(GetAppColourSchemeTable());
        GetAppColourSchemeTable().Clear();
        GetAppColourSchemeTable().Append(*MakeScheme(u"Ocean", 0x402000), false);
        DornelDoc& doc = Doc();
        doc.SetQuiet(true);
        // The site gets a scheme object of its own, with the name and colours of the table's
        // Ocean. The list has to match the two as equal schemes, not as one object.
        doc.SetColourScheme(MakeScheme(u"Ocean", 0x402000).get(), 1);
        // Template exists only in the document, so it appears in the list's document section and
        // not among the application's schemes.
        doc.GetSchemes().push_back(MakeScheme(u"Template", 0x003366));
    }
    void TearDown() override
    {
        // Both the table and the registry outlive the fixture. Without this, later tests would see
        // Ocean alone and a registry whose files lie in a deleted directory.
        GetAppColourSchemeTable().CopyFrom(m_savedTable);
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

    DornelDoc& Doc() { return m_fixture.GetDocument(); }
    VCCmdStack& Stack() { return *Doc().GetCmdStack(); }

    // The designer, opened and initialised as DoModal would, without its loop.
    std::unique_ptr<ColourSchemeDesignerDlg> Open(bool onList = false)
    {
        // With onList true the designer opens on the scheme list instead of the colour tab.
        auto dialog = std::make_unique<ColourSchemeDesignerDlg>(&Doc(), onList);
        dialog->InitDialog();
        return dialog;
    }

    // A new scheme on the map panel, as Populate or a drop would leave it.
    static void Change(ColourSchemeDesignerDlg& dialog, DWORD base)
    {
        // The temporary scheme lives until this call has finished, so its raw pointer is valid for
        // the call.
        dialog.SetScheme(MakeScheme(u"", base).get());
        // The flag is set separately because SetScheme alone does not count as an edit; the test
        // for OK without changes depends on that difference.
        dialog.SetModified(true);
    }

    TempDir m_dir;
    DocumentFixture m_fixture;
    ColourSchemeTable m_savedTable;
};

TEST_F(SchemeDesigner, CancelAfterPreviewsLeavesTheSiteExactlyAsItWas)
{
    // The whole document is dumped as text, so a preview that leaves a trace outside the scheme is
    // found as well.
    const std::string before = DocumentDump::DumpDocument(Doc());
    const DWORD first = SlotOf(Doc().GetColourScheme(), 0);
    {
        auto dialog = Open();
        Change(*dialog, 0x0000FF);
        EXPECT_EQ(SlotOf(Doc().GetColourScheme(), 0), 0x0000FFu) << "the preview reaches the site";
        Change(*dialog, 0x00FF00);
        // A third preview after the two changes. Cancel has to go back past all of them to the
        // state before the first.
        dialog->GetColourTab()->OnPopulate();
        dialog->reject();
        EXPECT_EQ(dialog->GetEndResult(), IDCANCEL);
    }
    EXPECT_EQ(SlotOf(Doc().GetColourScheme(), 0), first);
    EXPECT_EQ(DocumentDump::Difference(before, DocumentDump::DumpDocument(Doc())), "");
    // The previews must not stay on the undo stack either, or Undo would bring back a step the
    // user cancelled.
    EXPECT_FALSE(Stack().CanUndo());
}

TEST_F(SchemeDesigner, OKAfterPreviewsLeavesOneStepThatUndoes)
{
    const std::string before = DocumentDump::DumpDocument(Doc());
    {
        auto dialog = Open();
        Change(*dialog, 0x0000FF);
        // The second preview replaces the first. Undo must return to the state before the first
        // one, not to 0x0000FF.
        Change(*dialog, 0x00FF00);
        dialog->accept();
        EXPECT_EQ(dialog->GetEndResult(), IDOK);
    }
    EXPECT_EQ(SlotOf(Doc().GetColourScheme(), 0), 0x00FF00u);
    ASSERT_TRUE(Stack().CanUndo(0));
    EXPECT_EQ(Stack().GetUndoDescription(0, 100), CString(u"Set Color Scheme"));
    // CanUndo takes a depth, so 0 asks for the latest step and 1 for the one below it.
    EXPECT_FALSE(Stack().CanUndo(1)) << "one step for all the previews";
    Stack().Undo();
    EXPECT_EQ(DocumentDump::Difference(before, DocumentDump::DumpDocument(Doc())), "");
}

// OK without a change that counts (only the preview box toggled) applies
// nothing further; the previews made stay.
TEST_F(SchemeDesigner, OKWithoutChangesKeepsWhatWasPreviewed)
{
    {
        auto dialog = Open();
        // SetModified is left out on purpose, so OK has nothing to apply.
        dialog->SetScheme(MakeScheme(u"Seen", 0x112233).get());
        // The control is handled as a plain widget and toggled through its property, so its class
        // does not matter here.
        dialog->findChild<QWidget*>(QString::number(ColourSchemeDesignerDlg::IDC_PREVIEW))->setProperty("checked", false);
        EXPECT_EQ(SlotOf(Doc().GetColourScheme(), 0), 0x402000u) << "unticked, the site shows its own scheme";
        dialog->accept();
    }
    // The scheme called Seen stays off the site: the first colour is still Ocean's 0x402000 and
    // not 0x112233.
    EXPECT_EQ(SlotOf(Doc().GetColourScheme(), 0), 0x402000u);
}

TEST_F(SchemeDesigner, NewOffersTheFirstFreeDefaultName)
{
    auto dialog = Open(true);
    ColourSchemeDesignerDlgSchemeTab& tab = *dialog->GetSchemeTab();
    EXPECT_EQ(dialog->GetSheet()->currentWidget(), &tab);
    const struct
    {
        const char16_t* existing;
        const char16_t* offered;
    } rows[] = {
        {nullptr, u"New Scheme"},
        {u"New Scheme", u"New Scheme 1"},
        {u"New Scheme 1", u"New Scheme 2"},
    };
    // The existing names build up from row to row. In the last row both New Scheme and New Scheme
    // 1 are taken, so the number goes on to 2.
    for (const auto& row : rows) {
        if (row.existing)
            GetAppColourSchemeTable().Append(*MakeScheme(row.existing, 0), false);
        CString offered;
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        dialogs.AnswerOK([&](QWidget& window) {
            // The name is copied out inside the callback, while the name dialog is still open.
            offered = static_cast<ColourSchemeNameDlg&>(window).GetName();
        });
        boxes.Answer(IDNO);
        tab.OnNew();
        EXPECT_EQ(offered, CString(row.offered));
        // FindByName gives -1 for an unknown name, so any index shows that the scheme was created.
        EXPECT_NE(GetAppColourSchemeTable().FindByName(CString(row.offered)), -1);
        // The created one is taken out again so that the next row counts.
        GetAppColourSchemeTable().Remove(GetAppColourSchemeTable().FindByName(CString(row.offered)));
    }
}

TEST_F(SchemeDesigner, SaveOverwritesANameThatDiffersOnlyInCase)
{
    auto dialog = Open(true);
    ColourSchemeDesignerDlgSchemeTab& tab = *dialog->GetSchemeTab();
    Change(*dialog, 0x0000FF);
    ScriptedDialogs dialogs;
    ScriptedMessageBoxes boxes;
    dialogs.AnswerOK([](QWidget& window) {
        window.findChild<QLineEdit*>(QString::number(ColourSchemeNameDlg::IDC_NAME))->setText(QStringLiteral("OCEAN"));
    });
    tab.OnSaveAs();
    // The typed name is not taken exactly, so nothing is asked; the table's
    // look-up ignores case, so Ocean is overwritten rather than doubled.
    EXPECT_TRUE(boxes.GetShown().empty());
    AppColourSchemeTable& table = GetAppColourSchemeTable();
    EXPECT_EQ(table.GetCount(), 1);
    // Overwriting replaces the name as well as the colours, so the entry takes the spelling that
    // was typed.
    EXPECT_EQ(table.GetAt(0)->GetName(), CString(u"OCEAN"));
    EXPECT_EQ(SlotOf(table.GetAt(0), 0), 0x0000FFu);
    EXPECT_FALSE(dialog->IsModified());
    EXPECT_EQ(tab.GetCurrentName(), CString(u"OCEAN"));

    // Save of the selected application scheme asks before it overwrites.
    ColourSchemeGridCategoryCtrl& list = *tab.GetList();
    // Saving rebuilt the entry under its new spelling, so its cell is looked up again and
    // selected. Save works on the selected scheme.
    list.SelectSchemeCell(FindSchemeCell(list, CString(u"OCEAN")));
    Change(*dialog, 0x00FF00);
    ScriptedMessageBoxes again;
    again.Answer(IDNO);
    tab.OnSave();
    ASSERT_EQ(again.GetShown().size(), 1u);
    EXPECT_EQ(again.GetShown()[0].text, CString(u"Are you sure you wish to overwrite OCEAN?"));
    EXPECT_EQ(SlotOf(table.GetAt(0), 0), 0x0000FFu) << "No keeps the saved one";
    // Refusing the overwrite leaves the edit pending, so the user can still save it under another
    // name.
    EXPECT_TRUE(dialog->IsModified());
}

TEST_F(SchemeDesigner, LoadWithChangesAsksUntilTheyAreSavedOrDropped)
{
    auto dialog = Open(true);
    ColourSchemeDesignerDlgSchemeTab& tab = *dialog->GetSchemeTab();
    ColourSchemeGridCategoryCtrl& list = *tab.GetList();
    Change(*dialog, 0x0000FF);
    ColourSchemeCell* ocean = FindSchemeCell(list, CString(u"Ocean"));
    ASSERT_NE(ocean, nullptr);
    {
        // Yes saves as a new name; Cancel on the name leaves it modified,
        // so the question comes again; No then loads.
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        // Message boxes and dialogs are answered from separate queues. The sequence is Yes to
        // saving, Cancel on the name, then No when the question comes again.
        boxes.Answer(IDYES);
        dialogs.AnswerCancel();
        boxes.Answer(IDNO);
        list.SelectSchemeCell(ocean);
        tab.OnLoad();
        // Two questions and one name dialog prove that the question was repeated after the
        // cancelled save and not skipped.
        EXPECT_EQ(boxes.GetShown().size(), 2u);
        EXPECT_EQ(dialogs.GetShown().size(), 1u);
    }
    EXPECT_FALSE(dialog->IsModified());
    EXPECT_EQ(SlotOf(dialog->GetScheme(), 0), 0x402000u) << "Ocean is loaded";
    EXPECT_EQ(SlotOf(Doc().GetColourScheme(), 0), 0x402000u);

    // Cancel stops before anything is loaded.
    Change(*dialog, 0x00FF00);
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDCANCEL);
    // Ocean is still selected from above, so only the answer Cancel keeps it from replacing the
    // edited scheme.
    tab.OnLoad();
    EXPECT_TRUE(dialog->IsModified());
    EXPECT_EQ(SlotOf(dialog->GetScheme(), 0), 0x00FF00u);
}

TEST_F(SchemeDesigner, ADocumentSchemeCannotBeDeleted)
{
    auto dialog = Open(true);
    ColourSchemeDesignerDlgSchemeTab& tab = *dialog->GetSchemeTab();
    ColourSchemeGridCategoryCtrl& list = *tab.GetList();
    {
        ScriptedMessageBoxes boxes;
        list.SelectSchemeCell(FindSchemeCell(list, CString(u"Template")));
        tab.OnDelete();
        // No answer is queued, since a document scheme gets a notice and not a question. The size
        // is a fatal check because the first entry is read next.
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        EXPECT_EQ(boxes.GetShown()[0].text, CString(u"The Template scheme is a template and cannot be deleted."));
        EXPECT_EQ(Doc().GetSchemes().size(), 1u);
    }
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDYES);
    list.SelectSchemeCell(FindSchemeCell(list, CString(u"Ocean")));
    tab.OnDelete();
    EXPECT_EQ(GetAppColourSchemeTable().GetCount(), 0);
    // The cell has to go together with the table entry, or the list would keep offering a scheme
    // that no longer exists.
    EXPECT_EQ(FindSchemeCell(list, CString(u"Ocean")), nullptr);
}

// The list: both categories, the site's scheme selected, and a double
// click on a cell loads its scheme and previews it on the site.
TEST_F(SchemeDesigner, TheListSelectsTheSiteSchemeAndADoubleClickLoads)
{
    auto dialog = Open(true);
    dialog->resize(760, 520);
    dialog->show();
    // Cells get their rectangles from the layout, so the window is shown and its events are
    // processed before a position is asked for.
    QCoreApplication::processEvents();
    ColourSchemeGridCategoryCtrl& list = *dialog->GetSchemeTab()->GetList();
    ASSERT_EQ(list.GetSectionCount(), 2);
    EXPECT_EQ(list.GetSectionName(0), QStringLiteral("Document"));
    EXPECT_EQ(list.GetSectionName(1), QStringLiteral("Application"));
    EXPECT_EQ(list.GetCellCount(0), 1);
    EXPECT_EQ(list.GetCellCount(1), 1);
    ASSERT_NE(list.GetSelectedSchemeCell(), nullptr);
    // The table's own entry must be the selected one, although the site holds a separate object
    // with the same name and colours.
    EXPECT_EQ(list.GetSelectedScheme(), GetAppColourSchemeTable().GetAt(0)) << "the site's scheme is Ocean";

    VorelUiGdi::CGridCtrl& documentCells = *list.GetSectionGrid(0);
    const QRect box = documentCells.GetItemRect(0);
    ASSERT_FALSE(box.isEmpty());
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the grid.
    QTest::mouseDClick(documentCells.viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(list.GetSelectedScheme()->GetName(), CString(u"Template"));
    EXPECT_EQ(SlotOf(dialog->GetScheme(), 0), 0x003366u);
    EXPECT_EQ(SlotOf(Doc().GetColourScheme(), 0), 0x003366u) << "the loaded scheme is previewed";
    // Loading replaces the scheme being edited but is not an edit, so closing now would not count
    // as a change.
    EXPECT_FALSE(dialog->IsModified());
}

TEST_F(SchemeDesigner, FirstUseIsPureRedAndTheBaseColourIsKept)
{
    {
        auto dialog = Open();
        ColourSchemeTriangleCtrl& triangle = *dialog->GetColourTab()->GetTriangle();
        EXPECT_EQ(triangle.GetRGB(), 0x0000FFu);
        EXPECT_EQ(triangle.GetHue(), 0);
        EXPECT_EQ(triangle.GetSaturation(), 100);
        EXPECT_EQ(triangle.GetLightness(), 50);
        // A typed base colour becomes the triangle's.
        dialog->findChild<QLineEdit*>(QString::number(ColourSchemeDesignerDlgColourTab::IDC_BASE_COLOUR))
            ->setText(QStringLiteral("336699"));
        // The code is read red first, so 336699 has red 0x33 and becomes 0x996633 as a DWORD.
        EXPECT_EQ(triangle.GetRGB(), 0x996633u);
        // The base colour is stored even though the dialog is cancelled; only the site's scheme
        // goes back.
        dialog->reject();
    }
    const VCRegistry* registry = VCAppRegistry::Instance()->GetRegistry(0);
    const CString section(ColourSchemeDesignerDlgColourTab::kRegistrySection);
    // Red, green and blue are stored as separate numbers, in the sense of the typed code and not
    // of the DWORD.
    EXPECT_EQ(registry->GetInt(section, CString(u"LastConfigColourRed")), 0x33);
    EXPECT_EQ(registry->GetInt(section, CString(u"LastConfigColourGreen")), 0x66);
    EXPECT_EQ(registry->GetInt(section, CString(u"LastConfigColourBlue")), 0x99);
    auto again = Open();
    EXPECT_EQ(again->GetColourTab()->GetTriangle()->GetRGB(), 0x996633u);
}

// The base colour edit reads only whole six-character codes; a bad one
// comes back as the triangle's colour.
TEST_F(SchemeDesigner, TheBaseColourEditReadsOnlyWholeCodes)
{
    auto dialog = Open();
    ColourSchemeTriangleCtrl& triangle = *dialog->GetColourTab()->GetTriangle();
    auto* edit = dialog->findChild<QLineEdit*>(QString::number(ColourSchemeDesignerDlgColourTab::IDC_BASE_COLOUR));
    const struct
    {
        const char* typed;
        DWORD rgb;
        const char* shown;
    } rows[] = {
        {"1", 0x0000FF, "1"},
        {"12345", 0x0000FF, "12345"},
        {"00FF00", 0x00FF00, "00FF00"},
        {"GG0000", 0x00FF00, "00FF00"},
        {"0000FF", 0xFF0000, "0000FF"},
    };
    // One dialog serves all rows, so each starts from the colour the row before it left. Short
    // texts stay in the edit and keep the first red. GG0000 has six characters but is no code, so
    // the edit returns to the green of the previous row.
    for (const auto& row : rows) {
        edit->setText(QString::fromLatin1(row.typed));
        EXPECT_EQ(triangle.GetRGB(), row.rgb) << row.typed;
        EXPECT_EQ(edit->text(), QString::fromLatin1(row.shown)) << row.typed;
    }
}

TEST_F(SchemeDesigner, PopulateGivesTheSpreadsSchemeWithAnEmptyName)
{
    auto dialog = Open();
    ColourSchemeDesignerDlgColourTab& tab = *dialog->GetColourTab();
    tab.OnPopulate();
    EXPECT_TRUE(dialog->IsModified());
    ColourScheme* edited = dialog->GetScheme();
    EXPECT_TRUE(edited->GetName().IsEmpty());
    ColourScheme expected;
    // The expected scheme is worked out from the tab's current spread and contrast with the same
    // function, so the test follows the tab's state instead of holding a table of colours.
    FillSchemeFromSpread(tab.GetTriangle()->GetSpreadColours(), tab.GetContrast(), expected);
    for (UINT i = 0; i < ColourScheme::kColourCount; ++i)
        EXPECT_EQ(SlotOf(edited, i), SlotOf(&expected, i)) << i;
    EXPECT_EQ(SlotOf(Doc().GetColourScheme(), 3), SlotOf(&expected, 3)) << "previewed";
}

// A drop on the map panel sets the row under the point; a drag from the
// spread panel onto itself does not change the base colour.
TEST_F(SchemeDesigner, DropsGoWhereTheyLand)
{
    auto dialog = Open();
    // The window is sized and shown first, because the row height is taken from the laid-out map
    // panel.
    dialog->resize(700, 420);
    dialog->show();
    SchemeMapPanel& map = *dialog->GetMapPanel();
    const int rowHeight = map.height() / SchemeMapPanel::kRowCount;
    // Row 9 shows the background (slot 7).
    dialog->BeginColourDrag(0x123456, SchemeMapPanel::kDragKind);
    // The point is the middle of row 9: with rows of 30 pixels it is at y 285. DropColour expects
    // global coordinates, hence the mapping.
    dialog->DropColour(map.mapToGlobal(QPoint(10, rowHeight * 9 + rowHeight / 2)));
    EXPECT_FALSE(dialog->IsDragging());
    EXPECT_EQ(SlotOf(dialog->GetScheme(), ColourScheme::Background), 0x123456u);
    EXPECT_EQ(SlotOf(Doc().GetColourScheme(), ColourScheme::Background), 0x123456u);
    EXPECT_TRUE(dialog->IsModified());

    ColourSchemeDesignerDlgColourTab& tab = *dialog->GetColourTab();
    const DWORD base = tab.GetTriangle()->GetRGB();
    QWidget* spread = tab.GetSpreadPanel();
    // Kind 1 marks the drag as coming from the spread panel. Below, the same colour dropped at the
    // same point with the map's kind is taken, so only the source makes the difference.
    dialog->BeginColourDrag(0x00FF00, 1);
    dialog->DropColour(spread->mapToGlobal(spread->rect().center()));
    EXPECT_EQ(tab.GetTriangle()->GetRGB(), base);
    dialog->BeginColourDrag(0x00FF00, SchemeMapPanel::kDragKind);
    dialog->DropColour(spread->mapToGlobal(spread->rect().center()));
    EXPECT_EQ(tab.GetTriangle()->GetRGB(), 0x00FF00u);
    dialog->reject();
}

// Change edits the scheme's page background; that alone is no change of
// the scheme for OK, but it is previewed.
TEST_F(SchemeDesigner, ChangeEditsThePageBackgroundWithoutModifying)
{
    auto dialog = Open();
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([](QWidget& window) {
            auto& editor = static_cast<WebBackgroundEditor&>(window);
            // None on the background button makes the scheme's background transparent, while the
            // page background gets a real colour and stays opaque.
            editor.GetBackgroundButton()->SetColourNone();
            editor.GetOnPageButton()->SetColour(0x00FF00);
        });
        dialog->OnChangeBackground();
        // Shows that the editor really opened, since otherwise the lines that set its buttons
        // would not have run.
        EXPECT_EQ(dialogs.GetRemaining(), 0);
    }
    EXPECT_TRUE(dialog->GetScheme()->GetTransparentBackground());
    EXPECT_FALSE(dialog->GetScheme()->GetTransparentPageBackground());
    EXPECT_EQ(SlotOf(dialog->GetScheme(), ColourScheme::PageBackground), 0x00FF00u);
    // The preview goes to the site without the modified flag, so a preview on screen does not by
    // itself mean that there are changes to save.
    EXPECT_FALSE(dialog->IsModified());
    EXPECT_EQ(SlotOf(Doc().GetColourScheme(), ColourScheme::PageBackground), 0x00FF00u) << "previewed";
    dialog->reject();
}

} // namespace
