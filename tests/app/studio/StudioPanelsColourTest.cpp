#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../TextFrames.h"
#include "StartedStudio.h"
#include "model/ColourScheme.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CPantoneColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/mfc/MessageClock.h"
#include "model/text/attributes/ColourAtt.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/selection/CSelection.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/swatches/ColourSliderCtrl.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "settings/SchemeColour.h"
#include "ui/panels/CColourPropertiesDlg.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/YoutubeObject.h"

namespace {

constexpr UINT kUndo = 57643;

// The started program's new site with one box filled orange (255, 128, 0)
// on its first page, the Colour tab in front of its group and a clock that
// moves only when told.
class ColourPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageClock::Install(&m_clock);
        ASSERT_TRUE(m_studio.IsStarted());
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        Spread* spread = m_studio.View()->GetCurrentSpread();
        ASSERT_NE(spread, nullptr);
        V2DPolyCurve curves;
        curves.AddCurve(ShapeTest::Square(36000, 100000, 50000));
        m_box = new PolyCurveObject;
        m_box->SetCurve(curves);
        ShapeTest::SetSolidBrush(*m_box, VorelGDI::MakeColourWord(255, 128, 0));
        spread->GetNextLayer()->AddObject(m_box, true);
        m_document->GetCmdStack()->Clear();
        m_panel = m_studio.ShowPanel<CColourPropertiesDlg>(CColourPropertiesDlg::kCommandId);
        ASSERT_NE(m_panel, nullptr);
        ASSERT_TRUE(m_panel->isVisible());
        m_studio.View()->SelectObject(m_box, true);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        m_env.m_boxes.Answer(IDNO);
        m_studio.Close();
        MessageClock::Install(nullptr);
    }

    // The texts of the rows shown: label and edit.
    std::vector<QString> Shown() const
    {
        std::vector<QString> rows;
        for (int row = 0; row < 4; ++row)
            if (m_panel->GetEdit(row)->width() > 0)
                rows.push_back(m_panel->GetRowLabel(row)->text() + u'=' + m_panel->GetEdit(row)->text());
        return rows;
    }
    void ChooseModel(int index)
    {
        QComboBox* list = m_panel->GetModelList();
        list->setFocus();
        while (list->currentIndex() < index)
            QTest::keyClick(list, Qt::Key_Down);
        while (list->currentIndex() > index)
            QTest::keyClick(list, Qt::Key_Up);
    }
    // Lets the coalescing timer run out.
    void Settle()
    {
        m_clock.Advance(CColourPropertiesDlg::kApplyDelay);
        QCoreApplication::processEvents();
    }
    const VorelGDI::CFill* BoxFill() const { return m_box->GetBrushFill(); }
    const VorelGDI::CColour& BoxColour() const
    {
        return static_cast<const VorelGDI::CFillSolid*>(BoxFill())->GetColour();
    }
    void Fill(const VorelGDI::CColour& colour, int shade = 0)
    {
        VorelGDI::CFillSolid fill(colour);
        fill.SetShade(shade);
        m_box->SetBrushFill(&fill);
        m_studio.View()->ClearSelection(false);
        m_studio.View()->SelectObject(m_box, true);
        QCoreApplication::processEvents();
    }
    VCCmdStack& Stack() const { return *m_document->GetCmdStack(); }

    ScriptedClock m_clock;
    AppTestEnvironment m_env;
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    PolyCurveObject* m_box = nullptr;
    CColourPropertiesDlg* m_panel = nullptr;
};

using Rows = std::vector<QString>;

