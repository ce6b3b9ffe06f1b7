/*
 * These tests run the dialog that manages a document's colour schemes, using its real grid,
 * buttons and name field. The fixture gives the document two schemes and the application table
 * one, then opens the dialog. Selecting a cell loads its scheme into the buttons and the name, and
 * the update, rename, move, copy and delete handlers act from there. Changes to a listed scheme
 * reach the shared object at once, while the list's order and members reach the document only
 * through accept.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "colour/ui/ColourSchemeGridCategoryCtrl.h"
#include "colour/ui/DocumentColourSchemeManager.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "settings/AppColourSchemeTable.h"
#include "support/document/DocumentFixture.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "ui/controls/SchemeCombo.h"
#include "ui/previews/ColourSchemeCell.h"
#include "platform/ui/grids/CGridCtrl.h"

namespace {

// Slot i holds first + i, so a colour read back names both its scheme and its slot: 0x200007 is
// slot 7 of the scheme made with 0x200000.
Kernel::CPtr<ColourScheme> MakeScheme(const char16_t* name, DWORD first)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme());
    scheme->SetName(CString(name));
    for (UINT i = 0; i < ColourScheme::kColourCount; ++i) {
        const VorelGDI::CRGBColour colour(first + i);
        scheme->SetColour(i, &colour);
    }
    scheme->SetTransparentBackground(false);
    scheme->SetTransparentPageBackground(false);
    return scheme;
}

// A null scheme and an empty slot both give 0xFFFFFFFF, a value outside the 24-bit colours used
// here.
DWORD SlotOf(const ColourScheme* scheme, UINT slot)
{
    return scheme && scheme->GetColour(slot) ? scheme->GetColour(slot)->GetRGB() : 0xFFFFFFFFu;
}

class TemplateSchemes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application table is shared by the whole process, so its contents are saved before
        // Clear and put back in TearDown; otherwise later tests would see "Shared" in it.
        m_saved.CopyFrom(GetAppColourSchemeTable());
        GetAppColourSchemeTable().Clear();
        GetAppColourSchemeTable().Append(*MakeScheme(u"Shared", 0x500000), false);
        Doc().SetQuiet(true);
        m_first = MakeScheme(u"First", 0x100000);
        m_second = MakeScheme(u"Second", 0x200000);
        // The document's list holds these same objects, so a test can watch an in-place edit
        // through m_first and m_second.
        Doc().GetSchemes() = {m_first, m_second};
        Open();
    }
    void Open()
    {
        // Also used to open the dialog a second time in one test; the assignment destroys the
        // previous one.
        m_dialog = std::make_unique<DocumentColourSchemeManager>(&Doc());
        m_dialog->InitDialog();
        m_dialog->resize(700, 500);
        m_dialog->show();
        // Lets pending show and layout events run, so that the cells have real rectangles for
        // Select to click on.
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The dialog was given a pointer to the document, so it goes first, while the fixture
        // still owns that document.
        m_dialog.reset();
        GetAppColourSchemeTable().CopyFrom(m_saved);
    }
    DornelDoc& Doc() { return m_fixture.GetDocument(); }
    ColourScheme* Cell(int index) const
    {
        const auto* cell = dynamic_cast<ColourSchemeCell*>(m_dialog->GetGrid()->GetCell(0, index));
        // Null when the cell isn't a scheme cell.
        return cell ? cell->GetScheme() : nullptr;
    }
    int CellCount() const { return m_dialog->GetGrid()->GetCellCount(0); }
    // A click on the cell, as the user selects it.
    void Select(int index) const
    {
        VorelUiGdi::CGridCtrl& cells = *m_dialog->GetGrid()->GetSectionGrid(0);
        const QRect box = cells.GetItemRect(index);
        // A failed ASSERT leaves only this helper, not the calling test, and it needs the helper
        // to return void.
        ASSERT_FALSE(box.isEmpty()) << "cell " << index << " is not shown";
        QTest::mouseClick(cells.viewport(), Qt::LeftButton, {}, box.center());
    }
    std::vector<CString> DocumentNames() { 
        std::vector<CString> names;
        for (const auto& scheme : Doc().GetSchemes())
            names.push_back(scheme->GetName());
        return names;
    }

    DocumentFixture m_fixture;
    ColourSchemeTable m_saved;
    Kernel::CPtr<ColourScheme> m_first;
    Kernel::CPtr<ColourScheme> m_second;
    std::unique_ptr<DocumentColourSchemeManager> m_dialog;
};

TEST_F(TemplateSchemes, SelectingACellShowsItsSlotsOnTheButtons)
{
    EXPECT_EQ(CellCount(), 2);
    EXPECT_TRUE(m_dialog->GetButton(9)->IsColourNone()) << "the on-page button starts with no colour";
    EXPECT_EQ(m_dialog->GetButton(0)->GetColour(), 0xFFFFFFu);
    Select(1);
    // Buttons 24271 to 24281 show slots 0 to 6, 8, 7, 10 and 9.
    const UINT buttonSlots[] = {0, 1, 2, 3, 4, 5, 6, 8, 7, 10, 9};
    // The order differs from the slots only at the end: button 7 shows slot 8, button 8 slot 7,
    // button 9 slot 10 and button 10 slot 9. Button 8 is therefore the background.
    for (int i = 0; i < DocumentColourSchemeManager::kButtonCount; ++i)
        EXPECT_EQ(m_dialog->GetButton(i)->GetColour(), 0x200000u + buttonSlots[i]) << i;
    EXPECT_EQ(m_dialog->GetNameEdit()->text(), QStringLiteral("Second"));
    m_second->SetTransparentBackground(true);
    // The flag was set on the scheme behind the dialog's back. Going to another cell and returning
    // makes the buttons load it again.
    Select(0);
    Select(1);
    EXPECT_TRUE(m_dialog->GetButton(8)->IsColourNone()) << "a transparent background shows no colour";
}

// Update/New with the background showing no colour: the scheme's
// background is transparent and the button's value still lands in slot 7;
// a name differing only in case is a new scheme.
TEST_F(TemplateSchemes, UpdateOrNewByExactName)
{
    Select(0);
    m_dialog->GetButton(8)->SetColour(0x0A0B0C);
    // Showing no colour doesn't erase the value set just before, which is what lets 0x0A0B0C
    // arrive in slot 7 below.
    m_dialog->GetButton(8)->SetColourNone();
    m_dialog->GetButton(0)->SetColour(0x111111);
    // The name field still reads "First" from the selection, so this finds the listed scheme and
    // updates it instead of adding one.
    m_dialog->OnUpdateOrNew();
    EXPECT_EQ(CellCount(), 2);
    EXPECT_TRUE(m_first->GetTransparentBackground());
    EXPECT_EQ(SlotOf(m_first.get(), ColourScheme::Background), 0x0A0B0Cu);
    EXPECT_EQ(SlotOf(m_first.get(), 0), 0x111111u) << "the listed scheme changes in place";

    m_dialog->GetNameEdit()->setText(QStringLiteral("FIRST"));
    m_dialog->OnUpdateOrNew();
    ASSERT_EQ(CellCount(), 3);
    EXPECT_EQ(Cell(2)->GetName(), CString(u"FIRST"));
    // The added scheme goes to the end and becomes the selection.
    EXPECT_EQ(m_dialog->GetSelectedScheme(), Cell(2));
    m_dialog->GetNameEdit()->setText(QString());
    m_dialog->OnUpdateOrNew();
    EXPECT_EQ(CellCount(), 3) << "an empty name does nothing";
}

// Cancel keeps what changed in place but not the list's order or members;
// Close writes the grid's order back.
TEST_F(TemplateSchemes, CloseWritesTheListAndCancelLeavesIt)
{
    Select(1);
    m_dialog->GetButton(0)->SetColour(0x222222);
    m_dialog->OnUpdateOrNew();
    m_dialog->OnMove(-1);
    // Each call adds another copy of the application scheme, even when one of the same name is
    // there: 2 + 2 = 4 cells.
    m_dialog->OnCopyToDocument();
    m_dialog->OnCopyToDocument();
    EXPECT_EQ(CellCount(), 4);
    m_dialog->reject();
    EXPECT_EQ(DocumentNames(), (std::vector<CString>{CString(u"First"), CString(u"Second")}));
    // The update wrote to the shared scheme object before the cancel, so it survives.
    EXPECT_EQ(SlotOf(m_second.get(), 0), 0x222222u);

    // The new dialog starts again from the document's unchanged order, First then Second.
    Open();
    Select(1);
    m_dialog->OnMove(-1);
    m_dialog->OnCopyToDocument();
    m_dialog->OnCopyToDocument();
    m_dialog->accept();
    EXPECT_EQ(DocumentNames(), (std::vector<CString>{CString(u"Second"), CString(u"First"), CString(u"Shared"),
                                                     CString(u"Shared")}));
    // Equal names don't mean a shared object: editing one copy must not alter the other or the
    // application table's entry.
    EXPECT_NE(Doc().GetSchemes()[2].get(), Doc().GetSchemes()[3].get()) << "two independent copies";
    EXPECT_NE(Doc().GetSchemes()[2].get(), GetAppColourSchemeTable().GetAt(0));
}

TEST_F(TemplateSchemes, RenameDeleteAndTheEndsOfTheList)
{
    Select(0);
    m_dialog->GetNameEdit()->setText(QStringLiteral("Renamed"));
    m_dialog->OnRename();
    EXPECT_EQ(m_first->GetName(), CString(u"Renamed"));
    m_dialog->OnMove(-1);
    EXPECT_EQ(Cell(0), m_first.get()) << "the first cannot move up";
    // The refused move keeps the selection, so this deletes the renamed scheme and leaves Second.
    m_dialog->OnDelete();
    EXPECT_EQ(CellCount(), 1);
    m_dialog->accept();
    EXPECT_EQ(DocumentNames(), std::vector<CString>{CString(u"Second")});
}

// A colour button opens the flyout; "none" is offered only for the two
// background buttons.
TEST_F(TemplateSchemes, TheButtonsPickThroughTheFlyout)
{
    for (const int button : {0, 9}) {
        ScriptedDialogs script;
        int cells = 0;
        script.AnswerOK([&](QWidget& window) {
            auto& flyout = static_cast<FillSwatchFlyout&>(window);
            cells = flyout.GetCellCount();
            // Cell 0 is "none" for button 9 but a colour for button 0, so the same choice must end
            // differently.
            flyout.ChooseCell(0);
        });
        m_dialog->PickButtonColour(button);
        // The on-page button starts with no colour, so its check below would hold even if no
        // flyout had opened. An empty script shows that the answer was really used.
        EXPECT_EQ(script.GetRemaining(), 0);
        if (button == 9)
            EXPECT_TRUE(m_dialog->GetButton(button)->IsColourNone());
        else
            EXPECT_FALSE(m_dialog->GetButton(button)->IsColourNone());
    }
}

} // namespace
