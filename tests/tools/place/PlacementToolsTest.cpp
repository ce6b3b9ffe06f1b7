#include <gtest/gtest.h>

#include <QComboBox>
#include <QTreeWidget>

#include <QCursor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "support/dialogs/PickLinkKind.h"
#include "import/DNFilterManager.h"
#include "model/pictures/PictureObject.h"
#include "model/shapes/DecorationObject.h"
#include "model/shapes/HotSpot.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/text/CStory.h"
#include "platform/common/VCFileDialog.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentDump.h"
#include "tools/SelectTool.h"
#include "tools/curve/CurveToolFixture.h"
#include "tools/place/DecorationTool.h"
#include "tools/place/FrameTool.h"
#include "tools/place/HotSpotTool.h"
#include "tools/place/HTMLFragmentTool.h"
#include "tools/place/MergeHTMLFragmentTool.h"
#include "web/ecommerce/MergeHTMLFragment.h"
#include "web/export/ui/HTMLEditDlgCtrl.h"
#include "web/export/ui/HtmlObjectEditDlg.h"
#include "web/objects/HTMLFragmentObject.h"
#include <QCheckBox>
#include <QTest>
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "dialogs/hyperlink/WebHyperlinkSetupInternetPage.h"
#include "model/Hyperlink.h"
#include "platform/ui/services/DialogService.h"
#include "tools/place/ImageTool.h"
#include "model/shapes/QuickShape.h"
#include "tools/shape/QShapeTool.h"

namespace {

// The file dialog answers with the path given, or cancels without one.
class PickFile : public VCFileDialog::IRunner
{
public:
    // Registers itself as the runner for as long as it lives. The destructor sets null and does
    // not bring back an earlier runner, so two of these must not overlap.
    explicit PickFile(CString path) : m_path(std::move(path)) { VCFileDialog::SetRunner(this); }
    ~PickFile() override { VCFileDialog::SetRunner(nullptr); }
    int Run(VCFileDialog& dialog) override
    {
        asked = true;
        title = dialog.GetTitle();
        mustExist = dialog.HasFlag(OFN_FILEMUSTEXIST);
        // An empty path means that the user cancels. The request is recorded before this, so the
        // fields are filled in either case.
        if (m_path.IsEmpty())
            return IDCANCEL;
        dialog.SetResults({m_path});
        return IDOK;
    }
    bool asked = false;
    bool mustExist = false;
    CString title;

private:
    CString m_path;
};

class PlacementToolsTest : public CurveToolTest
{
public:
    // Clears the selection first, so the tool starts with nothing selected. The result is null
    // when the tool that comes back is not a T, which lets a test assert on the choice.
    template <class T> T* Choose()
    {
        harness.View().ClearSelection(false);
        return dynamic_cast<T*>(Use(RUNTIME_CLASS(T)->m_lpszClassName));
    }
    // Sends the id through the view's command routing, so the test covers the handler for the
    // command as well as the tool it chooses.
    void Command(UINT id)
    {
        harness.View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        harness.Settle();
    }
    // Asks the view to update a command item as a toolbar would, and reads the check mark it set.
    bool Pressed(UINT id)
    {
        CCmdUI ui(id);
        ui.DoUpdate(&harness.View(), true);
        return ui.GetCheck() == 1;
    }
    // Relies on a new object being appended at the end of its layer. It gives null when the last
    // child is of another type, even if a T lies further down.
    template <class T> T* LastPlaced() { return dynamic_cast<T*>(layer->GetLastChild()); }
    CRect SpreadBox(DrawObject* object)
    {
        CRect box(object->GetPathBBox(true));
        object->GetWorldTransform().ApplyTo(static_cast<RECT&>(box));
        // A transform can swap left and right or top and bottom, so the edges are put back in
        // order before anyone reads a size or a corner.
        box.NormalizeRect();
        return box;
    }
    Frame* AddFrame(bool html)
    {
        auto* frame = new Frame;
        // The story layout is attached and the HTML flag set before the frame gets its size, its
        // column and its place in the layer.
        frame->AttachStoryLayout(harness.Document().GetStoryRoot(), nullptr);
        frame->SetStoryProxyFlag(html);
        frame->FitToRect(CRect(At(-150, -150), At(-60, -110)), false);
        if (frame->HasNoColumns())
            frame->SetColumnCount(1);
        layer->AppendChild(frame);
        frame->InvalidateBounds(250);
        harness.Hold(300);
        harness.View().RedrawAll(true);
        harness.Settle();
        return frame;
    }
};

} // namespace

