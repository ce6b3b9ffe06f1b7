#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include <memory>

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/ui/services/DialogService.h"
#include "support/ColourSelectorScript.h"
#include "support/document/DocumentFixture.h"
#include "tables/ui/TableCellFillDlg.h"
#include "tables/ui/TableSolidFillPage.h"

// The cell fill page's "&Edit" opens the colour selector on the solid
// colour: OK there gives the page the chosen colour at the page's tint,
// Cancel keeps the colour; with no solid type chosen the button is off.
TEST(CellFillEdit, EditPicksTheSolidColourKeepingItsTint)
{
    DocumentFixture site;
    TableCellFillDlg page(&site.GetDocument());
    VorelGDI::CRGBColour tinted(0x0000FFu);
    tinted.SetTint(-30);
    const VorelGDI::CFillSolid red(tinted);
    page.SetFill(&red);
    auto* edit = page.findChild<QPushButton*>(QString::number(TableCellFillDlg::IDC_EDIT));
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isEnabled());
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel([](QWidget& window) { TypeColourIntoSelector(window, 0x00FF00u); });
        edit->click();
        EXPECT_EQ(dialogs.GetRemaining(), 0);
    }
    std::unique_ptr<VorelGDI::CFill> kept = page.GetResult();
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(*kept == red);

    ScriptedDialogs dialogs;
    AnswerSelectorWith(dialogs, 0x00FF00u);
    edit->click();
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    std::unique_ptr<VorelGDI::CFill> result = page.GetResult();
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(result.get());
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->GetColour().GetRGB(), 0x00FF00u);
    EXPECT_EQ(solid->GetColour().GetTint(), -30);

    // Nothing chosen: nothing to edit.
    page.SetFill(nullptr);
    page.findChild<QListWidget*>()->setCurrentRow(-1);
    EXPECT_FALSE(edit->isEnabled());
}
