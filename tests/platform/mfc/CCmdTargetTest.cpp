/*
 * Sends commands, notifications and update requests through message maps and checks who answers,
 * what runs and what the caller gets back. Handlers are lambdas that record their calls, and
 * ChainTarget links two targets so that routing from one to the next can be seen. OnCmdMsg answers
 * true once a handler has taken the message; a false answer lets the next target try. Exceptions
 * thrown by handlers end up in a reporter shared by all targets, which Reported installs and
 * removes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CException.h"

namespace {

// A target that asks another one after its own map, as views ask their
// documents.
class ChainTarget : public CCmdTarget
{
public:
    CCmdTarget* m_pNext = nullptr;
    // The short circuit gives the order: the next target is asked only when this one's map answers
    // false, and without a next target the answer stays false.
    bool OnCmdMsg(UINT id, int code, void* extra = nullptr, CmdHandlerInfo* info = nullptr) override
    {
        return CCmdTarget::OnCmdMsg(id, code, extra, info) || (m_pNext && m_pNext->OnCmdMsg(id, code, extra, info));
    }
};

// Collects the reported messages for as long as it lives. The installed lambda captures this, so
// an instance must stay where it was made.
struct Reported
{
    std::vector<CString> messages;
    Reported()
    {
        CCmdTarget::SetExceptionReporter([this](const CString& message) { messages.push_back(message); });
    }
    // Takes out the lambda that points at this object; left in place, a later report would write
    // to a destroyed vector.
    ~Reported() { CCmdTarget::SetExceptionReporter({}); }
};

} // namespace

TEST(CCmdTargetTest, EachEntryKindIsFoundByIdAndCode)
{
    CCmdTarget target;
    std::vector<UINT> calls;
    target.GetMessageMap().OnCommand(100, [&] { calls.push_back(100); });
    target.GetMessageMap().OnCommandRange(200, 210, [&](UINT id) { calls.push_back(id); });
    target.GetMessageMap().OnCommandEx(300, [&](UINT id) {
        calls.push_back(id);
        return false;
    });
    target.GetMessageMap().OnNotify(400, 7, [&](CmdNotifyInfo& info) {
        calls.push_back(400);
        info.m_lResult = 42;
    });

    EXPECT_TRUE(target.OnCmdMsg(100, CN_COMMAND));
    EXPECT_TRUE(target.OnCmdMsg(205, CN_COMMAND));
    // 211 lies one above the range's upper bound of 210.
    EXPECT_FALSE(target.OnCmdMsg(211, CN_COMMAND));
    // A command with result that answers false leaves routing going on.
    EXPECT_FALSE(target.OnCmdMsg(300, CN_COMMAND));
    CmdNotifyInfo notify;
    // The handler gets the caller's own structure, which is how its result of 42 comes back.
    EXPECT_TRUE(target.OnCmdMsg(400, 7, &notify));
    EXPECT_EQ(notify.m_lResult, 42);
    // The same id with another code is another entry.
    EXPECT_FALSE(target.OnCmdMsg(400, 8));
    // The id matches, but an entry for the command code does not answer the update code.
    EXPECT_FALSE(target.OnCmdMsg(100, CN_UPDATE_COMMAND_UI));
    // 300 is in the list although its call answered false: the handler ran and then declined. The
    // calls for 211 and for code 8 ran nothing.
    EXPECT_EQ(calls, (std::vector<UINT>{100, 205, 300, 400}));
}

TEST(CCmdTargetTest, AHandlerProbeRunsNothing)
{
    CCmdTarget target;
    int calls = 0;
    target.GetMessageMap().OnCommand(100, [&] { ++calls; });
    // Passing this structure turns the call into a question: it receives the target that would
    // handle the command, and the handler stays idle.
    CmdHandlerInfo info;
    EXPECT_TRUE(target.OnCmdMsg(100, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.m_pTarget, &target);
    EXPECT_EQ(calls, 0);
}

TEST(CCmdTargetTest, UpdateSetsStateAndDisablesUnhandledCommands)
{
    ChainTarget view;
    CCmdTarget document;
    view.m_pNext = &document;
    document.GetMessageMap().OnCommand(1, [] {});
    view.GetMessageMap().OnUpdate(2, [](CCmdUI* ui) {
        ui->Enable(FALSE);
        ui->SetCheck(1);
        ui->SetText(CString(u"Two"));
    });
    view.GetMessageMap().OnUpdate(3, [](CCmdUI* ui) { ui->ContinueRouting(); });
    document.GetMessageMap().OnUpdate(3, [](CCmdUI* ui) { ui->SetCheck(2); });

    CCmdUI handledFurtherOn(1);
    // Disabled beforehand, so that the enabled state checked below can only come from DoUpdate. No
    // update handler exists for id 1, hence the false, but the document has a command handler for
    // it.
    handledFurtherOn.Enable(FALSE);
    EXPECT_FALSE(handledFurtherOn.DoUpdate(&view, true));
    EXPECT_TRUE(handledFurtherOn.IsEnabled()) << "a command someone handles is enabled";

    CCmdUI updated(2);
    EXPECT_TRUE(updated.DoUpdate(&view, true));
    EXPECT_FALSE(updated.IsEnabled());
    EXPECT_EQ(updated.GetCheck(), 1);
    EXPECT_EQ(updated.GetText(), CString(u"Two"));

    CCmdUI routedOn(3);
    // The view's handler runs first and calls ContinueRouting, so the document's handler also runs
    // and sets the check to 2.
    EXPECT_TRUE(routedOn.DoUpdate(&view, true));
    EXPECT_EQ(routedOn.GetCheck(), 2) << "the handler that declined passed the update on";

    // Neither map knows id 4, so the true argument disables it; with false, below, the state is
    // left alone.
    CCmdUI nobody(4);
    EXPECT_FALSE(nobody.DoUpdate(&view, true));
    EXPECT_FALSE(nobody.IsEnabled());
    CCmdUI nobodyKept(4);
    nobodyKept.DoUpdate(&view, false);
    EXPECT_TRUE(nobodyKept.IsEnabled());
}

TEST(CCmdTargetTest, AThrowingHandlerIsReportedOnceAndCountsAsHandled)
{
    Reported reported;
    ChainTarget outer;
    CCmdTarget inner;
    outer.m_pNext = &inner;
    inner.GetMessageMap().OnCommand(1, [] { throw CInvalidArgException(CString(u"bad")); });
    inner.GetMessageMap().OnCommand(2, [] { throw std::runtime_error("broken"); });
    // Handler 3 calls into inner, whose handler 2 throws. The exception stops at inner's OnCmdMsg,
    // so outer sees a normal return and reports nothing more.
    outer.GetMessageMap().OnCommand(3, [&] { inner.OnCmdMsg(2, CN_COMMAND); });

    EXPECT_TRUE(outer.OnCmdMsg(1, CN_COMMAND));
    EXPECT_TRUE(outer.OnCmdMsg(3, CN_COMMAND));
    ASSERT_EQ(reported.messages.size(), 2u) << "a nested throw is reported by the target that called it, once";
    EXPECT_TRUE(reported.messages[0].ToQString().contains(QStringLiteral("bad")));
    EXPECT_EQ(reported.messages[1], CString(u"broken"));
    // The target still works afterwards.
    int calls = 0;
    inner.GetMessageMap().OnCommand(4, [&] { ++calls; });
    EXPECT_TRUE(outer.OnCmdMsg(4, CN_COMMAND));
    EXPECT_EQ(calls, 1);
}