TEST_F(PlacementToolsTest, AFrameClickPlacesTheDefaultSquareAtTheClickInOneStep)
{
    Use("SelectTool");
    const std::string before = DocumentDump::DumpDocument(harness.Document());
    FrameTool* tool = Choose<FrameTool>();
    ASSERT_NE(tool, nullptr);
    QuickClick(At(-40, -40));
    auto* frame = LastPlaced<Frame>();
    ASSERT_NE(frame, nullptr);
    const CRect box = SpreadBox(frame);
    // The horizontal and vertical offsets are added, so together they may come to two pixels at
    // most.
    EXPECT_LE(std::abs(box.left - At(-40, -40).x) + std::abs(box.top - At(-40, -40).y), 2 * px);
    EXPECT_EQ(box.Size(), CSize(144000, 144000));
    EXPECT_FALSE(frame->IsHtmlFrame());
    EXPECT_TRUE(harness.View().GetSelection()->IsSelected(frame));
    EXPECT_STREQ(harness.CurrentTool()->GetRuntimeClass()->m_lpszClassName, "FrameEditTool")
        << "the frame takes typing at once";
    EXPECT_EQ(Stack().UndoSize(), 1);
    // The caret put away, the view shows what a fresh drawing does.
    harness.View().ClearSelection(false);
    harness.Hold(300);
    harness.Settle();
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
    // Taken before Undo, so the same pair of dumps checks both directions: Undo has to give back
    // the first and Redo the second.
    const std::string after = DocumentDump::DumpDocument(harness.Document());
    ASSERT_TRUE(Stack().Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(harness.Document()));
    ASSERT_TRUE(Stack().Redo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(harness.Document()));
}

TEST_F(PlacementToolsTest, AltAtReleaseContinuesOnlyAPlainSelectedFramesStory)
{
    struct Row
    {
        const char* name;
        int selected; // 0 nothing, 1 plain frame, 2 HTML frame, 3 another object
        bool alt;
        bool continues;
    };
    // Only the first row has both a plain frame selected and Alt held at release, and only there
    // does the new frame join the old one's story.
    const Row rows[] = {
        {"plain frame, Alt", 1, true, true},
        {"plain frame, no Alt", 1, false, false},
        {"HTML frame, Alt: nothing chains an HTML frame", 2, true, false},
        {"nothing selected, Alt", 0, true, false},
        {"a curve selected, Alt", 3, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Use("SelectTool");
        DrawObject* selected = nullptr;
        if (row.selected == 1 || row.selected == 2)
            selected = AddFrame(row.selected == 2);
        else if (row.selected == 3)
            selected = AddCurve(Polyline({At(-150, 100), At(-100, 120)}));
        // Use and not Choose, because Choose clears the selection and the selection is what the
        // rows vary. The object is selected once the tool is current.
        FrameTool* tool = dynamic_cast<FrameTool*>(Use("FrameTool"));
        ASSERT_NE(tool, nullptr);
        if (selected)
            Select(selected);
        // The status text offers the link only over a plain frame.
        CString status;
        tool->GetStatusText(status);
        EXPECT_EQ(status.Find(u"|Alt| link to last frame") >= 0, row.selected == 1);
        const int steps = Stack().UndoSize();
        Drag(At(0, 0), At(80, 60), row.alt ? Qt::AltModifier : Qt::NoModifier);
        // Drops the scripted modifiers, so the Alt of one row cannot reach the next.
        SetScriptedModifiers(std::nullopt);
        auto* placed = LastPlaced<Frame>();
        ASSERT_NE(placed, nullptr);
        ASSERT_NE(placed, selected);
        // Null both when nothing was selected and when the curve was, so the checks below must
        // allow for it.
        auto* before = dynamic_cast<Frame*>(selected);
        if (row.continues) {
            // Two frames in one story share a layout object, and the old frame links forward to
            // the new one.
            EXPECT_EQ(placed->GetFrameLayout(), before->GetFrameLayout());
            EXPECT_EQ(before->GetNextFrame(), placed);
        } else {
            // The null test comes first and guards the call on the old frame; with no old frame
            // there is no layout to differ from.
            EXPECT_TRUE(before == nullptr || placed->GetFrameLayout() != before->GetFrameLayout());
            EXPECT_EQ(placed->GetPrevFrame(), nullptr);
        }
        EXPECT_EQ(Stack().UndoSize(), steps + 1);
        ASSERT_TRUE(Stack().Undo());
        EXPECT_EQ(placed->GetParent(), nullptr);
        Stack().Clear();
        // Undo has to take the link back out as well as the new frame, or the old frame would
        // still point at one that has left the page. A selected curve or an empty selection passes
        // trivially through the null.
        if (selected)
            EXPECT_EQ(dynamic_cast<Frame*>(selected) ? dynamic_cast<Frame*>(selected)->GetNextFrame() : nullptr,
                      nullptr);
    }
}

TEST_F(PlacementToolsTest, ShiftAtTheDragStartKeepsTheFrameToolForTheNextFrame)
{
    FrameTool* tool = Choose<FrameTool>();
    Drag(At(0, 0), At(60, 40), Qt::ShiftModifier);
    SetScriptedModifiers(std::nullopt);
    // The same tool object is still current, not a new one of the same class.
    EXPECT_EQ(harness.CurrentTool(), tool);
    Frame* first = LastPlaced<Frame>();
    ASSERT_NE(first, nullptr);
    Drag(At(0, 80), At(60, 120));
    Frame* second = LastPlaced<Frame>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The first frame was placed by the same tool, yet the second starts a story of its own. The
    // second drag has no Shift, so afterwards the tool gives way to the text tool.
    EXPECT_NE(second->GetFrameLayout(), first->GetFrameLayout());
    EXPECT_STREQ(harness.CurrentTool()->GetRuntimeClass()->m_lpszClassName, "FrameEditTool");
    EXPECT_EQ(Stack().UndoSize(), 2);
}

TEST_F(PlacementToolsTest, EscDuringAFrameDragLeavesTheDocumentAsItWas)
{
    Use("SelectTool");
    const QByteArray before = Bytes();
    Choose<FrameTool>();
    Drag(At(0, 0), At(60, 40), Qt::NoModifier, false);
    Key(Qt::Key_Escape);
    // The button comes up only after Escape, so this also shows that the late release places
    // nothing.
    Release(At(60, 40));
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Stack().UndoSize(), 0);
    EXPECT_EQ(harness.Grab(), harness.FreshRender());
}