// Each model shows the orange fill in its own values; choosing a model
// stores the colour in that model as one step, and Undo shows RGB again.
TEST_F(ColourPanel, EachModelShowsTheRGBFillInItsValues)
{
    ASSERT_EQ(m_panel->GetModel(), CColourPropertiesDlg::ModelRGB);
    const Rows rgb = {"R=255", "G=128", "B=0"};
    EXPECT_EQ(Shown(), rgb);
    struct Row
    {
        int model;
        Rows shown;
        const char* colourClass;
    };
    const std::vector<Row> rows = {
        {CColourPropertiesDlg::ModelCMYK, {"C=0", "M=50", "Y=100", "K=0"}, "CCMYKColour"},
        {CColourPropertiesDlg::ModelHSL, {"H=30", "S=100", "L=50"}, "CHSLColour"},
        {CColourPropertiesDlg::ModelGrey, {"I=151"}, "CMonoColour"},
    };
    for (const Row& row : rows) {
        ChooseModel(row.model);
        EXPECT_EQ(Shown(), row.shown) << row.colourClass;
        EXPECT_EQ(Stack().UndoSize(), 0) << "nothing applied before the delay";
        Settle();
        ASSERT_EQ(Stack().UndoSize(), 1) << row.colourClass;
        EXPECT_EQ(Stack().GetUndoDescription(0, 100).ToQString(), QStringLiteral("Object Fill"));
        EXPECT_STREQ(BoxColour().GetRuntimeClass()->m_lpszClassName, row.colourClass);
        m_studio.Run(kUndo);
        QCoreApplication::processEvents();
        EXPECT_EQ(m_panel->GetModel(), CColourPropertiesDlg::ModelRGB) << row.colourClass;
        EXPECT_EQ(Shown(), rgb) << row.colourClass << " undone";
        Stack().Clear();
    }
}

// Hexadecimal output is RGB's alone: other models show decimals, and RGB
// shows hexadecimal again.
TEST_F(ColourPanel, HexadecimalOnlyInRGB)
{
    EXPECT_TRUE(m_studio.Enabled(CColourPropertiesDlg::ID_HEXADECIMAL));
    m_studio.Run(CColourPropertiesDlg::ID_HEXADECIMAL);
    EXPECT_EQ(Shown(), (Rows{"R=FF", "G=80", "B=00"}));
    ChooseModel(CColourPropertiesDlg::ModelCMYK);
    EXPECT_EQ(Shown(), (Rows{"C=0", "M=50", "Y=100", "K=0"}));
    EXPECT_FALSE(m_studio.Enabled(CColourPropertiesDlg::ID_HEXADECIMAL));
    EXPECT_TRUE(m_panel->IsHexadecimal()) << "the flag stays";
    ChooseModel(CColourPropertiesDlg::ModelRGB);
    EXPECT_EQ(Shown(), (Rows{"R=FF", "G=80", "B=00"}));
    // Typed in hexadecimal, read in hexadecimal.
    QLineEdit* green = m_panel->GetEdit(1);
    green->setFocus();
    green->selectAll();
    QTest::keyClicks(green, QStringLiteral("C0"));
    Settle();
    EXPECT_EQ(BoxColour().GetRGB(), VorelGDI::MakeColourWord(255, 0xC0, 0));
}

// Colours that can only be tinted open the tint row with their entry and
// name; a shaded plain colour opens it as "Tinting".
TEST_F(ColourPanel, TintOnlyColoursOpenTintMode)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    const VorelGDI::CRGBColour accent(0x00AA00);
    scheme->SetColour(1, &accent);
    struct Row
    {
        const char* name;
        std::unique_ptr<VorelGDI::CColour> colour;
        int shade;
        const char* entry;
        const char* label;
    };
    std::vector<Row> rows;
    rows.push_back({"PANTONE", std::make_unique<VorelGDI::CPantoneColour>(185, 1, 2, 0x2E10C8u,
                                                                          CString(u"PANTONE 185 C")),
                    0, "Pantone Tint", "Color: PANTONE 185 C"});
    rows.push_back({"scheme", std::make_unique<SchemeColour>(1, scheme.get()), -30, "Scheme Tint",
                    "Color: Scheme Color 2"});
    rows.push_back({"shaded RGB", std::make_unique<VorelGDI::CRGBColour>(0x336699u, CString(u"Sky")), 40,
                    "Tinting", "Color: Sky"});
    for (const Row& row : rows) {
        Fill(*row.colour, row.shade);
        EXPECT_TRUE(m_panel->IsTintMode()) << row.name;
        EXPECT_EQ(m_panel->GetModelList()->itemText(CColourPropertiesDlg::ModelTint), QString::fromLatin1(row.entry))
            << row.name;
        EXPECT_EQ(Shown(), (Rows{QStringLiteral("T=%1").arg(row.shade)})) << row.name;
        EXPECT_TRUE(m_panel->GetBaseLabel()->isVisible()) << row.name;
        EXPECT_EQ(m_panel->GetBaseLabel()->text(), QString::fromLatin1(row.label)) << row.name;
    }
    // A plain colour ends tint mode.
    Fill(VorelGDI::CRGBColour(0x0000FFu));
    EXPECT_FALSE(m_panel->IsTintMode());
    EXPECT_EQ(Shown(), (Rows{"R=255", "G=0", "B=0"}));
}

