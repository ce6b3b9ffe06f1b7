/*
 * Checks the Schemes panel and the colour scheme designer in a started program. The fixture adds
 * two schemes to the application's table and gives the document one with the name of the first, so
 * the tests tell schemes apart by name and first colour together. They apply a scheme through the
 * panel or the designer, then compare the document's scheme, the undo stack and, for the designer,
 * the picture of the page. The application's table is shared, so it is saved before the additions
 * and put back after each test.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <QLineEdit>

#include "StartedStudio.h"
#include "colour/ui/ColourSchemeDesignerDlg.h"
#include "colour/ui/ColourSchemeDesignerDlgColourTab.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "settings/SchemeColour.h"
#include "model/ColourScheme.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "settings/AppColourSchemeTable.h"
#include "ui/panels/CSchemesPropertiesDlg.h"
#include "ui/panels/DNDockPane.h"

namespace {

constexpr UINT kUndo = 57643;

// Fills each colour of the scheme with first plus its index, so 0x303030 gives 0x303030, 0x303031
// and so on. The first colour is thus enough to recognise the scheme.
Kernel::CPtr<ColourScheme> MakeScheme(const char16_t* name, DWORD first)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme());
    scheme->SetName(CString(name));
    for (UINT i = 0; i < ColourScheme::kColourCount; ++i) {
        const VorelGDI::CRGBColour colour(first + i);
        scheme->SetColour(i, &colour);
    }
    return scheme;
}

// A missing scheme or colour gives 0xFFFFFFFF, which is no 24-bit colour and so equals none of the
// test schemes.
DWORD FirstColourOf(const ColourScheme* scheme)
{
    return scheme && scheme->GetColour(0) ? scheme->GetColour(0)->GetRGB() : 0xFFFFFFFFu;
}

// The started program's new site with a scheme of its own named like an
// application scheme, the Schemes tab in front.
class SchemesPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_studio.IsStarted());
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        // Has to come before the two Append calls, or TearDown would put the test schemes back as
        // well.
        m_saved.CopyFrom(GetAppColourSchemeTable());
        GetAppColourSchemeTable().Append(*MakeScheme(u"Twin", 0x101010), false);
        GetAppColourSchemeTable().Append(*MakeScheme(u"Other", 0x202020), false);
        // The entry in the list and the scheme set as current come from two calls: equal in name
        // and colours, but separate objects.
        m_document->GetSchemes().push_back(MakeScheme(u"Twin", 0x303030));
        m_document->SetColourScheme(MakeScheme(u"Twin", 0x303030).get(), 1);
        m_document->GetCmdStack()->Clear();
        DNDockPane* pane = m_studio.TabManager().FindPaneByCommand(CSchemesPropertiesDlg::kCommandId);
        ASSERT_NE(pane, nullptr);
        m_studio.TabManager().SetFrontPane(pane);
        QCoreApplication::processEvents();
        m_panel = dynamic_cast<CSchemesPropertiesDlg*>(
            m_studio.TabManager().FindPanelByCommand(CSchemesPropertiesDlg::kCommandId));
        ASSERT_NE(m_panel, nullptr);
        // The tests look up cells by index, so the grid is filled once more with the schemes as
        // they now stand.
        m_panel->FillGrid();
    }
    void TearDown() override
    {
        // Without this Twin and Other would still be in the table for later tests in the same
        // process.
        GetAppColourSchemeTable().CopyFrom(m_saved);
        // Must precede Close, which may ask about the changed document.
        m_env.m_boxes.Answer(IDNO);
        m_studio.Close();
    }

    // Compares the first colour too, since two schemes are called Twin. Cells without a scheme are
    // passed over; -1 means no match.
    int IndexOf(const char16_t* name, DWORD first) const
    {
        for (int i = 0; i < m_panel->GetGrid()->GetItemCount(); ++i)
            if (const ColourScheme* scheme = m_panel->GetSchemeAt(i);
                scheme && scheme->GetName() == CString(name) && FirstColourOf(scheme) == first)
                return i;
        return -1;
    }

    AppTestEnvironment m_env;
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    CSchemesPropertiesDlg* m_panel = nullptr;
    ColourSchemeTable m_saved;
};

// With equal names the document's own scheme is the one selected.
TEST_F(SchemesPanel, TheSitesOwnSchemeComesFirstAndIsSelected)
{
    VorelUiGdi::CGridCtrl& grid = *m_panel->GetGrid();
    const int own = IndexOf(u"Twin", 0x303030);
    const int application = IndexOf(u"Twin", 0x101010);
    ASSERT_GE(own, 0);
    // Checks the order and also rules out -1, as own is at least 0.
    ASSERT_GT(application, own);
    EXPECT_EQ(grid.GetSelectedItems(), std::vector<int>{own});
    EXPECT_FALSE(m_document->GetCmdStack()->CanUndo()) << "showing the selection applies nothing";
}

TEST_F(SchemesPanel, AClickAppliesTheSchemeAsOneStep)
{
    VorelUiGdi::CGridCtrl& grid = *m_panel->GetGrid();
    const int other = IndexOf(u"Other", 0x202020);
    ASSERT_GE(other, 0);
    // Calls the panel's handler with the cell's index, so no mouse position in the grid is needed.
    m_panel->ApplyCell(other);
    EXPECT_EQ(FirstColourOf(m_document->GetColourScheme()), 0x202020u);
    EXPECT_EQ(m_document->GetColourScheme()->GetName(), CString(u"Other"));
    ASSERT_TRUE(m_document->GetCmdStack()->CanUndo(0));
    EXPECT_EQ(m_document->GetCmdStack()->GetUndoDescription(0, 100), CString(u"Set Color Scheme"));
    // Step 0 exists and step 1 does not, so the click made exactly one.
    EXPECT_FALSE(m_document->GetCmdStack()->CanUndo(1));
    // The change of scheme moves the selection to it.
    EXPECT_EQ(grid.GetSelectedItems(), std::vector<int>{other});
    m_studio.Run(kUndo);
    EXPECT_EQ(FirstColourOf(m_document->GetColourScheme()), 0x303030u);
    // A cell without a scheme does nothing.
    m_panel->ApplyCell(grid.GetItemCount() + 3);
    EXPECT_FALSE(m_document->GetCmdStack()->CanUndo());
}

TEST_F(SchemesPanel, TheMenuOpensTheDesigner)
{
    ASSERT_TRUE(m_studio.Enabled(CSchemesPropertiesDlg::ID_SCHEME_DESIGNER));
    // Must exist before Run, which opens the dialog that it answers.
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel();
    m_studio.Run(CSchemesPropertiesDlg::ID_SCHEME_DESIGNER);
    ASSERT_EQ(dialogs.GetShown().size(), 1u);
    EXPECT_EQ(dialogs.GetShown()[0], QStringLiteral("ColourSchemeDesignerDlg"));
    EXPECT_FALSE(m_document->GetCmdStack()->CanUndo()) << "Cancel leaves nothing";
}

TEST_F(SchemesPanel, WithoutASiteTheGridIsEmptyAndDisabled)
{
    // Only the panel is told that the view is gone; the site itself stays open.
    m_panel->OnViewDeactivate(nullptr);
    EXPECT_EQ(m_panel->GetGrid()->GetItemCount(), 0);
    EXPECT_FALSE(m_panel->GetGrid()->isEnabled());
    EXPECT_FALSE(m_panel->IsActive());
}

// The road of the designer: Tools > Color Scheme Designer, a new base
// colour populated into the scheme and OK recolour a box in scheme colour
// 1; Undo gives the page back exactly.
TEST_F(SchemesPanel, TheDesignerRecoloursThePageAndUndoTakesItBack)
{
    Spread* spread = m_studio.View()->GetCurrentSpread();
    ASSERT_NE(spread, nullptr);
    V2DPolyCurve curves;
    curves.AddCurve(ShapeTest::Square(36000, 100000, 50000));
    auto* box = new PolyCurveObject;
    box->SetCurve(curves);
    // Index 0 is the scheme colour 1 named above. The fill refers to the scheme instead of holding
    // a fixed colour, so the box changes without being edited.
    const SchemeColour first(0, m_document->GetColourScheme());
    const VorelGDI::CFillSolid fill(first);
    box->SetBrushFill(&fill);
    spread->GetNextLayer()->AddObject(box, true);
    m_document->GetCmdStack()->Clear();
    // The box went straight into the layer, so the views are refreshed before the first picture is
    // taken.
    m_document->UpdateAllViews(nullptr, 0, nullptr);
    QCoreApplication::processEvents();
    const QImage before = m_studio.View()->grab().toImage();

    ASSERT_TRUE(m_studio.Enabled(35263));
    {
        ScriptedDialogs dialogs;
        // Runs on the dialog while Run is still going. The cast is unchecked and needs the
        // designer to be the dialog that opens; the edit field is found by its control number as
        // object name.
        dialogs.AnswerOK([](QWidget& window) {
            auto& designer = static_cast<ColourSchemeDesignerDlg&>(window);
            designer.findChild<QLineEdit*>(QString::number(ColourSchemeDesignerDlgColourTab::IDC_BASE_COLOUR))
                ->setText(QStringLiteral("00C000"));
            // Comes after setText, as the scheme is populated from the base colour in the field.
            designer.GetColourTab()->OnPopulate();
        });
        m_studio.Run(35263);
        // The one scripted answer was used up, so the dialog did open.
        EXPECT_EQ(dialogs.GetRemaining(), 0);
    }
    EXPECT_NE(FirstColourOf(m_document->GetColourScheme()), 0x303030u);
    EXPECT_EQ(m_document->GetCmdStack()->GetUndoDescription(0, 100), CString(u"Set Color Scheme"));
    EXPECT_FALSE(m_document->GetCmdStack()->CanUndo(1));
    QCoreApplication::processEvents();
    EXPECT_NE(m_studio.View()->grab().toImage(), before) << "the box takes the new scheme colour";
    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_EQ(FirstColourOf(m_document->GetColourScheme()), 0x303030u);
    // Compares the whole view pixel by pixel, so the page must be drawn exactly as before, not
    // just hold the old scheme.
    EXPECT_EQ(m_studio.View()->grab().toImage(), before);
}

} // namespace