TEST_F(PlacementToolsTest, APressOnALockedOrHiddenLayerPlacesNoFrame)
{
    for (const bool lock : {true, false}) {
        SCOPED_TRACE(lock ? "locked" : "hidden");
        Use("SelectTool");
        LayerInfo* info = harness.View().GetPrimaryLayer(spread)->GetInfo();
        const bool wasLocked = info->m_Locked, wasVisible = info->m_Visible;
        (lock ? info->m_Locked : info->m_Visible) = lock;
        // Taken after the layer was changed, so the comparison sees only what the drag did.
        const QByteArray before = Bytes();
        Choose<FrameTool>();
        ScriptedMessageBoxes boxes;
        Drag(At(0, 0), At(60, 40));
        // Compares the whole list, so a second message box or a different one fails too.
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{3571});
        EXPECT_EQ(Stack().UndoSize(), 0);
        EXPECT_EQ(Bytes(), before);
        // Puts both flags back, so the hidden round does not start with a locked layer.
        info->m_Locked = wasLocked;
        info->m_Visible = wasVisible;
    }
}

TEST_F(PlacementToolsTest, TheFrameCommandsChoosePlainOrHtmlFrames)
{
    const std::pair<UINT, bool> commands[] = {{34541, false}, {34542, false}, {35226, false},
                                              {34543, true},  {34544, true}};
    for (const auto& [id, html] : commands) {
        SCOPED_TRACE(id);
        Use("SelectTool");
        Command(id);
        auto* tool = dynamic_cast<FrameTool*>(harness.CurrentTool());
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->IsHtmlFrame(), html);
        // The preview frame must be of the chosen kind before the click, since it is checked here
        // apart from the placed one.
        ASSERT_NE(tool->GetPreviewFrame(), nullptr);
        EXPECT_EQ(tool->GetPreviewFrame()->IsHtmlFrame(), html);
        EXPECT_EQ(Pressed(34543), html);
        EXPECT_EQ(Pressed(34541), !html);
        QuickClick(At(0, 0));
        auto* frame = LastPlaced<Frame>();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->IsHtmlFrame(), html);
        ASSERT_TRUE(Stack().Undo());
    }
}

