/*
 * Exercises the router that carries engine events to listeners, and the root that reports removed
 * stories through it. A listener is registered for one event type under the address of an owner,
 * and each handler called on the router passes its argument to the listeners of its type. The
 * tests cover the argument and order of delivery, refusal of wrong types, and changes to the
 * listeners during delivery. The last two replace a root's router with a derived one, to see which
 * stories are reported when they are removed singly or by loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/events/CChangeStoryEvent.h"
#include "platform/story/events/CDrawEvent.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/events/CShowCaretEvent.h"
#include "platform/story/events/CUncomposeEvent.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

using namespace Story;
using Kernel::CPtr;

namespace {

// Stand-ins for layout objects the engine only passes on by address.
CColumn* const SomeColumn = reinterpret_cast<CColumn*>(0x1000);
// Neither address points to an object, so these pointers may be compared but not dereferenced.
CLayout* const SomeLayout = reinterpret_cast<CLayout*>(0x2000);

} // namespace

TEST(EventRouterTest, EveryHandlerRaisesItsNumberedChannelWithItsArgument)
{
    CPtr<CEventRouter> router(new CEventRouter);
    CRoot root;
    CPtr<CStory> story = root.NewStory();
    CSelection selection(&root);
    // Each listener checks its argument and records its own name, or "?" on a mismatch, so the
    // single comparison at the end covers arguments, order and number of calls.
    std::vector<std::string> heard;
    // The address of owner is the key for its listeners; its value plays no part.
    const int owner = 0;
    router->AddListener<CColumn>(EventType::Composed, &owner, [&](CColumn* c) { heard.push_back(c == SomeColumn ? "composed" : "?"); });
    router->AddListener<const CDrawEvent>(EventType::Draw, &owner, [&](const CDrawEvent* e) {
        heard.push_back(e->GetColumn() == SomeColumn && e->GetRect().EqualRect(VCRect(1, 2, 3, 4)) && e->GetLayout() == SomeLayout ? "draw" : "?");
    });
    router->AddListener<const CShowCaretEvent>(EventType::ShowCaret, &owner, [&](const CShowCaretEvent* e) {
        heard.push_back(e->GetSelection() == &selection && e->IsShow() && !e->GetPos() ? "caret" : "?");
    });
    router->AddListener<CSelection>(EventType::ChangeCaret, &owner, [&](CSelection* s) { heard.push_back(s == &selection ? "moved" : "?"); });
    router->AddListener<const CChangeStoryEvent>(EventType::ChangeStory, &owner, [&](const CChangeStoryEvent* e) {
        heard.push_back(e->GetStory() == story.get() && e->GetSelection() == &selection && e->GetRange().GetTo() == CLogPos(story.get(), 0, 1)
                            ? "changed"
                            : "?");
    });
    router->AddListener<CStory>(EventType::RemoveStory, &owner, [&](CStory* s) { heard.push_back(s == story.get() ? "removed" : "?"); });
    router->AddListener<const CUncomposeEvent>(EventType::Uncompose, &owner,
                                               [&](const CUncomposeEvent* e) { heard.push_back(e->GetLayout() == SomeLayout ? "uncomposed" : "?"); });
    router->AddListener<CLayout>(EventType::ArtisticFlowBoxChanged, &owner, [&](CLayout* l) { heard.push_back(l == SomeLayout ? "box" : "?"); });

    router->OnComposed(SomeColumn);
    router->Draw(CDrawEvent(SomeColumn, VCRect(1, 2, 3, 4), SomeLayout));
    router->ShowCaret(CShowCaretEvent(&selection, nullptr, true));
    router->OnChangeCaret(&selection);
    // The range ends at offset 1 of the story, and that end is what the listener compares.
    router->OnChangeStory(CChangeStoryEvent(story.get(), &selection, CLogRange(story->begin(), CLogPos(story.get(), 0, 1))));
    router->OnRemoveStory(story.get());
    router->OnUncompose(CUncomposeEvent(SomeLayout));
    router->OnArtisticFlowBoxChanged(SomeLayout);
    EXPECT_EQ(heard, (std::vector<std::string>{"composed", "draw", "caret", "moved", "changed", "removed", "uncomposed", "box"}));
}

TEST(EventRouterTest, ListenersAreKeptPerOwnerAndEventAndRefusedForTheWrongType)
{
    CPtr<CEventRouter> router(new CEventRouter);
    // Both hold 0 but are separate objects with separate addresses, so they count as two owners.
    const int a = 0, b = 0;
    int heardA = 0, heardB = 0;
    router->AddListener<CStory>(EventType::RemoveStory, &a, [&](CStory*) { ++heardA; });
    router->AddListener<const CChangeStoryEvent>(EventType::ChangeStory, &a, [&](const CChangeStoryEvent*) { ++heardA; });
    router->AddListener<CStory>(EventType::RemoveStory, &b, [&](CStory*) { ++heardB; });
    // RemoveStory carries a CStory, so a listener for CSelection is refused, and so is an empty
    // function. Neither attempt leaves an entry: the count below is 2, one for each owner.
    EXPECT_THROW(router->AddListener<CSelection>(EventType::RemoveStory, &a, [](CSelection*) {}), std::invalid_argument);
    EXPECT_THROW(router->AddListener<CStory>(EventType::RemoveStory, &a, nullptr), std::invalid_argument);
    EXPECT_TRUE(router->IsListening(&a, EventType::ChangeStory));
    EXPECT_FALSE(router->IsListening(&b, EventType::ChangeStory));
    EXPECT_EQ(router->GetListenerCount(EventType::RemoveStory), 2);

    // A null story is delivered like any other argument; these listeners just count their calls.
    router->OnRemoveStory(nullptr);
    EXPECT_EQ(heardA, 1);
    EXPECT_EQ(heardB, 1);
    // One call takes the owner off all its events, here RemoveStory and ChangeStory. Removing it
    // again from one of them reports false.
    router->RemoveListeners(&a);
    EXPECT_FALSE(router->IsListening(&a, EventType::RemoveStory));
    EXPECT_FALSE(router->RemoveListener(EventType::RemoveStory, &a));
    router->OnRemoveStory(nullptr);
    // No listener is left for ChangeStory, so this raises nothing, while b has heard its second
    // RemoveStory.
    router->OnChangeStory(CChangeStoryEvent(nullptr));
    EXPECT_EQ(heardA, 1);
    EXPECT_EQ(heardB, 2);
}

TEST(EventRouterTest, ListenersMayComeAndGoWhileAnEventIsDelivered)
{
    CPtr<CEventRouter> router(new CEventRouter);
    const int first = 0, second = 0, late = 0;
    std::vector<std::string> heard;
    router->AddListener<CColumn>(EventType::Composed, &first, [&](CColumn*) {
        heard.push_back("first");
        // The second listener is taken out before its turn and must not be called in this
        // delivery. The late one is added during the delivery and has to wait for the next event.
        router->RemoveListeners(&second);
        router->AddListener<CColumn>(EventType::Composed, &late, [&](CColumn*) { heard.push_back("late"); });
    });
    router->AddListener<CColumn>(EventType::Composed, &second, [&](CColumn*) { heard.push_back("second"); });
    router->OnComposed(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    // Without this the first listener would run again and record itself a second time.
    router->RemoveListeners(&first);
    router->OnComposed(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

namespace {

// A program's router: the engine's handler first, then its own record.
class ProgramRouter : public CEventRouter
{
public:
    // Plain pointers, kept for comparing addresses: a story may be destroyed as soon as its
    // removal is finished.
    std::vector<CStory*> removed;
    void OnRemoveStory(CStory* story) override
    {
        CEventRouter::OnRemoveStory(story);
        removed.push_back(story);
    }
};

} // namespace

TEST(EventRouterTest, RootTellsItsRouterOfEveryStoryRemovedWhileTheStoryStillLives)
{
    CRoot root;
    // A root has a router from the start, before one is set.
    ASSERT_NE(root.GetEventRouter(), nullptr);
    CPtr<ProgramRouter> router(new ProgramRouter);
    root.SetEventRouter(router.get());
    EXPECT_EQ(root.GetEventRouter(), router.get());

    // The returned reference ends with this statement, so the root alone keeps the story alive,
    // and the plain pointer is good until the story is removed.
    CStory* a = root.NewStory().get();
    a->SetName(CString(u"a"));
    CStory* b = root.NewStory().get();
    std::vector<std::string> names;
    const int owner = 0;
    router->AddListener<CStory>(EventType::RemoveStory, &owner, [&](CStory* s) {
        EXPECT_EQ(s->GetRoot(), nullptr); // already out of the root
        // The name has to be read inside the listener, while the story still exists.
        names.push_back(s->GetName().ToQString().toStdString());
    });
    EXPECT_TRUE(root.Remove(a)); // the root held its only reference
    EXPECT_EQ(names, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(root.Remove(a));
    // Remove also takes an index; with a gone, b has moved to index 0.
    EXPECT_TRUE(root.Remove(0));
    EXPECT_EQ(router->removed, (std::vector<CStory*>{a, b}));

    // Passing null does not leave the root without a router: it gets another one in place of the
    // program's.
    root.SetEventRouter(nullptr);
    EXPECT_NE(root.GetEventRouter(), nullptr);
    EXPECT_NE(root.GetEventRouter(), router.get());
}

TEST(EventRouterTest, ReadingARootRemovesTheStoriesItHeld)
{
    CRoot saved;
    saved.NewStory()->SetText(CString(u"kept"));
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        saved.Serialize(out);
        out.Close();
    }
    CRoot root;
    CPtr<ProgramRouter> router(new ProgramRouter);
    root.SetEventRouter(router.get());
    CStory* old1 = root.NewStory().get();
    CStory* old2 = root.NewStory(true).get();
    // Storing left the file position behind the written data, so it must return to the start
    // before loading.
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    root.Serialize(in);
    // Loading replaces the contents of the root, and both former stories pass through
    // OnRemoveStory in the order they were created. The one story left is the one from the file.
    EXPECT_EQ(router->removed, (std::vector<CStory*>{old1, old2}));
    ASSERT_EQ(root.GetStoryCount(), 1);
    EXPECT_EQ(root.GetStory(0)->GetText(), CString(u"kept"));
}
