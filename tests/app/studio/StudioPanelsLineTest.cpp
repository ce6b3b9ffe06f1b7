/*
 * Drives the Line panel of a started program with clicks, keys and list choices, then checks the
 * lines of the objects, the document's default line and the undo stack. The fixture puts two boxes
 * on the page, empties the undo stack, brings the panel to the front and selects the first box.
 * The input helpers end by running the event loop, so posted work is done before a check reads the
 * model or the panel. Widths are in thousandths of a point, so 1000 is 1 pt.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include "StartedStudio.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/ui/swatches/CDashEdit.h"
#include "platform/ui/swatches/CLineStylesCombo.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/units/VUIUnitCombo.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "ui/panels/CStrokePropertiesDlg.h"
#include "ui/panels/DNDockPane.h"

namespace {

constexpr UINT kUndo = 57643;
using Panel = CStrokePropertiesDlg;
const QString kSetLineStyle = QStringLiteral("Set Line Style");

// The started program's new site with two squares with 1 pt solid lines on
// its first page, and the Line tab in front of its group.
class LinePanel : public ::testing::Test
{
public:
    // A failed ASSERT leaves SetUp at once, and gtest then skips the test body but still runs
    // TearDown. The layer has to be found before AddBox uses it.
    void SetUp() override
    {
        ASSERT_TRUE(m_studio.IsStarted());
        m_document = m_studio.Document();
        ASSERT_NE(m_document, nullptr);
        Spread* spread = m_studio.View()->GetCurrentSpread();
        ASSERT_NE(spread, nullptr);
        m_layer = spread->GetNextLayer();
        m_boxes = {AddBox(36000, 100000), AddBox(150000, 100000)};
        // Adding the boxes must not count: the tests compare the whole list of undo steps.
        m_document->GetCmdStack()->Clear();
        DNDockPane* pane = m_studio.TabManager().FindPaneByCommand(Panel::kCommandId);
        ASSERT_NE(pane, nullptr);
        m_studio.TabManager().SetFrontPane(pane);
        m_panel = dynamic_cast<Panel*>(m_studio.TabManager().FindPanelByCommand(Panel::kCommandId));
        ASSERT_NE(m_panel, nullptr);
        QCoreApplication::processEvents();
        ASSERT_TRUE(m_panel->isVisible());
        // Widths in points, shown without rounding.
        m_document->GetAttributesMgr()->Set(CString(u"Line Widths In Points"), true);
        m_panel->OnHint(20, nullptr);
        SelectBoxes({0});
    }
    // m_studio is destroyed only after TearDown, so the answer No is in place for a question asked
    // while it closes.
    void TearDown() override { m_env.m_boxes.Answer(IDNO); }

    PolyCurveObject* AddBox(LONG left, LONG top)
    {
        V2DPolyCurve curves;
        curves.AddCurve(ShapeTest::Square(left, top, 36000));
        auto* box = new PolyCurveObject;
        box->SetCurve(curves);
        const VorelGDI::CLineStyleSolid line(1000);
        box->SetLineStyle(&line);
        m_layer->AddObject(box, true);
        return box;
    }
    // Replaces the selection; an empty list gives an empty selection, which switches the panel to
    // the document's default line.
    void Select(const std::vector<DrawObject*>& objects)
    {
        Selection chosen(m_document);
        for (DrawObject* object : objects)
            chosen.AddObject(object);
        m_studio.View()->SelectObjects(chosen, true, false);
        QCoreApplication::processEvents();
    }
    // Takes indexes into m_boxes, 0 or 1, without a range check.
    void SelectBoxes(const std::vector<int>& boxes)
    {
        std::vector<DrawObject*> objects;
        for (int box : boxes)
            objects.push_back(m_boxes[std::size_t(box)]);
        Select(objects);
    }
    void Click(QWidget* widget)
    {
        // Clicks near the top left corner, not at Qt's default, the centre: on a check box wider
        // than its label the centre can miss the part that reacts.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
    }
    void ChooseEntry(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user,
        // so it is sent by hand.
        emit list->activated(index);
        QCoreApplication::processEvents();
    }
    // The slider moved by the keyboard, as the user does it.
    void SlideTo(int position)
    {
        QSlider* slider = m_panel->GetSlider();
        slider->setFocus();
        // Home goes to the lowest position and each Right goes one up, so the slider passes
        // through the positions between. SlideTo(3) after SlideTo(5) would start from the bottom
        // again, and SlideTo(0) is Home alone.
        QTest::keyClick(slider, Qt::Key_Home);
        for (int i = 0; i < position; ++i)
            QTest::keyClick(slider, Qt::Key_Right);
        QCoreApplication::processEvents();
    }
    void TypeDashes(const char* text)
    {
        QLineEdit* edit = m_panel->GetDashEdit();
        edit->setFocus();
        // The typed text replaces the old pattern instead of being added to it; Return then
        // commits it.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Lists the descriptions of the steps that can be undone, so one comparison checks both their
    // number and their names. Empty means there is nothing to undo.
    std::vector<QString> UndoSteps() const
    {
        std::vector<QString> steps;
        VCCmdStack& stack = *m_document->GetCmdStack();
        for (int i = 0; i < stack.UndoSize(); ++i)
            steps.push_back(stack.GetUndoDescription(i, 100).ToQString());
        return steps;
    }
    // Call this again after a change instead of keeping the reference: a change of kind, as from
    // solid to dashed, puts another style object in place.
    const VorelGDI::CLineStyle& Line(int box) const { return m_boxes[std::size_t(box)]->GetEffectiveLineStyle(); }
    double ShownWidth() const
    {
        // No test expects a negative width, so a box that leaves this untouched fails the
        // comparison.
        double width = -1;
        m_panel->GetWidthBox()->GetValue(width);
        return width;
    }
    // Stays null if the attribute is not delivered, so the tests assert on it before the first
    // use.
    const VorelGDI::CLineStyle* DefaultLine() const
    {
        const VorelGDI::CLineStyle* line = nullptr;
        m_document->GetAttributesMgr()->GetConst(CString(u"DefaultLineStyle"), line);
        return line;
    }

    // Must stay declared before m_studio, which is built from it and is destroyed before it.
    AppTestEnvironment m_env;
    StartedStudio m_studio{m_env};
    DornelDoc* m_document = nullptr;
    Layer* m_layer = nullptr;
    // Plain pointers to the objects on the layer; the fixture does not delete them.
    std::vector<DrawObject*> m_boxes;
    Panel* m_panel = nullptr;
};

// Two slider moves are one step; a dash pattern after them is a second;
// each Undo takes one back and the panel shows what is left.
TEST_F(LinePanel, WidthChangesMergeAndADashChangeIsASecondStep)
{
    EXPECT_FALSE(m_panel->IsEditingDefaults());
    EXPECT_DOUBLE_EQ(ShownWidth(), 1000);
    SlideTo(3);
    EXPECT_EQ(Line(0).GetWidth(), Panel::SliderWidth(3));
    EXPECT_EQ(Line(1).GetWidth(), 1000) << "only the selection takes it";
    SlideTo(5);
    // Position 5 is 4.5 pt. The literal checks the scale itself, where the check of position 3
    // relies on SliderWidth.
    EXPECT_EQ(Line(0).GetWidth(), 4500);
    EXPECT_DOUBLE_EQ(ShownWidth(), 4500);
    // Ten key presses so far, two Home and eight Right, and still one entry.
    EXPECT_EQ(UndoSteps(), std::vector<QString>{kSetLineStyle});

    TypeDashes("200 100");
    // The kind of line is known by its class alone, so the cast is the check that the solid line
    // became a dashed one.
    const auto* dashed = dynamic_cast<const VorelGDI::CLineStyleDashed*>(&Line(0));
    ASSERT_NE(dashed, nullptr);
    EXPECT_EQ(dashed->GetSegmentSpacing(), (std::vector<int>{200, 100}));
    EXPECT_EQ(dashed->GetWidth(), 4500) << "the kind changes, the width stays";
    EXPECT_EQ(UndoSteps(), (std::vector<QString>{kSetLineStyle, kSetLineStyle}));
    // The pattern is no entry of the list: it is shown as one of its own.
    EXPECT_EQ(m_panel->GetStyleList()->currentText(), QStringLiteral("Dashed 200 100"));

    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    EXPECT_EQ(Line(0), VorelGDI::CLineStyleSolid(4500));
    EXPECT_TRUE(m_panel->GetDashEdit()->text().isEmpty());
    m_studio.Run(kUndo);
    QCoreApplication::processEvents();
    // One Undo goes from 4500 straight to 1000: the merged step keeps the line from before the
    // first move, and the width of position 3 does not come back.
    EXPECT_EQ(Line(0), VorelGDI::CLineStyleSolid(1000));
    EXPECT_DOUBLE_EQ(ShownWidth(), 1000);
}

// Each control sends its own field alone, as one step that Undo takes
// back whole.
TEST_F(LinePanel, EachControlChangesItsOwnFieldInOneStep)
{
    // One control: edit works it through the fixture it is given, and applied tells from the
    // selected box's line whether the field took the value. The name marks the row in a failure
    // message.
    struct Row
    {
        const char* name;
        std::function<void(LinePanel&)> edit;
        std::function<bool(const VorelGDI::CLineStyle&)> applied;
    };
    // A new row needs a condition that is false for a plain 1 pt solid line. The loop does not
    // test it before the edit, so a condition that already holds would prove nothing.
    const std::vector<Row> rows = {
        {"Behind", [](LinePanel& t) { t.Click(t.m_panel->GetBehind()); },
         [](const VorelGDI::CLineStyle& l) { return l.GetBehindContents() != 0; }},
        {"Scale", [](LinePanel& t) { t.Click(t.m_panel->GetScale()); },
         [](const VorelGDI::CLineStyle& l) { return l.GetScaleWithObject() != 0; }},
        {"Round cap", [](LinePanel& t) { t.Click(t.m_panel->GetButton(Panel::IDC_CAP_ROUND)); },
         [](const VorelGDI::CLineStyle& l) { return l.GetCap() == 2; }},
        {"Extended cap", [](LinePanel& t) { t.Click(t.m_panel->GetButton(Panel::IDC_CAP_EXTENDED)); },
         [](const VorelGDI::CLineStyle& l) { return l.GetCap() == 1; }},
        {"Bevelled join", [](LinePanel& t) { t.Click(t.m_panel->GetButton(Panel::IDC_JOIN_BEVELLED)); },
         [](const VorelGDI::CLineStyle& l) { return l.GetCornerType() == 2; }},
        {"Rounded join", [](LinePanel& t) { t.Click(t.m_panel->GetButton(Panel::IDC_JOIN_ROUNDED)); },
         [](const VorelGDI::CLineStyle& l) { return l.GetCornerType() == 1; }},
        {"Inner alignment", [](LinePanel& t) { t.Click(t.m_panel->GetButton(Panel::IDC_ALIGN_INNER)); },
         [](const VorelGDI::CLineStyle& l) { return l.GetInnerWidthScalar() == 1 && l.GetOuterWidthScalar() == 0; }},
        {"Outer alignment", [](LinePanel& t) { t.Click(t.m_panel->GetButton(Panel::IDC_ALIGN_OUTER)); },
         [](const VorelGDI::CLineStyle& l) { return l.GetInnerWidthScalar() == 0 && l.GetOuterWidthScalar() == 1; }},
        {"start line end", [](LinePanel& t) { t.ChooseEntry(t.m_panel->GetStartList(), 3); },
         [](const VorelGDI::CLineStyle& l) { return l.GetStartLineEnd() == 3 && l.GetFinishLineEnd() == 0; }},
        {"end line end", [](LinePanel& t) { t.ChooseEntry(t.m_panel->GetEndList(), 1); },
         [](const VorelGDI::CLineStyle& l) { return l.GetFinishLineEnd() == 1 && l.GetStartLineEnd() == 0; }},
        {"dashed style from the list", [](LinePanel& t) { t.ChooseEntry(t.m_panel->GetStyleList(), 3); },
         [](const VorelGDI::CLineStyle& l) {
             const auto* dashed = dynamic_cast<const VorelGDI::CLineStyleDashed*>(&l);
             // The null test comes first, so a line of another kind fails the row instead of
             // crashing.
             return dashed && dashed->GetSegmentSpacing() == std::vector<int>{100, 100, 200, 100} &&
                    dashed->GetWidth() == 1000;
         }},
        {"no line from the list", [](LinePanel& t) { t.ChooseEntry(t.m_panel->GetStyleList(), 0); },
         [](const VorelGDI::CLineStyle& l) { return l.IsNone(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const VorelGDI::CLineStyleSolid before(1000);
        // The rows share one fixture, so each must hand on the line it found. A row that does not
        // stops the test here, before later rows fail for its sake.
        ASSERT_EQ(Line(0), before);
        row.edit(*this);
        EXPECT_TRUE(row.applied(Line(0)));
        // The row that chooses no line is let off, as the width is compared for the other rows
        // only.
        EXPECT_EQ(Line(0).GetWidth() == 1000 || Line(0).IsNone(), true) << "the width is kept";
        EXPECT_EQ(Line(1), before);
        EXPECT_EQ(UndoSteps(), std::vector<QString>{kSetLineStyle});
        m_studio.Run(kUndo);
        QCoreApplication::processEvents();
        EXPECT_EQ(Line(0), before);
        // The next row starts with an empty history and so can again expect exactly one step.
        m_document->GetCmdStack()->Clear();
    }
}

// With nothing selected the panel edits the document's default line and
// makes no step; the slider's ends are 0.75 pt and 45 pt; the box takes 0.
TEST_F(LinePanel, WithNothingSelectedTheDocumentDefaultChanges)
{
    SelectBoxes({});
    EXPECT_TRUE(m_panel->IsEditingDefaults());
    EXPECT_TRUE(m_panel->GetSlider()->isEnabled());
    // As many Right presses as there are positions after the lowest, so this is the upper end:
    // 45000, or 45 pt.
    SlideTo(Panel::kSliderPositions);
    ASSERT_NE(DefaultLine(), nullptr);
    EXPECT_EQ(DefaultLine()->GetWidth(), 45000);
    EXPECT_DOUBLE_EQ(ShownWidth(), 45000);
    SlideTo(0);
    EXPECT_EQ(DefaultLine()->GetWidth(), 750);
    Click(m_panel->GetButton(Panel::IDC_CAP_ROUND));
    EXPECT_EQ(DefaultLine()->GetCap(), 2);
    EXPECT_EQ(DefaultLine()->GetWidth(), 750) << "the other fields are the panel's";

    QLineEdit* box = m_panel->GetWidthBox()->lineEdit();
    box->setFocus();
    box->selectAll();
    // 0 lies below the slider's lowest width of 750, so it can be reached only by typing.
    QTest::keyClicks(box, QStringLiteral("0"));
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(DefaultLine()->GetWidth(), 0);
    EXPECT_TRUE(UndoSteps().empty());
    EXPECT_EQ(Line(0), VorelGDI::CLineStyleSolid(1000)) << "no object changes";
}

// Leaving the width box applies only what was typed into it: focus that
// merely passes through it changes nothing.
TEST_F(LinePanel, LeavingTheWidthBoxAppliesOnlyATypedWidth)
{
    QLineEdit* box = m_panel->GetWidthBox()->lineEdit();
    QWidget* page = m_studio.View()->GetWidget();
    // Focus goes in and out with no key between, so an apply on leaving would show up as an undo
    // step.
    box->setFocus();
    page->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(UndoSteps().empty());
    // A default the box shows rounded (1.23 pt) stays as it is.
    VorelGDI::CLineStyleSolid odd(1234);
    // Set before the selection is emptied, so that the panel meets this default when it turns to
    // it. Writing the shown 1.23 back on leaving would make it 1230 instead of 1234.
    m_document->GetAttributesMgr()->Set(CString(u"DefaultLineStyle"), &odd);
    SelectBoxes({});
    box->setFocus();
    page->setFocus();
    QCoreApplication::processEvents();
    ASSERT_NE(DefaultLine(), nullptr);
    EXPECT_EQ(DefaultLine()->GetWidth(), 1234);

    SelectBoxes({0});
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("3"));
    // No Return is sent: the loss of focus alone has to apply the typed 3 pt.
    page->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(Line(0).GetWidth(), 3000);
    EXPECT_EQ(UndoSteps(), std::vector<QString>{kSetLineStyle});
}

// The mitre limit is for direct joins only; a selection of a box and a web
// text frame, or with differing lines, shows nothing and disables all.
TEST_F(LinePanel, ControlsFollowWhatTheSelectionCanTake)
{
    VUIUnitSpinningEdit* limit = m_panel->GetMitreLimit();
    EXPECT_TRUE(m_panel->GetButton(Panel::IDC_JOIN_DIRECT)->GetPressed());
    EXPECT_TRUE(limit->isEnabled());
    Click(m_panel->GetButton(Panel::IDC_JOIN_BEVELLED));
    EXPECT_FALSE(limit->isEnabled());
    // Also puts the direct join back on box 0, so that later only the width sets the two boxes
    // apart.
    Click(m_panel->GetButton(Panel::IDC_JOIN_DIRECT));
    EXPECT_TRUE(limit->isEnabled());

    auto* frame = new Frame;
    frame->FitToRect(CRect(36000, 300000, 136000, 360000), false);
    // This flag makes the frame the web text frame of the test; without it the selection would be
    // a different case.
    frame->SetStoryProxyFlag(true);
    m_layer->AddObject(frame, true);
    Select({m_boxes[0], frame});
    EXPECT_FALSE(m_panel->GetSlider()->isEnabled());
    EXPECT_FALSE(m_panel->GetStyleList()->isEnabled());
    EXPECT_FALSE(m_panel->GetButton(Panel::IDC_CAP_ROUND)->isEnabled());

    // A selection that can take a line enables the controls again, so the disabled state below
    // comes from the new selection and is not left over.
    SelectBoxes({1});
    EXPECT_TRUE(m_panel->GetSlider()->isEnabled());
    const VorelGDI::CLineStyleSolid thick(9000);
    // Set on the object directly, not through the panel: 9000 against the 1000 of box 0 leaves no
    // common line.
    m_boxes[1]->SetLineStyle(&thick);
    SelectBoxes({0, 1});
    EXPECT_FALSE(m_panel->GetSlider()->isEnabled()) << "no common line";
    // Disabled controls do not mean an empty selection: the panel must not fall back to the
    // document's default here.
    EXPECT_FALSE(m_panel->IsEditingDefaults());
}

} // namespace
