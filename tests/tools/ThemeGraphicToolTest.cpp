// The pointer tool of a selected theme graphic: its edit button below the
// object, over which the status bar says so and a press starts no move;
// elsewhere it is the select tool.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>
#include <vector>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicObject.h"
#include "model/themegraphics/ThemeGraphicRuleList.h"
#include "model/themegraphics/ThemeGraphicRuleSetText.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/services/KeyState.h"
#include "support/ThemeGraphicDrawings.h"
#include "support/view/ViewHarness.h"
#include "themegraphics/ThemeGraphicNavBarObject.h"
#include "tools/SelectTool.h"
#include "tools/ThemeGraphicTool.h"

namespace {

// Runs the whole application, with a theme graphic placed beside the object called A. Tests select
// it through SelectOnly, after which the view's current tool should be a ThemeGraphicTool; button
// positions go through ToPaper before they reach the harness.
class ThemeGraphicToolTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_app = m_env.MakeApp();
        // If this fails, gtest skips the test body but still calls TearDown, which copes with a
        // harness that was never made.
        ASSERT_TRUE(m_app->InitInstance());
        m_harness = std::make_unique<ViewHarness>();
        Harness().UseTool(RUNTIME_CLASS(SelectTool));
        Harness().View().ClearSelection(false);
        Harness().Settle();
        SetScriptedModifiers(Qt::NoModifier);

        ThemeGraphic* definition = RegisterNewThemeGraphic(Harness().Document(), u"Set", u"Button");
        ThemeGraphicRuleList rules;
        rules.Add(new ThemeGraphicRuleSetText(u"Face", u"Caption"));
        definition->SetRules(rules);
        m_object = new ThemeGraphicObject(definition, true);
        m_object->ApplyTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)), 0);
        Harness().Site().Find(u"A")->GetParent()->AppendChild(m_object);
        // The object is told of its return only once it has a parent, and is brought up to date
        // last, before a test asks for its box.
        m_object->NotifyReturnedToDocument();
        m_object->EnsureUpToDate();
    }
    void TearDown() override
    {
        SetScriptedModifiers(std::nullopt);
        // The harness goes before the application it was created under, the reverse of SetUp.
        m_harness.reset();
        m_app.reset();
    }

    ViewHarness& Harness() { return *m_harness; }
    // Null while another kind of tool is current, so tests assert on it before use.
    ThemeGraphicTool* Tool() { return dynamic_cast<ThemeGraphicTool*>(Harness().CurrentTool()); }
    void SelectOnly(std::vector<DrawObject*> objects)
    {
        Harness().View().ClearSelection(false);
        for (DrawObject* object : objects)
            Harness().View().SelectObject(object, false);
        // Settling comes last, so that a change of tool brought on by the new selection is done
        // before a test asks for Tool().
        Harness().Settle();
    }
    // A point of the object's own coordinates as the view's paper.
    CPoint ToPaper(const CPoint& local)
    {
        POINT at{local.x, local.y};
        Harness().View().GetTileEngine()->GetObjectTransform(m_object, false).ApplyTo(at);
        return CPoint(at.x, at.y);
    }
    // Works only while the edit tool is current, since the rect comes from it, in the object's
    // coordinates.
    CPoint ButtonCentre() { return ToPaper(Tool()->GetEditButtonRect().CenterPoint()); }

protected:
    AppTestEnvironment m_env;
    std::unique_ptr<DornelApp> m_app;
    std::unique_ptr<ViewHarness> m_harness;
    ThemeGraphicObject* m_object = nullptr;
};

} // namespace

// The button stands 8 pixels below the box, 25 by 10 pixels, centred on the
// box's right half.
TEST_F(ThemeGraphicToolTest, SelectingTheObjectShowsItsEditButton)
{
    SelectOnly({m_object});
    ASSERT_NE(Tool(), nullptr);
    EXPECT_EQ(m_object->GetEditToolClass(), RUNTIME_CLASS(ThemeGraphicTool));
    const CRect button = Tool()->GetEditButtonRect();
    const CRect box(m_object->GetBBox(true));
    EXPECT_GT(button.top, box.bottom);
    // Compares the two centres: for a box from 0 to 100 and a button centred at 75, 75 - 50 is
    // above 0. The button has to lie right of the middle.
    EXPECT_EQ(button.left + button.Width() / 2 - (box.left + box.right) / 2 > 0, true);
    // The ratio of 25 to 10 holds whatever number of units a pixel takes, so no zoom enters the
    // check.
    EXPECT_EQ(button.Width() / 2.5, double(button.Height()));
}

TEST_F(ThemeGraphicToolTest, APressOnTheButtonStartsNoMove)
{
    SelectOnly({m_object});
    ASSERT_NE(Tool(), nullptr);
    const V2DLtGeneral placed = m_object->GetLocalTransform();
    const CPoint at = ButtonCentre();
    Harness().MoveTo(at);
    Harness().Settle();
    CString status;
    ASSERT_TRUE(Tool()->GetStatusText(status));
    EXPECT_EQ(status, LoadResString(3037));
    Harness().Press(at);
    // Read between press and release, since a drag would show only while the button is down.
    EXPECT_EQ(Tool()->GetHitState(), ThemeGraphicTool::StateEditButton);
    EXPECT_FALSE(Tool()->IsDragging());
    Harness().Release(at);
    Harness().Settle();
    EXPECT_EQ(m_object->GetLocalTransform().GetDx(), placed.GetDx());
    EXPECT_EQ(m_object->GetLocalTransform().GetDy(), placed.GetDy());
}

// Just outside the button the select tool drags the object as it would.
TEST_F(ThemeGraphicToolTest, APressOutsideTheButtonIsTheSelectTools)
{
    SelectOnly({m_object});
    ASSERT_NE(Tool(), nullptr);
    const CRect box(m_object->GetBBox(true));
    const CPoint inside = ToPaper(box.CenterPoint());
    Harness().MoveTo(inside);
    Harness().Settle();
    CString status;
    // The result is ignored: having no text here is as good as having another one than the
    // button's.
    Tool()->GetStatusText(status);
    EXPECT_NE(status, LoadResString(3037));
    const double before = m_object->GetLocalTransform().GetDx();
    Harness().Drag(inside, CPoint(inside.x + 15000, inside.y));
    Harness().Settle();
    // The exact distance is left open; a changed offset is enough to show that the object was
    // dragged.
    EXPECT_NE(m_object->GetLocalTransform().GetDx(), before);
}

// No button for two objects, nor for a text-only bar.
TEST_F(ThemeGraphicToolTest, NoButtonForSeveralObjectsOrATextOnlyBar)
{
    SelectOnly({m_object, Harness().Site().Find(u"A")});
    auto* tool = dynamic_cast<ThemeGraphicTool*>(Harness().CurrentTool());
    // Either tool may be current for two objects; if it is this one, it must have no target.
    if (tool)
        EXPECT_EQ(tool->GetTarget(), nullptr);
    auto* bar = new ThemeGraphicNavBarObject;
    bar->SetThemeGraphic(m_object->GetThemeGraphic());
    bar->SetTextOnly(true);
    Harness().Site().Find(u"A")->GetParent()->AppendChild(bar);
    bar->NotifyReturnedToDocument();
    SelectOnly({bar});
    // Unlike above, the edit tool is required here: the bar does bring it up, but with no target
    // and an empty button rect.
    ASSERT_NE(Tool(), nullptr);
    EXPECT_EQ(Tool()->GetTarget(), nullptr);
    EXPECT_TRUE(Tool()->GetEditButtonRect().IsRectEmpty());
}