TEST_F(PlacementToolsTest, EachPictureFrameCommandGivesItsShape)
{
    // Pairs each command with the crop shape type it must give. Three commands share type 0, so
    // the type alone cannot tell them apart; the parameter check below singles out 35167.
    const std::pair<UINT, int> commands[] = {{35158, 12}, {35159, 33}, {35160, 9},  {35161, 1},  {35162, 13},
                                             {35163, 25}, {35164, 15}, {35165, 4},  {35166, 0},  {35167, 0},
                                             {35168, 2},  {35169, 24}, {35468, 0}};
    for (const auto& [id, type] : commands) {
        SCOPED_TRACE(id);
        Use("SelectTool");
        Command(id);
        auto* tool = dynamic_cast<ImageTool*>(harness.CurrentTool());
        ASSERT_NE(tool, nullptr);
        EXPECT_TRUE(Pressed(id));
        // Looks at one other command that must be unpressed. That is 35166, except in its own
        // round, where 35161 takes its place.
        EXPECT_FALSE(Pressed(id == 35166 ? 35161 : 35166));
        Drag(At(0, 0), At(80, 60));
        auto* picture = LastPlaced<PictureObject>();
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->IsFrameObject());
        EXPECT_TRUE(picture->GetScaleToFitMax());
        EXPECT_EQ(picture->GetFrameAlignment(), 4);
        ASSERT_NE(picture->GetCropShape(), nullptr);
        EXPECT_EQ(picture->GetCropShape()->GetType(), type);
        // 35167 must have 50 as its first parameter. The other commands of type 0 must not, if
        // their shape has parameters at all.
        if (id == 35167)
            EXPECT_EQ(picture->GetCropShape()->GetParam(0).GetValue(), 50);
        else if (type == 0 && picture->GetCropShape()->GetParamCount() > 0)
            EXPECT_NE(picture->GetCropShape()->GetParam(0).GetValue(), 50);
        EXPECT_EQ(Stack().UndoSize(), 1);
        ASSERT_TRUE(Stack().Undo());
        // Undo leaves the step open to redo; clearing the stack gives the next round an empty
        // history, so its count of one holds.
        Stack().Clear();
    }
    // An id outside the table falls back to type 0.
    EXPECT_EQ(ImageTool::GetShapeType(35170), 0);
}

TEST_F(PlacementToolsTest, AHotSpotClickPlacesAHotSpotInOneStep)
{
    const std::string before = DocumentDump::DumpDocument(harness.Document());
    Choose<HotSpotTool>();
    // The hyperlink dialog opens on the new hot spot; cancelled, it adds
    // nothing.
    ScriptedDialogs dialogs;
    // The answer is set up before the click, because the dialog opens while the click is being
    // handled.
    dialogs.AnswerCancel();
    QuickClick(At(0, 0));
    ASSERT_NE(LastPlaced<HotSpot>(), nullptr);
    EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("WebHyperlinkSetup")});
    EXPECT_EQ(Stack().UndoSize(), 1);
    ASSERT_TRUE(Stack().Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(harness.Document()));
}

// Confirmed, the dialog gives the new hot spot its link as a step of its
// own.
TEST_F(PlacementToolsTest, APlacedHotSpotGetsItsLinkAtOnce)
{
    Choose<HotSpotTool>();
    ScriptedDialogs dialogs;
    // The callback runs while the dialog is open. A failed assertion inside it leaves only the
    // callback, so the checks after the click still run.
    dialogs.AnswerOK([](QWidget& window) {
        auto* page =
            dynamic_cast<WebHyperlinkSetupInternetPage*>(PickLinkKind(window, QStringLiteral("Internet Page")));
        ASSERT_NE(page, nullptr);
        page->GetUrlCombo()->setEditText(QStringLiteral("https://example.org/map"));
    });
    QuickClick(At(0, 0));
    HotSpot* spot = LastPlaced<HotSpot>();
    ASSERT_NE(spot, nullptr);
    ASSERT_NE(spot->GetHyperlink(), nullptr);
    EXPECT_EQ(spot->GetHyperlink()->GetURL(), CString(u"https://example.org/map"));
    // The insertion is the first step and the link the second. Index 0 of the descriptions is the
    // newest step, hence the hyperlink.
    ASSERT_EQ(Stack().UndoSize(), 2);
    EXPECT_EQ(Stack().GetUndoDescription(0, 100), CString(u"Insert Hyperlink"));
}

