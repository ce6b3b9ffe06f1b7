/*
 * Runs the whole application in a test environment and checks what the picture tools send to the
 * main frame and what they offer for web objects. Each test puts objects on the first spread's
 * layer, selects them, switches tools through the view harness and lets pending work settle before
 * it looks at a result. Commands that reach the main frame land in one recorder shared by all
 * steps of a test, so a test that counts them over several cases has to clear it in between. The
 * remaining checks read control lists and context menus straight from the tool.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <memory>
#include <vector>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/pictures/BitmapObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "tools/picture/ImageSelectTool.h"
#include "tools/picture/WebObjectEditTool.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormObject.h"
#include "web/objects/VideoObject.h"

namespace {

constexpr UINT kReplacePicture = 34970;

// The running program's main frame, which receives the commands the
// picture tools post.
class PictureFrameCommandsTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_app = m_env.MakeApp();
        // A fatal failure here keeps the test body from running, so the bodies can use the app and
        // its main frame without checking them again.
        ASSERT_TRUE(m_app->InitInstance());
        ASSERT_NE(m_app->GetMainFrame(), nullptr);
        m_harness = std::make_unique<ViewHarness>();
        m_received = std::make_unique<FrameCommandRecorder>(*m_app->GetMainFrame(),
                                                            std::initializer_list<UINT>{kReplacePicture});
        // Each test begins with the pointer tool and nothing selected, so a later selection is a
        // real change for the tool under test.
        Harness().UseTool(RUNTIME_CLASS(SelectTool));
        Harness().View().ClearSelection(false);
        Harness().Settle();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the harness was made after the app and goes
        // first.
        m_harness.reset();
        m_app.reset();
    }
    ViewHarness& Harness() { return *m_harness; }
    // An empty picture frame with that label.
    BitmapObject* AddFrame(const CString& label)
    {
        auto* frame = new BitmapObject;
        frame->SetIsFrameObject(true);
        frame->SetLabel(label);
        frame->FitToRect(CRect(20000, 20000, 120000, 90000), false);
        Harness().Document().GetSpreads().GetAt(0)->GetNextLayer()->AppendChild(frame);
        // The hold is longer than the 250 passed here, so the frame's bounds are up to date before
        // a test selects it.
        frame->InvalidateBounds(250);
        Harness().Hold(300);
        Harness().Settle();
        return frame;
    }
    void SelectWithPictureTool(DrawObject* object)
    {
        // The object is selected before the picture tool starts, so the tool meets a finished
        // selection. On a second call with the same object the selection is the same again, which
        // the once-per-selection test relies on.
        Harness().View().SelectObject(object, true);
        Harness().Settle();
        Harness().UseTool(RUNTIME_CLASS(ImageSelectTool));
        Harness().Settle();
        Harness().Settle();
    }
    const std::vector<UINT>& Received() { return m_received->GetCommands(); }

protected:
    AppTestEnvironment m_env;
    std::unique_ptr<DornelApp> m_app;
    std::unique_ptr<ViewHarness> m_harness;
    std::unique_ptr<FrameCommandRecorder> m_received;
};

} // namespace

TEST_F(PictureFrameCommandsTest, AnEmptyPlaceholderFrameAsksForItsPictureOncePerSelection)
{
    struct Case
    {
        // String resource whose text becomes the frame's label. The text decides whether the empty
        // frame counts as a placeholder: 3991 and 3990 do, 3992 does not.
        UINT label;
        int expected;
    };
    for (const Case c : {Case{3991, 1}, Case{3990, 1}, Case{3992, 0}}) {
        SCOPED_TRACE(c.label);
        // Without this the counts would add up over the cases, and the second one would see 2
        // commands instead of 1.
        m_received->Clear();
        BitmapObject* frame = AddFrame(LoadResString(c.label));
        SelectWithPictureTool(frame);
        EXPECT_EQ(int(Received().size()), c.expected);
        // The same object again asks nothing more.
        SelectWithPictureTool(frame);
        EXPECT_EQ(int(Received().size()), c.expected);
    }
}

TEST_F(PictureFrameCommandsTest, WebObjectsWithoutARowKeepThePointerToolsBarAndButtons)
{
    BitmapObject* frame = AddFrame(CString(u"plain"));
    Harness().View().SelectObject(frame, true);
    Harness().Settle();
    auto* tool = dynamic_cast<WebObjectEditTool*>(Harness().UseTool(RUNTIME_CLASS(WebObjectEditTool)));
    ASSERT_NE(tool, nullptr);
    // Filled beforehand to show that the call empties the list even when it returns false, so a
    // caller cannot be left with the controls of an earlier object.
    std::vector<UINT> controls{1, 2};
    EXPECT_FALSE(WebObjectEditTool::GetClassControls(frame, controls));
    EXPECT_TRUE(controls.empty());
    EXPECT_FALSE(WebObjectEditTool::GetClassControls(nullptr, controls));
    // The replace button is for animated pictures only.
    EXPECT_FALSE(tool->IsButtonShown(WebObjectEditTool::StateReplaceButton));
    // Over the button its text shows, and a press asks for the picture
    // without starting a drag.
    tool->SetDragState(WebObjectEditTool::StateReplaceButton);
    CString text;
    ASSERT_TRUE(tool->GetStatusText(text));
    EXPECT_EQ(text, LoadResString(2998));
    tool->OnPress(0, CPoint(0, 0));
    EXPECT_FALSE(tool->IsDragging());
    Harness().Settle();
    // The recorder was not cleared in this test, so the exact match also shows that selecting a
    // frame labelled "plain" asked for nothing.
    EXPECT_EQ(Received(), (std::vector<UINT>{kReplacePicture}));
}

TEST_F(PictureFrameCommandsTest, AWebObjectMenuOfAClassWithoutARowLosesTheItemsThatDoNotApply)
{
    BitmapObject* frame = AddFrame(CString(u"plain"));
    Harness().View().SelectObject(frame, true);
    Harness().Settle();
    Tool* tool = Harness().UseTool(RUNTIME_CLASS(WebObjectEditTool));
    CPoint at(-1, -1);
    QMenu* menu = tool->GetContextMenu(at);
    ASSERT_NE(menu, nullptr);
    // Having no menu is reported by a marker pointer of its own, not by null, so both have to be
    // ruled out before the menu is used.
    ASSERT_NE(menu, Tool::NoContextMenu());
    std::vector<UINT> items;
    QStringList submenus;
    // Submenus are gathered by their text and plain items by the command id in their data;
    // separators are skipped. The order is kept and compared too.
    for (QAction* action : menu->actions()) {
        if (action->menu())
            submenus << action->text();
        else if (!action->isSeparator())
            items.push_back(action->data().toUInt());
    }
    // Cut, Copy, Paste, Anchor, ID, Image Export Options, Image Button: the
    // placeholder, the hyperlink pair and Attach HTML are gone.
    EXPECT_EQ(items, (std::vector<UINT>{57635, 57634, 57637, 34703, 34266, 34311, 35356}));
    EXPECT_EQ(submenus, QStringList{QStringLiteral("A&rrange")});
    // Without a single selected object there is no menu.
    Harness().View().ClearSelection(false);
    Harness().Settle();
    EXPECT_EQ(tool->GetContextMenu(at), Tool::NoContextMenu());
}

// Videos, forms and form buttons: their bars and the edit item their menu
// names, a Flash video's named after what it holds.
TEST_F(PictureFrameCommandsTest, VideosFormsAndButtonsGetTheirOwnBarsAndEditItems)
{
    auto* flash = new VideoObject;
    // Both video rows use the same class. This flag alone gives the second one its own bar and a
    // different edit text.
    flash->SetIsShockwaveFile(true);
    struct Case
    {
        const char* what;
        DrawObject* object;
        // The expected return value of GetClassControls; where it is false the control list must
        // come back empty.
        bool ownBar;
        std::vector<UINT> controls;
        UINT editItem;
        UINT editText;
    };
    const Case cases[] = {
        {"video", new VideoObject, false, {}, 31307, 5972},
        {"flash", flash, true, {34285, 0, 34935, 35046, 34981}, 31307, 5572},
        {"form", new WebFormObject, true, {35372, 35352, 35371}, 35352, 6786},
        {"form button", new WebFormButtonObject, true, {35346, 35458}, 35346, 6807},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All four objects end up in the same place on the same layer. That does no harm, because
        // each is selected by pointer and not by a click.
        c.object->SetSize(CSize(60000, 60000));
        c.object->SetTransform(V2DLtGeneral(V2DLtTranslate(200000, 200000)));
        Harness().Document().GetSpreads().GetAt(0)->GetNextLayer()->AppendChild(c.object);
        std::vector<UINT> controls;
        EXPECT_EQ(WebObjectEditTool::GetClassControls(c.object, controls), c.ownBar);
        EXPECT_EQ(controls, c.controls);
        Harness().View().SelectObject(c.object, true);
        Harness().Settle();
        Tool* tool = Harness().UseTool(RUNTIME_CLASS(WebObjectEditTool));
        CPoint at(-1, -1);
        QMenu* menu = tool->GetContextMenu(at);
        ASSERT_NE(menu, Tool::NoContextMenu());
        QAction* edit = nullptr;
        for (QAction* action : menu->actions())
            if (!action->menu() && action->data().toUInt() == c.editItem)
                edit = action;
        // The edit item is found by its command, not its text. Both videos share command 31307, so
        // only the text compared next tells 5972 from 5572.
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), LoadResString(c.editText).ToQString());
    }
}
