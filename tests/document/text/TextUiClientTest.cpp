/*
 * Checks in which order, on which thread and to whom the router delivers text engine events. The
 * callbacks on the router's own channel and the listeners write to one shared log, so a single
 * list shows the order across both. An event raised on the main thread is delivered within the
 * call; from a worker thread a composition is dropped and the other events wait until the main
 * thread processes its queue. The router is declared before the listeners in each test, so
 * listeners die first and can still take themselves off a living client.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "document/text/TextEngineNotify.h"
#include "document/text/TextUiClient.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/events/CChangeStoryEvent.h"
#include "platform/story/events/CDrawEvent.h"
#include "platform/story/events/CShowCaretEvent.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayPos.h"

namespace {

// What each event told, in order, across the router's own channel and the
// listeners.
struct Log
{
    std::vector<std::string> lines;
    // Add fills both lists together, so the entry at an index is the thread that logged the line
    // at the same index. Clearing one list alone breaks that pairing.
    std::vector<QThread*> threads;
    void Add(const std::string& line)
    {
        lines.push_back(line);
        threads.push_back(QThread::currentThread());
    }
};

class RecordingListener : public TextEngineNotify
{
public:
    RecordingListener(Log& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void OnComposed(Story::CColumn*) override { m_log.Add(m_name + " composed"); }
    void OnDraw(Story::CColumn*, const VCRect& rect, Story::CLayout*) override
    {
        m_log.Add(m_name + " draw " + std::to_string(rect.right));
    }
    void OnShowCaret(const Story::CLayPos* position, bool show) override
    {
        // A null position is logged as -1 instead of being dereferenced, so a lost position would
        // show up as a wrong line and not as a crash.
        m_log.Add(m_name + " caret " + std::to_string(position ? position->GetGlyph() : -1) + (show ? " on" : " off"));
    }
    void OnChangeCaret(Story::CSelection*) override { m_log.Add(m_name + " moved"); }
    void OnChangeStory(Story::CStory*, Story::CSelection*) override { m_log.Add(m_name + " changed"); }
    void OnRemoveStory(Story::CStory*) override { m_log.Add(m_name + " removed"); }

private:
    Log& m_log;
    std::string m_name;
};

// The log is declared before the client and so outlives it. The callbacks registered in the
// constructor write to that log through the captured this pointer, which means a Router must not
// be copied or moved.
struct Router
{
    Router() : client(new TextUiClient(nullptr))
    {
        // The engine's own channel, which runs before any listener.
        client->AddListener<Story::CColumn>(Story::EventType::Composed, this,
                                            [this](Story::CColumn*) { log.Add("engine composed"); });
        client->AddListener<const Story::CDrawEvent>(Story::EventType::Draw, this,
                                                     [this](const Story::CDrawEvent*) { log.Add("engine draw"); });
        client->AddListener<const Story::CShowCaretEvent>(
            Story::EventType::ShowCaret, this, [this](const Story::CShowCaretEvent*) { log.Add("engine caret"); });
    }
    // The callbacks were registered under this object as their key and capture it. They have to go
    // before the members do, since the client is reference counted and another holder could keep
    // it alive longer.
    ~Router() { client->RemoveListeners(this); }
    Log log;
    Kernel::CPtr<TextUiClient> client;
};

// Returns only after the worker has ended. The work may therefore capture the test's locals by
// reference, and whatever it queued is in place when the test goes on.
void RunOnWorker(const std::function<void()>& work)
{
    std::thread worker(work);
    worker.join();
}

} // namespace

TEST(TextUiClientTest, ListenersAreListedOnceAndForgetTheRouterWhenTheyLeave)
{
    Router router;
    RecordingListener first(router.log, "first");
    router.client->AddNotify(&first);
    // The second call with the same listener has to change nothing. Listed twice, it would hear
    // every event twice.
    router.client->AddNotify(&first);
    EXPECT_EQ(router.client->GetNotifies().size(), 1u);
    EXPECT_EQ(first.GetOwner(), router.client.get());

    // Removing a listener that is not listed still clears its router.
    RecordingListener stray(router.log, "stray");
    // Sets the router directly, without AddNotify, which gives a listener that names a router
    // whose list does not hold it.
    stray.SetOwner(router.client.get());
    router.client->RemoveListener(&stray);
    EXPECT_EQ(stray.GetOwner(), nullptr);
    EXPECT_EQ(router.client->GetNotifies().size(), 1u);

    {
        RecordingListener passing(router.log, "passing");
        router.client->AddNotify(&passing);
        EXPECT_EQ(router.client->GetNotifies().size(), 2u);
    }
    // A listener that died took itself off the list.
    ASSERT_EQ(router.client->GetNotifies().size(), 1u);
    EXPECT_EQ(router.client->GetNotifies()[0], &first);
}

TEST(TextUiClientTest, TheEngineHearsEachEventFirstThenEveryListenerInOrder)
{
    Router router;
    RecordingListener first(router.log, "first");
    RecordingListener second(router.log, "second");
    router.client->AddNotify(&first);
    router.client->AddNotify(&second);

    Kernel::CPtr<Story::CColumn> column(new Story::CColumn);
    router.client->OnComposed(column.get());
    router.client->Draw(Story::CDrawEvent(column.get(), VCRect(0, 0, 40, 10), nullptr));
    const Story::CLayPos at(nullptr, 0, 0, 7);
    router.client->ShowCaret(Story::CShowCaretEvent(nullptr, &at, true));
    // The Router registers channel callbacks for composing, drawing and the caret display only, so
    // this event and the two after it appear in the expected list with listener lines alone.
    router.client->OnChangeCaret(nullptr);
    router.client->OnChangeStory(Story::CChangeStoryEvent(nullptr));
    router.client->OnRemoveStory(nullptr);
    const std::vector<std::string> expected = {
        "engine composed", "first composed", "second composed", "engine draw", "first draw 40",
        "second draw 40",  "engine caret",   "first caret 7 on", "second caret 7 on", "first moved",
        "second moved",    "first changed",  "second changed", "first removed", "second removed"};
    EXPECT_EQ(router.log.lines, expected);

    // A hidden column is the engine's business only.
    router.log.lines.clear();
    column->SetIsHidden(true);
    router.client->OnComposed(column.get());
    EXPECT_EQ(router.log.lines, std::vector<std::string>{"engine composed"});
}

TEST(TextUiClientTest, AWorkersCompositionReachesNoOneAndItsOtherEventsArriveLaterOnTheMainThread)
{
    Router router;
    RecordingListener tool(router.log, "tool");
    router.client->AddNotify(&tool);
    Kernel::CPtr<Story::CColumn> column(new Story::CColumn);

    RunOnWorker([&] {
        router.client->OnComposed(column.get());
        router.client->Draw(Story::CDrawEvent(column.get(), VCRect(0, 0, 25, 5), nullptr));
        // The caret's position is the worker's own, gone when it returns.
        const Story::CLayPos at(nullptr, 0, 0, 3);
        router.client->ShowCaret(Story::CShowCaretEvent(nullptr, &at, false));
    });
    // Nothing ran on the worker: the drawing waits for the main thread.
    EXPECT_TRUE(router.log.lines.empty());
    // Runs the queued calls on this thread. No composed line turns up even now, which shows that
    // the worker's composition was dropped and not merely delayed.
    QCoreApplication::processEvents();
    const std::vector<std::string> expected = {"engine draw", "tool draw 25", "engine caret", "tool caret 3 off"};
    EXPECT_EQ(router.log.lines, expected);
    for (QThread* thread : router.log.threads)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
}

TEST(TextUiClientTest, AQueuedEventSkipsAListenerThatLeftMeanwhile)
{
    Router router;
    // Held by pointer so that it can be destroyed at a chosen moment, between the raising of the
    // event and its delivery.
    auto leaving = std::make_unique<RecordingListener>(router.log, "leaving");
    RecordingListener staying(router.log, "staying");
    router.client->AddNotify(leaving.get());
    router.client->AddNotify(&staying);
    RunOnWorker([&] { router.client->OnChangeCaret(nullptr); });
    // The event is already queued and not yet delivered. Had the queue kept its own pointers to
    // the listeners, delivery would now call a destroyed object, so the list has to be consulted
    // at delivery time.
    leaving.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(router.log.lines, std::vector<std::string>{"staying moved"});
}