// A placed fragment opens the code editor at once: cancelled, the fragment
// goes again with nothing to redo; confirmed, its code and raw flag are a
// step after the insertion.
TEST_F(PlacementToolsTest, APlacedFragmentOpensTheCodeEditor)
{
    const std::string before = DocumentDump::DumpDocument(harness.Document());
    Choose<HTMLFragmentTool>();
    {
        // The block ends the cancelling script before the confirming one is created further down.
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel();
        QuickClick(At(0, 0));
        EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("HtmlObjectEditDlg")});
    }
    // With both counts at zero the cancelled insertion is gone altogether, not just undone: Redo
    // could not bring the fragment back.
    EXPECT_EQ(Stack().UndoSize(), 0);
    EXPECT_EQ(Stack().RedoSize(), 0);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(harness.Document()));

    Choose<HTMLFragmentTool>();
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<HtmlObjectEditDlg&>(window);
        ASSERT_NE(dialog.GetInsertRaw(), nullptr);
        dialog.GetInsertRaw()->click();
        QTest::keyClicks(dialog.GetEditor(), QStringLiteral("<b>raw</b>"));
    });
    QuickClick(At(0, 0));
    auto* fragment = LastPlaced<HTMLFragmentObject>();
    ASSERT_NE(fragment, nullptr);
    // Only the end is compared, so text the editor already held before the typing is allowed.
    EXPECT_TRUE(fragment->GetCode().ToQString().endsWith(u"<b>raw</b>")) << fragment->GetCode().ToQString().toStdString();
    EXPECT_TRUE(fragment->GetInsertRaw());
    ASSERT_EQ(Stack().UndoSize(), 2);
    EXPECT_EQ(Stack().GetUndoDescription(0, 100), CString(u"Edit HTML Fragment"));
}

// The repeating fragment's tool places a repeating fragment with no source
// yet, and opens the code editor on it as for any fragment.
TEST_F(PlacementToolsTest, ARepeatingFragmentIsPlacedWithoutASource)
{
    Choose<MergeHTMLFragmentTool>();
    ScriptedDialogs dialogs;
    // Confirms without touching the editor, so the fragment stays as the tool placed it.
    dialogs.AnswerOK([](QWidget&) {});
    QuickClick(At(0, 0));
    EXPECT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("HtmlObjectEditDlg")});
    auto* fragment = LastPlaced<MergeHTMLFragment>();
    ASSERT_NE(fragment, nullptr);
    EXPECT_TRUE(fragment->IsMergeObject());
    EXPECT_EQ(fragment->GetProvider(), nullptr);
}

