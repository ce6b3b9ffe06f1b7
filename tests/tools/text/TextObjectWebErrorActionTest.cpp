#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/view/DornelView.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/text/CLogPos.h"
#include "platform/story/text/CStory.h"
#include "tools/text/TextObjectWebErrorAction.h"

namespace {

// A position in a frame's text clears the asked bits of that frame's
// site-check settings as one step of its own, which Undo takes back; other
// bits stay, and a story no object of the active view shows changes
// nothing.
TEST(TextObjectWebErrorAction, ClearsTheBitsOfTheFrameThatShowsTheStory)
{
    AppTestEnvironment env;
    auto app = env.StartProgram();
    ASSERT_TRUE(app);
    DornelView* view = app->GetMainFrame()->GetActiveDornelView();
    ASSERT_NE(view, nullptr);
    DornelDoc& document = *view->GetDornelDoc();
    Story::FixedMetricsFontProvider fonts;
    auto* frame = new Frame;
    frame->FitToRect(CRect(0, 0, 300000, 100000), false);
    frame->AttachStoryLayout(&document.GetTextRoot(), nullptr);
    frame->SetColumnCount(1);
    frame->GetFrameLayout()->SetFontProvider(&fonts);
    document.GetSpread(0)->GetNextLayer()->AddObject(frame, true);
    frame->SetText(CString(u"checked words"));
    frame->GetWebExportInfo(true)->SetWebErrorAction(1 | 16);
    VCCmdStack* stack = document.GetCmdStack();
    stack->Clear();

    Kernel::CPtr<Story::CStory> elsewhere(new Story::CStory);
    ClearTextObjectWebErrorAction(Story::CLogPos(elsewhere.get(), 0, 0), 1);
    EXPECT_EQ(frame->GetWebExportInfo(false)->GetWebErrorAction(), DWORD(1 | 16));
    EXPECT_EQ(stack->UndoSize(), 0);

    ClearTextObjectWebErrorAction(Story::CLogPos(frame->GetStory(0), 0, 3), 1);
    EXPECT_EQ(frame->GetWebExportInfo(false)->GetWebErrorAction(), DWORD(16));
    ASSERT_EQ(stack->UndoSize(), 1);
    stack->Undo();
    EXPECT_EQ(frame->GetWebExportInfo(false)->GetWebErrorAction(), DWORD(1 | 16));
    app->ExitInstance();
}

} // namespace
