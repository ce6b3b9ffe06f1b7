/*
 * Drives the select tool with mouse moves and double clicks on a laid-out document and checks what
 * the program does in answer. Points are given in the first spread's coordinates, turned into the
 * view's paper coordinates and sent through the harness. The double click tests then look at the
 * dialogs shown or the commands that reached the main frame, and at the selection left behind. The
 * hover tests read the tool's hit state, status text and cursor. Everything rests on the fixture
 * having set the tile mode first, since the conversion of points depends on the layout.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QWidget>

#include <memory>
#include <vector>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/CPageHint.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/pictures/PictureObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/KeyState.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"

namespace {

constexpr UINT kOptions = 35254;
constexpr UINT kEditPicture = 34970;

// The running program's main frame, which receives the commands the select
// tool posts, and the harness's site shown in multi-page mode, where the
// pasteboard lies between and around the pages.
class SelectToolFrameTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_app = m_env.MakeApp();
        ASSERT_TRUE(m_app->InitInstance());
        ASSERT_NE(m_app->GetMainFrame(), nullptr);
        m_harness = std::make_unique<ViewHarness>();
        // Needs the main frame, so it comes after InitInstance. Only the two listed ids are
        // recorded.
        m_received = std::make_unique<FrameCommandRecorder>(*m_app->GetMainFrame(),
                                                            std::initializer_list<UINT>{kOptions, kEditPicture});
        // Set before the redraw and before any test converts a point.
        Engine().SetTileMode(TileEngine::ModeLayout, 0);
        Harness().View().RedrawAll(true);
        Harness().UseTool(RUNTIME_CLASS(SelectTool));
        Harness().View().ClearSelection(false);
        Harness().Settle();
        // Fixes the modifier keys at none, so a key held down on the machine cannot change what a
        // click means. TearDown lifts this again.
        SetScriptedModifiers(Qt::NoModifier);
    }
    void TearDown() override
    {
        SetScriptedModifiers(std::nullopt);
        m_harness.reset();
        m_app.reset();
    }

    ViewHarness& Harness() { return *m_harness; }
    TileEngine& Engine() { return *Harness().View().GetTileEngine(); }
    // Null when the current tool is not a select tool.
    SelectTool* Tool() { return dynamic_cast<SelectTool*>(Harness().CurrentTool()); }
    Spread* FirstSpread() { return Harness().Document().GetSpreads().GetAt(0); }
    // A point of the first spread's own coordinates, as the view's paper.
    CPoint OnFirstSpread(int x, int y)
    {
        POINT at{x, y};
        Engine().GetSpreadTransform(FirstSpread()).ApplyTo(at);
        return CPoint(at.x, at.y);
    }
    // Collects the hits in a selection of its own, so the view's selection is not touched.
    bool NothingAt(const CPoint& paper)
    {
        Selection hits(&Harness().Document());
        Engine().HitTest(hits, paper, true, -1, 0);
        return hits.IsEmpty();
    }
    // A real double click: press, release, the second press as the
    // desktop reports it, release; then the posted commands run.
    void DoubleClickAt(const CPoint& paper)
    {
        // Moves the desktop's pointer as well as sending the events, so code that asks for the
        // global cursor position gets the same place as the event reports.
        QCursor::setPos(Harness().View().viewport()->mapToGlobal(Harness().ToClient(paper)));
        Harness().MoveTo(paper);
        Harness().DoubleClick(paper);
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

TEST_F(SelectToolFrameTest, DoubleClickAsksTheFrameForOptionsOnlyOverThePasteboard)
{
    struct Case
    {
        const char* what;
        CPoint at;
        std::vector<QString> shown;
    };
    // Left of the first page, and on its empty middle.
    const Case cases[] = {
        {"empty pasteboard", OnFirstSpread(-60000, 400000), {QStringLiteral("OptionsManager")}},
        {"empty page", OnFirstSpread(500000, 300000), {}},
    };
    // Checks the two points themselves first: a layout change that moved the page under the first
    // point would otherwise look like a fault of the tool.
    ASSERT_TRUE(Engine().IsOverPasteboard(cases[0].at));
    ASSERT_FALSE(Engine().IsOverPasteboard(cases[1].at));
    for (const Case& k : cases) {
        ASSERT_TRUE(NothingAt(k.at)) << k.what;
        // The Options command opens its dialog, which is cancelled.
        ScriptedDialogs scripted;
        // An answer is prepared only where a dialog is due. The page case expects an empty list,
        // so any dialog there fails the comparison.
        if (!k.shown.empty())
            scripted.AnswerCancel();
        DoubleClickAt(k.at);
        EXPECT_EQ(scripted.GetShown(), k.shown) << k.what;
        EXPECT_TRUE(Harness().View().GetSelection()->IsEmpty()) << k.what;
    }
}

TEST_F(SelectToolFrameTest, DoubleClickOnTheSelectedPictureAsksForItsEditor)
{
    auto* picture = new PictureObject;
    picture->SetLabel(u"pic");
    picture->SetSize(CSize(60000, 60000));
    picture->SetTransform(V2DLtGeneral(V2DLtTranslate(450000, 300000)));
    FirstSpread()->GetNextLayer()->AppendChild(picture);
    // The box starts in the picture's own coordinates. The world transform takes it to the spread,
    // and OnFirstSpread then takes its centre to paper.
    CRect box = picture->GetBBox(true);
    picture->GetWorldTransform().ApplyTo(static_cast<RECT&>(box));
    ASSERT_FALSE(box.IsRectEmpty());
    Harness().View().RedrawAll(true);
    Harness().View().SelectObject(picture, true);
    const CPoint centre = OnFirstSpread(box.left + box.Width() / 2, box.top + box.Height() / 2);
    DoubleClickAt(centre);
    // The recorder listens for the Options command too, so this also shows that a double click on
    // a picture does not ask for Options.
    EXPECT_EQ(Received(), std::vector<UINT>{kEditPicture});
    ASSERT_EQ(Harness().View().GetSelection()->GetCount(), 1);
    EXPECT_EQ(Harness().View().GetSelection()->GetAt(0), picture);
}

// A web object's double click opens its editor through the ordinary
// command road (a cancelled editor changes nothing).
TEST_F(SelectToolFrameTest, DoubleClickOnASelectedWebObjectOpensItsEditor)
{
    struct Case
    {
        const char* what;
        DrawObject* object;
        const char* dialog;
    };
    // Both objects are created with the table, and each is added to the layer in its own pass.
    const Case cases[] = {
        {"sound", new SoundObject, "SoundDlg"},
        {"video", new VideoObject, "VideoDlg"},
    };
    RoutedToView routed(*m_app, Harness().View());
    int x = 150000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.object->SetSize(CSize(60000, 60000));
        c.object->SetTransform(V2DLtGeneral(V2DLtTranslate(x, 300000)));
        // The sound is placed at 150000 and the video at 270000. Each is 60000 wide, so they stay
        // 60000 apart and the second double click cannot land on the first object.
        x += 120000;
        FirstSpread()->GetNextLayer()->AppendChild(c.object);
        Harness().View().RedrawAll(true);
        Harness().View().SelectObject(c.object, true);
        Harness().Settle();
        CRect box = c.object->GetBBox(true);
        c.object->GetWorldTransform().ApplyTo(static_cast<RECT&>(box));
        ASSERT_FALSE(box.IsRectEmpty());
        QString shown;
        ScriptedDialogs dialogs;
        // Notes the window's class name before it is cancelled. If no dialog appears, the name
        // stays empty and the comparison below fails.
        dialogs.AnswerCancel([&](QWidget& window) { shown = QString::fromLatin1(window.metaObject()->className()); });
        // Counted after the object has been added and selected, so only steps made by the double
        // click would show.
        const int steps = Harness().Document().GetCmdStack()->UndoSize();
        DoubleClickAt(OnFirstSpread(box.left + box.Width() / 2, box.top + box.Height() / 2));
        EXPECT_EQ(shown, QString::fromLatin1(c.dialog));
        EXPECT_EQ(Harness().Document().GetCmdStack()->UndoSize(), steps);
        EXPECT_EQ(Harness().View().GetSelection()->GetSingleObject(), c.object);
    }
}

// Hovering over a page hint: its own state, the text inviting a click and
// the pointing hand over a closed hint's icon; away from it the arrow.
TEST_F(SelectToolFrameTest, HoverOverAPageHint)
{
    auto* hint = new CPageHint(FirstSpread());
    hint->SetLocation(CPoint(450000, 500000));
    FirstSpread()->AddPageHint(hint, false);
    Harness().View().RedrawAll(true);
    // Has the view drawn with the hint in it before the pointer moves there.
    Harness().Grab();
    // The icon's size is in pixels, so half its side is converted to paper units at the view's
    // present scale. Added to the hint's location, this gives the middle of the icon.
    const CSize icon =
        Harness().View().V2DScrollView32::ClientToPaper(CSize(CPageHint::IconSide / 2, CPageHint::IconSide / 2));
    const CPoint overIcon = OnFirstSpread(450000 + icon.cx, 500000 + icon.cy);
    Harness().MoveTo(overIcon);
    ASSERT_EQ(Tool()->GetHitState(), SelectTool::StatePageHintOpen);
    CString status;
    ASSERT_TRUE(Tool()->GetStatusText(status));
    EXPECT_EQ(status, LoadResString(2978));
    EXPECT_EQ(Harness().View().viewport()->cursor().shape(), Qt::BitmapCursor);
    QCursor cursor;
    ASSERT_TRUE(Tool()->GetCursor(cursor));
    // Any cursor made from a picture has the bitmap shape, so the shape alone does not tell which
    // one is set. The hot spot ties the viewport's cursor to the one the tool supplies.
    EXPECT_EQ(cursor.hotSpot(), Harness().View().viewport()->cursor().hotSpot());

    // Away from it, the plain page again.
    Harness().MoveTo(OnFirstSpread(560000, 150000));
    EXPECT_EQ(Tool()->GetHitState(), SelectTool::StateNone);
    EXPECT_EQ(Harness().View().viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(SelectToolFrameTest, HoverOverAnOpenPageHintsWindow)
{
    auto* hint = new CPageHint(FirstSpread());
    hint->SetLocation(CPoint(150000, 150000));
    // The window lies away from the hint's own location, so the hover below meets the window and
    // not the icon.
    hint->SetWindowLocation(CPoint(300000, 300000));
    ASSERT_TRUE(hint->SetWindowState(PageHintActive));
    FirstSpread()->AddPageHint(hint, false);
    Harness().View().RedrawAll(true);
    // The title rectangle is filled in by drawing, so it can be read only after this.
    Harness().Grab();
    const CRect title = hint->GetTitleRect();
    ASSERT_FALSE(title.IsRectEmpty()) << "the window was laid out when drawn";
    Harness().MoveTo(OnFirstSpread(title.CenterPoint().x, title.CenterPoint().y));
    // An open window's title gives a different state from a closed hint's icon, which reports
    // StatePageHintOpen.
    EXPECT_EQ(Tool()->GetHitState(), SelectTool::StatePageHintOther);
}
