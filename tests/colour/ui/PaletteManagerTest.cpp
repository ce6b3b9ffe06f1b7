/*
 * Checks the palette manager, which edits a working copy of the document's colour table and writes
 * it back only on OK. Open initialises the dialog without a modal loop, so the tests call its
 * handlers directly and finish with accept or reject. Scripted selectors, file dialogs and message
 * boxes give the answers a user would. Colours count as duplicates when value and name both match,
 * so the tests distinguish picking a palette colour from typing its code.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>

#include <vector>

#include "support/ModelPromptsShown.h"
#include "colour/PaletteFileList.h"
#include "colour/PaletteFiles.h"
#include "colour/ui/PaletteManager.h"
#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "document/IDornelDocListener.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppFillTables.h"
#include "settings/FillTable.h"
#include "support/ColourSelectorScript.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"

namespace {

// Records the update hints of a document in the order they arrive. It registers itself on
// construction and leaves on destruction, so the document must outlive it.
class Hints : public IDornelDocListener
{
public:
    explicit Hints(DornelDoc& document) : m_document(document) { m_document.AddListener(this); }
    ~Hints() override { m_document.RemoveListener(this); }
    void OnDocumentUpdate(CView*, LONG hint, CObject*) override { heard.push_back(hint); }
    std::vector<LONG> heard;

private:
    DornelDoc& m_document;
};

// Gives 0xFFFFFFFF when the entry is not a solid fill. An RGB value leaves the high byte zero, so
// a comparison with a real colour then fails instead of matching by chance.
DWORD ColourAt(FillTable& table, int index)
{
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(table.GetFill(index));
    return solid ? solid->GetColour().GetRGB() : 0xFFFFFFFFu;
}

// An entry that is not a solid fill and a colour without a name both give an empty string, so an
// empty result does not tell them apart.
CString NameAt(FillTable& table, int index)
{
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(table.GetFill(index));
    return solid ? solid->GetColour().GetName() : CString();
}

// The colour selector answers with the palette's colour of this value,
// picked as a user picks it: the same colour, name and all.
void Choose(ScriptedDialogs& dialogs, DWORD rgb)
{
    AnswerSelectorWithPicked(dialogs, rgb);
}

// The colour selector answers with a plain colour of this value, its code
// typed: a colour of its own, whatever the palette holds.
void Type(ScriptedDialogs& dialogs, DWORD rgb)
{
    AnswerSelectorWith(dialogs, rgb);
}

class PaletteManagerDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Doc().SetQuiet(true);
        DocFillTableSolid& palette = *Doc().GetColourTable();
        // Emptied first so that the order is known: Red is 0, Green is 1 and Blue is 2.
        palette.Clear();
        palette.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x0000FFu, CString(u"Red"))));
        palette.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x00FF00u, CString(u"Green"))));
        palette.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0xFF0000u, CString(u"Blue"))));
    }
    // The palette is copied when the dialog is set up, so a test must prepare the document's table
    // before it calls this.
    std::unique_ptr<PaletteManager> Open()
    {
        auto dialog = std::make_unique<PaletteManager>(&Doc());
        dialog->InitDialog();
        return dialog;
    }
    DornelDoc& Doc() { return m_fixture.GetDocument(); }

    TempDir m_dir;
    DocumentFixture m_fixture;
};

TEST_F(PaletteManagerDialog, TheTitleNamesTheFileAndItsChanges)
{
    const CString file(m_dir.File(QStringLiteral("Mine.plt")));
    // The file has to exist before the dialog opens, since a palette name whose file is gone
    // leaves the title bare, as the end of this test shows.
    ASSERT_TRUE(SavePaletteFile(file, *Doc().GetColourTable()));
    Doc().SetPaletteName(file);
    auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Palette Manager - Mine.plt"));
    // Moving Blue up one place changes only the order, and that already counts as a modification.
    dialog->MoveColour(2, -1);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Palette Manager - Mine.plt (Modified)"));
    {
        ScriptedFileDialogs files;
        files.AnswerPath(CString(m_dir.File(QStringLiteral("Other.plt"))));
        dialog->OnSaveToFile();
    }
    // Saving moves the dialog over to the new file and clears the modified mark at the same time.
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Palette Manager - Other.plt"));
    EXPECT_FALSE(PaletteFileList::Instance().IsBuilt()) << "the submenu is built again";

    // A file that is gone leaves the dialog without a name.
    Doc().SetPaletteName(CString(m_dir.File(QStringLiteral("gone.plt"))));
    auto second = Open();
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Palette Manager"));
    EXPECT_TRUE(second->GetPaletteFileName().IsEmpty());
}

// Modify makes no check; OK then refuses the second equal colour once.
TEST_F(PaletteManagerDialog, ADuplicateMadeByModifyIsRefusedOnOK)
{
    auto dialog = Open();
    dialog->GetGrid()->SelectItem(2);
    {
        ScriptedDialogs dialogs;
        // Blue is replaced by the palette's own Red, name included, so entries 0 and 2 become
        // equal in full.
        Choose(dialogs, 0x0000FF);
        dialog->OnModifyColour();
    }
    EXPECT_EQ(dialog->GetWorkingPalette().GetCount(), 3);
    EXPECT_EQ(ColourAt(dialog->GetWorkingPalette(), 2), 0x0000FFu);
    ModelPromptsShown prompts;
    ScriptedMessageBoxes boxes;
    // Created just before accept, so that only the hints sent by OK are collected.
    Hints hints(Doc());
    dialog->accept();
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{6002});
    DocFillTableSolid& palette = *Doc().GetColourTable();
    // The later of the equal entries is dropped and the first keeps its place, leaving Red and
    // Green.
    ASSERT_EQ(palette.GetCount(), 2);
    EXPECT_EQ(ColourAt(palette, 0), 0x0000FFu);
    EXPECT_EQ(ColourAt(palette, 1), 0x00FF00u);
    // The whole list is compared, so an extra hint or another order fails too.
    EXPECT_EQ(hints.heard, (std::vector<LONG>{49, 66}));
}

TEST_F(PaletteManagerDialog, NewRefusesAColourThePaletteHas)
{
    auto dialog = Open();
    {
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        // Green is picked with its name and so equals entry 1. New refuses it on the spot, whereas
        // Modify lets a duplicate stand until OK.
        Choose(dialogs, 0x00FF00);
        dialog->OnNewColour();
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{6002});
    }
    EXPECT_EQ(dialog->GetWorkingPalette().GetCount(), 3);
    {
        ScriptedDialogs dialogs;
        Type(dialogs, 0x123456);
        dialog->OnNewColour();
    }
    ASSERT_EQ(dialog->GetWorkingPalette().GetCount(), 4);
    // The new colour goes to the end, at index 3, and becomes the only selected one.
    EXPECT_EQ(dialog->GetGrid()->GetSelectedItems(), std::vector<int>{3});
    EXPECT_TRUE(dialog->IsModified());
    dialog->reject();
    EXPECT_EQ(Doc().GetColourTable()->GetCount(), 3) << "Cancel leaves the site's palette";
}

TEST_F(PaletteManagerDialog, MovesAndTheEndsOfThePalette)
{
    auto dialog = Open();
    FillTable& working = dialog->GetWorkingPalette();
    // Answers false both for a command that is disabled and for one that the cell does not offer.
    const auto enabled = [&](int cell, UINT id) {
        for (const auto& [command, on] : dialog->GetContextCommands(cell))
            if (command == id)
                return on;
        return false;
    };
    EXPECT_FALSE(enabled(0, PaletteManager::ID_MOVE_UP));
    EXPECT_TRUE(enabled(0, PaletteManager::ID_MOVE_DOWN));
    EXPECT_FALSE(enabled(2, PaletteManager::ID_MOVE_DOWN));
    dialog->GetGrid()->SelectItem(2);
    dialog->OnContextCommand(PaletteManager::ID_MOVE_UP);
    EXPECT_EQ(NameAt(working, 1), CString(u"Blue"));
    // Sent without selecting again, so it works only if the selection followed Blue from index 2
    // to index 1. The order goes from Red, Blue, Green back to Red, Green, Blue.
    dialog->OnContextCommand(PaletteManager::ID_MOVE_DOWN);
    EXPECT_EQ(NameAt(working, 2), CString(u"Blue"));
    EXPECT_EQ(NameAt(working, 1), CString(u"Green"));

    // One colour offers neither move.
    Doc().GetColourTable()->Clear();
    Doc().GetColourTable()->Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x0000FFu, CString(u"Red"))));
    // A second dialog is needed because the first still works on its copy of the three colours.
    auto single = Open();
    for (const auto& [command, on] : single->GetContextCommands(0))
        if (command == PaletteManager::ID_MOVE_UP || command == PaletteManager::ID_MOVE_DOWN)
            EXPECT_FALSE(on);
}

TEST_F(PaletteManagerDialog, ARenameThatDiffersOnlyInCaseRenames)
{
    auto dialog = Open();
    dialog->GetGrid()->SelectItem(0);
    dialog->ShowColour(dialog->GetSelectedColour());
    dialog->GetNameEdit()->setText(QStringLiteral("RED"));
    // Called directly in place of moving the focus. The comparison with the old name must respect
    // case, or RED would pass for Red and the rename would be lost.
    dialog->OnNameKillFocus();
    EXPECT_EQ(NameAt(dialog->GetWorkingPalette(), 0), CString(u"RED"));
    EXPECT_TRUE(dialog->IsModified());
}

TEST_F(PaletteManagerDialog, RemoveAsksAndLoadReplacesOrRefuses)
{
    auto dialog = Open();
    dialog->GetGrid()->SelectItem(1);
    {
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDYES);
        dialog->OnRemoveColours();
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        EXPECT_EQ(boxes.GetShown()[0].stringId, 4799u);
    }
    EXPECT_EQ(dialog->GetWorkingPalette().GetCount(), 2);
    // Green is gone and Blue has moved up from index 2 to 1.
    EXPECT_EQ(NameAt(dialog->GetWorkingPalette(), 1), CString(u"Blue"));

    // A file of neither form: message 1438, nothing changes.
    const QString bad = m_dir.File(QStringLiteral("bad.plt"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no palette");
    // Closed before the load so that the bytes are in the file when the dialog reads it.
    file.close();
    {
        ScriptedFileDialogs files;
        ScriptedMessageBoxes boxes;
        files.AnswerPath(CString(bad));
        dialog->OnLoadPalette();
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{1438});
    }
    // Two and not three, since Green was removed above. The list and the grid are both checked, as
    // a refused file must clear neither.
    EXPECT_EQ(dialog->GetWorkingPalette().GetCount(), 2);
    EXPECT_EQ(dialog->GetGrid()->GetItemCount(), 2);
}

// A colour of a value the palette has, under a name of its own, is another
// colour: New adds it and OK keeps both.
TEST_F(PaletteManagerDialog, AValueThePaletteHasUnderAnotherNameIsKept)
{
    auto dialog = Open();
    {
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        // The code is typed, so the colour has Green's value but not its name.
        Type(dialogs, 0x00FF00);
        dialog->OnNewColour();
        EXPECT_TRUE(boxes.GetShownIds().empty());
    }
    ASSERT_EQ(dialog->GetWorkingPalette().GetCount(), 4);
    ScriptedMessageBoxes boxes;
    dialog->accept();
    EXPECT_TRUE(boxes.GetShownIds().empty());
    DocFillTableSolid& palette = *Doc().GetColourTable();
    ASSERT_EQ(palette.GetCount(), 4);
    EXPECT_EQ(ColourAt(palette, 1), 0x00FF00u);
    // The equal value stays at the end under its own name, and Green keeps index 1.
    EXPECT_EQ(ColourAt(palette, 3), 0x00FF00u);
    EXPECT_EQ(NameAt(palette, 1), CString(u"Green"));
}

// The shipped palette goes through OK whole, in its order, without a word.
TEST_F(PaletteManagerDialog, OKKeepsTheShippedPaletteWhole)
{
    DocFillTableSolid& palette = *Doc().GetColourTable();
    // Replaces the three colours from SetUp and has to come before Open, which takes the copy.
    palette.CopyFrom(GetAppFillTableSolid());
    ASSERT_EQ(palette.GetCount(), 324);
    auto dialog = Open();
    ScriptedMessageBoxes boxes;
    dialog->accept();
    EXPECT_TRUE(boxes.GetShownIds().empty());
    ASSERT_EQ(palette.GetCount(), 324);
    // Fills are compared in full at each index, so a changed name or a swapped pair fails even
    // though the count is right.
    for (int i = 0; i < palette.GetCount(); ++i)
        EXPECT_TRUE(*palette.GetFill(i) == *GetAppFillTableSolid().GetFill(i)) << i;
}

} // namespace