// Slider moves closer together than the delay are one step.
TEST_F(ColourPanel, SliderMovesWithinTheDelayAreOneStep)
{
    VorelUiGdi::ColourSliderCtrl* green = m_panel->GetSlider(1);
    green->setFocus();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(green, Qt::Key_Right);
        m_clock.Advance(CColourPropertiesDlg::kApplyDelay - 100);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(Stack().UndoSize(), 0);
    EXPECT_EQ(m_panel->GetEdit(1)->text(), QStringLiteral("131"));
    Settle();
    ASSERT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(BoxColour().GetRGB(), VorelGDI::MakeColourWord(255, 131, 0));
    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_EQ(BoxColour().GetRGB(), VorelGDI::MakeColourWord(255, 128, 0));
    EXPECT_EQ(m_panel->GetEdit(1)->text(), QStringLiteral("128"));
}

// With nothing selected the panel edits the document's default fill and
// records no step.
TEST_F(ColourPanel, WithoutASelectionAnEditWritesTheDefaultFill)
{
    m_studio.View()->ClearSelection(false);
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_panel->IsDefaultsMode());
    QLineEdit* red = m_panel->GetEdit(0);
    red->setFocus();
    red->selectAll();
    QTest::keyClicks(red, QStringLiteral("12"));
    Settle();
    EXPECT_EQ(Stack().UndoSize(), 0);
    const VorelGDI::CFill* stored = nullptr;
    ASSERT_TRUE(m_document->GetAttributesMgr()->GetConst(CString(u"DefaultBrushFill"), stored));
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(stored);
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(VorelGDI::GetRedOf(solid->GetColour().GetRGB()), 12);
    EXPECT_EQ(BoxColour().GetRGB(), VorelGDI::MakeColourWord(255, 128, 0)) << "the box keeps its fill";
}

// A refresh while the user types leaves the focused edit as typed.
TEST_F(ColourPanel, TheFocusedEditIsNeverOverwritten)
{
    QLineEdit* green = m_panel->GetEdit(1);
    green->setFocus();
    green->selectAll();
    QTest::keyClicks(green, QStringLiteral("2"));
    ASSERT_EQ(green->text(), QStringLiteral("2"));
    // The selection reports its fill again before the edit is applied.
    m_document->UpdateAllViews(nullptr, 3, m_studio.View()->GetSelection());
    QCoreApplication::processEvents();
    EXPECT_EQ(green->text(), QStringLiteral("2"));
    EXPECT_EQ(m_panel->GetEdit(0)->text(), QStringLiteral("255")) << "the others follow";
}

// Selected text offers the Text target: its colour shows, and a value
// typed colours the text as one step.
TEST_F(ColourPanel, TheTextTargetColoursTheSelectedText)
{
    Story::FixedMetricsFontProvider fonts;
    Frame* frame = AddTextFrame(*m_document, 0, CRect(36000, 200000, 300000, 300000), fonts);
    frame->SetText(CString(u"Coloured"));
    frame->GetFrameLayout()->FullUpdate();
    Stack().Clear();
    m_studio.View()->SelectObject(frame, true);
    m_studio.View()->GetSelection()->EnsureTextSelection();
    Story::CSelection* text = m_studio.View()->GetTextSelection();
    ASSERT_NE(text, nullptr);
    text->SetCaret(frame->GetTextStart().GetLogPos());
    text->SelectAll();
    m_document->UpdateAllViews(nullptr, 3, m_studio.View()->GetSelection());
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_panel->GetTargetButton(CColourPropertiesDlg::TargetText)->isEnabled());
    QTest::mouseClick(m_panel->GetTargetButton(CColourPropertiesDlg::TargetText), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_panel->IsTextTarget());
    EXPECT_EQ(m_studio.View()->GetColourTarget(), 1) << "the view is told";
    EXPECT_EQ(Shown(), (Rows{"R=0", "G=0", "B=0"})) << "plain text is black";

    QLineEdit* blue = m_panel->GetEdit(2);
    blue->setFocus();
    blue->selectAll();
    QTest::keyClicks(blue, QStringLiteral("200"));
    Settle();
    ASSERT_EQ(Stack().UndoSize(), 1);
    const Kernel::CPtr<Story::CGlyphAttsRange> range = text->GetGlyphAttsRange();
    const auto* colour = dynamic_cast<const ColourAtt*>(range->Get(Story::GlyphAtt::Colour));
    ASSERT_NE(colour, nullptr);
    ASSERT_NE(colour->GetColour(), nullptr);
    EXPECT_EQ(colour->GetColour()->GetRGB(), VorelGDI::MakeColourWord(0, 0, 200));
    // Undo from the page, the typed edit no longer focused.
    m_studio.View()->setFocus();
    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    const Kernel::CPtr<Story::CGlyphAttsRange> undone = text->GetGlyphAttsRange();
    const auto* back = dynamic_cast<const ColourAtt*>(undone->Get(Story::GlyphAtt::Colour));
    EXPECT_TRUE(!back || !back->GetColour() || back->GetColour()->GetRGB() == 0) << "the text is black again";
    EXPECT_EQ(Shown(), (Rows{"R=0", "G=0", "B=0"})) << "the tab follows the text's Undo";
}