TEST_F(PlacementToolsTest, ADecorationComesOnlyFromAPicture)
{
    // Creates a filter manager only if the program has none yet, and keeps it until the end of the
    // test.
    std::unique_ptr<DNFilterManager> own;
    if (!GetFilterManager())
        own = std::make_unique<DNFilterManager>();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString png = folder.filePath(u"art.png"_qs);
    QImage art(30, 30, QImage::Format_ARGB32);
    art.fill(Qt::darkGreen);
    ASSERT_TRUE(art.save(png));
    // Named like a picture but holding plain text, so a check of the extension alone would let it
    // through.
    const QString text = folder.filePath(u"notes.png"_qs);
    {
        // The inner block closes the file, which flushes the text to disk before the tool reads
        // it.
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture in here");
    }
    struct Row
    {
        const char* name;
        QString path;
        bool places;
    };
    const Row rows[] = {{"cancelled", QString(), false}, {"no picture", text, false}, {"a PNG", png, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Use("SelectTool");
        const QByteArray before = Bytes();
        // Has to exist before the tool is chosen, because choosing it is what opens the file
        // dialog. The checks on the picker therefore come before the drag.
        PickFile picker{CString(row.path)};
        auto* tool = Choose<DecorationTool>();
        ASSERT_NE(tool, nullptr);
        EXPECT_TRUE(picker.asked);
        EXPECT_TRUE(picker.mustExist);
        EXPECT_EQ(picker.title, CString(u"Import Picture"));
        // Without a readable picture the tool is still chosen but has nothing to place. The drag
        // runs all the same, to show that it then leaves the document alone.
        EXPECT_EQ(tool->GetPlacementObject() != nullptr, row.places);
        Drag(At(0, 0), At(80, 60));
        if (row.places) {
            ASSERT_NE(LastPlaced<DecorationObject>(), nullptr);
            EXPECT_EQ(Stack().UndoSize(), 1);
            ASSERT_TRUE(Stack().Undo());
            Stack().Clear();
        } else {
            EXPECT_EQ(LastPlaced<DecorationObject>(), nullptr);
            EXPECT_EQ(Stack().UndoSize(), 0);
            EXPECT_EQ(Bytes(), before);
        }
    }
}

TEST_F(PlacementToolsTest, TheFrameToolShowsItsPromptsAndCursor)
{
    FrameTool* tool = Choose<FrameTool>();
    const QImage frameCursor = CXTPCursorManager::LoadCursorW(17028).pixmap().toImage();
    struct Row
    {
        const char* name;
        bool dragging;
        const char16_t* prompt;
    };
    // The order matters: the second row starts a drag and leaves the button down, so the idle row
    // has to come first. Escape and the release after the loop end that drag without placing a
    // frame.
    const Row rows[] = {
        {"idle", false, u"|Click| to place at default size, |Click-drag| to place at chosen size"},
        {"dragging", true, u"|Shift-drag| to constrain to a square."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.dragging)
            Drag(At(0, 0), At(60, 40), Qt::NoModifier, false);
        CString status;
        tool->GetStatusText(status);
        EXPECT_GE(status.Find(CString(row.prompt)), 0) << status.ToQString().toStdString();
        QCursor cursor;
        ASSERT_TRUE(tool->GetCursor(cursor));
        EXPECT_EQ(cursor.pixmap().toImage(), frameCursor);
    }
    Key(Qt::Key_Escape);
    Release(At(60, 40));
    EXPECT_EQ(Stack().UndoSize(), 0);
}

// A frame drawn with the frame tool takes typing at once: the view's tool
// comes back as the frame's own text tool, with the caret in the frame.
TEST_F(PlacementToolsTest, ADrawnFrameTakesTheTypedWordsAtOnce)
{
    Use("SelectTool");
    Use("FrameTool");
    Drag(At(-100, -100), At(100, 60));
    SetScriptedModifiers(std::nullopt);
    auto* placed = LastPlaced<Frame>();
    ASSERT_NE(placed, nullptr);
    harness.Settle();
    ASSERT_NE(harness.View().GetCurrentTool(), nullptr);
    EXPECT_STREQ(harness.View().GetCurrentTool()->GetRuntimeClass()->m_lpszClassName, "FrameEditTool");
    // Counted after the frame was placed, so the one step expected below is the typing of all five
    // letters together.
    const int steps = Stack().UndoSize();
    harness.KeyClicks(QStringLiteral("Hello"));
    harness.Settle();
    ASSERT_NE(placed->GetFrameLayout(), nullptr);
    ASSERT_NE(placed->GetFrameLayout()->GetStory(), nullptr);
    EXPECT_EQ(placed->GetFrameLayout()->GetStory()->GetText().ToQString(), QStringLiteral("Hello"));
    EXPECT_EQ(Stack().UndoSize(), steps + 1) << "the typing is one step";
}

TEST_F(PlacementToolsTest, TheQuickShapeFlyoutsFaceChoosesTheShapeToolWithItsLastShape)
{
    constexpr UINT kFlyout = 35225;
    constexpr UINT kRectangle = 35206;
    constexpr UINT kStar = 35210;
    // Before any shape was chosen: the rectangle.
    Use("SelectTool");
    // With the select tool current the flyout is unpressed, so the pressed state checked below
    // comes from the command.
    EXPECT_FALSE(Pressed(kFlyout));
    Command(kFlyout);
    auto* tool = dynamic_cast<QShapeTool*>(harness.CurrentTool());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetShapeCommand(), kRectangle);
    EXPECT_TRUE(Pressed(kFlyout));
    EXPECT_TRUE(Pressed(kRectangle));
    QuickClick(At(0, 0));
    auto* placed = LastPlaced<QuickShape>();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetShapeType(), 0);

    // After the star was chosen, the face gives the star again.
    Command(kStar);
    // Leaving the shape tool in between shows that the star is remembered even after another tool
    // was current.
    Use("SelectTool");
    Command(kFlyout);
    tool = dynamic_cast<QShapeTool*>(harness.CurrentTool());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetShapeCommand(), kStar);
    EXPECT_TRUE(Pressed(kFlyout));
    EXPECT_TRUE(Pressed(kStar));
    EXPECT_FALSE(Pressed(kRectangle));
    QuickClick(At(80, 80));
    placed = LastPlaced<QuickShape>();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetShapeType(), 2);
}