// The objects that take no colour from the tab, made afresh.
std::vector<std::pair<const char*, std::function<DrawObject*()>>> WebObjectKinds()
{
    return {
        {"video", [] { return new VideoObject; }},
        {"applet", [] { return new JavaAppletObject; }},
        {"embedded video", [] { return new YoutubeObject; }},
        {"form control", [] { return new WebFormCheckboxObject; }},
    };
}

// Videos, applets, embedded videos and form controls take no colour from
// the tab: selected beside the orange box, even with a fill of their own,
// they leave its values disabled.
TEST_F(ColourPanel, WebObjectsLeaveTheValuesDisabled)
{
    for (const auto& [name, make] : WebObjectKinds()) {
        SCOPED_TRACE(name);
        DrawObject* object = make();
        object->FitToRect(CRect(300000, 100000, 375000, 150000), false);
        ShapeTest::SetSolidBrush(*object, VorelGDI::MakeColourWord(0, 200, 0));
        m_studio.View()->GetCurrentSpread()->GetNextLayer()->AddObject(object, true);
        m_studio.View()->ClearSelection(false);
        m_studio.View()->SelectObject(m_box, true);
        m_studio.View()->SelectObject(object, false);
        QCoreApplication::processEvents();
        ASSERT_EQ(m_studio.View()->GetSelection()->GetCount(), 2);
        EXPECT_FALSE(m_panel->IsDefaultsMode());
        EXPECT_FALSE(m_panel->GetEdit(0)->isEnabled());
        EXPECT_EQ(Stack().UndoSize(), 0);
    }
    // The box alone takes colours again.
    m_studio.View()->ClearSelection(false);
    m_studio.View()->SelectObject(m_box, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_panel->GetEdit(0)->isEnabled());
    EXPECT_EQ(m_panel->GetEdit(0)->text(), QStringLiteral("255"));
}

// Selected alone after an empty selection, each of them is shown as a
// selection that takes no colour: the tab leaves the document's defaults
// (an edit there would change them) and its targets show no fill.
TEST_F(ColourPanel, ALoneWebObjectAfterNoSelectionLeavesTheDefaults)
{
    for (const auto& [name, make] : WebObjectKinds()) {
        SCOPED_TRACE(name);
        DrawObject* object = make();
        object->FitToRect(CRect(300000, 100000, 375000, 150000), false);
        m_studio.View()->GetCurrentSpread()->GetNextLayer()->AddObject(object, true);
        m_studio.View()->ClearSelection(false);
        m_studio.View()->SelectObject(object, true);
        for (int pass = 0; pass < 5; ++pass)
            QCoreApplication::processEvents();
        ASSERT_EQ(m_studio.View()->GetSelection()->GetCount(), 1);
        EXPECT_EQ(m_studio.View()->GetSelection()->GetAt(0), object);
        EXPECT_FALSE(m_panel->IsDefaultsMode()) << "the tab still shows the defaults";
        for (int target = 0; target < 3; ++target)
            EXPECT_EQ(m_panel->GetTargetButton(target)->GetColourBarFill(), nullptr) << target;
        EXPECT_FALSE(m_panel->GetEdit(0)->isEnabled());
        EXPECT_EQ(Stack().UndoSize(), 0);
    }
    // The box chosen next shows its orange again.
    m_studio.View()->SelectObject(m_box, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_panel->GetEdit(0)->isEnabled());
    EXPECT_EQ(Shown(), (Rows{"R=255", "G=128", "B=0"}));
}

} // namespace
