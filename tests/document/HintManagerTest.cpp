/*
 * Checks how hints travel to panels and documents. A HintManager passes hints and view changes to
 * its registered listeners from the newest to the oldest, and listeners register on construction
 * and unregister on destruction. Each listener can also find the active views, their document and
 * its colour scheme through the main frame it was given. Global hints take another way: they go to
 * an installed register of open documents, which passes them to the listeners of each one. Both
 * the main frame's manager and that register are shared settings, so they have to be cleared
 * before their objects go.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/DocumentTestCommands.h"
#include "document/HintManager.h"
#include "document/HintObjectNotify.h"
#include "document/IDornelDocListener.h"
#include "document/OpenDocuments.h"
#include "model/ColourScheme.h"
#include "model/Spread.h"
#include "platform/ui/CView.h"

namespace {

// Views are only compared here, never used: addresses of these stand in.
CView* ViewAt(int& storage)
{
    return reinterpret_cast<CView*>(&storage);
}

// Writes its name and the event to a journal that several listeners share by reference, so the
// journal shows the order of calls between them. The journal has to outlive the listeners.
class Listener : public HintObjectNotify
{
public:
    Listener(std::string name, std::vector<std::string>& journal, HintManager* manager, IHintFrame* frame = nullptr)
        : HintObjectNotify(frame, manager), m_name(std::move(name)), m_journal(journal)
    {
    }
    void OnHint(int hint, CObject*) override
    {
        // The entry is written before the callback runs, so the call is on record even if the
        // callback changes the registrations.
        m_journal.push_back(m_name + ":" + std::to_string(hint));
        if (onHint)
            onHint();
    }
    void OnViewActivate(CView*) override { m_journal.push_back(m_name + ":activate"); }
    void OnViewDeactivate(CView*) override { m_journal.push_back(m_name + ":deactivate"); }

    std::function<void()> onHint;

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

TEST(HintManager, BroadcastsGoFromTheLastRegisteredToTheFirst)
{
    HintManager manager;
    std::vector<std::string> journal;
    Listener first("first", journal, &manager);
    Listener second("second", journal, &manager);
    auto third = std::make_unique<Listener>("third", journal, &manager);
    int viewStorage = 0;

    manager.BroadcastHint(7, nullptr);
    manager.BroadcastViewActivate(ViewAt(viewStorage));
    manager.BroadcastViewDeactivate(ViewAt(viewStorage));
    EXPECT_EQ(journal, (std::vector<std::string>{"third:7", "second:7", "first:7", "third:activate", "second:activate",
                                                 "first:activate", "third:deactivate", "second:deactivate",
                                                 "first:deactivate"}));

    // Destruction unregisters; a manager-less listener is never registered.
    third.reset();
    {
        // Without a manager the size stays at 2 both while this listener exists and after its
        // destructor has run.
        Listener loose("loose", journal, nullptr);
        EXPECT_EQ(manager.GetSize(), 2);
    }
    EXPECT_EQ(manager.GetSize(), 2);
    journal.clear();
    manager.BroadcastHint(1, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"second:1", "first:1"}));
    // Removing a pointer that is not registered changes nothing.
    manager.RemoveListener(third.get());
    // third was reset above, so the pointer passed in was null.
    EXPECT_EQ(manager.GetSize(), 2);
}

TEST(HintManager, ListenersMayComeAndGoDuringABroadcast)
{
    HintManager manager;
    std::vector<std::string> journal;
    Listener first("first", journal, &manager);
    auto leaving = std::make_unique<Listener>("leaving", journal, &manager);
    std::unique_ptr<Listener> late;
    Listener last("last", journal, &manager);
    // The callback is stored in the listener that is being called, so it only unregisters that
    // listener. Destroying it here would destroy the running function too. Its later destructor
    // unregisters once more, which changes nothing.
    leaving->onHint = [&, self = leaving.get()] {
        manager.RemoveListener(self); // unregisters itself while being called
        late = std::make_unique<Listener>("late", journal, &manager);
    };

    manager.BroadcastHint(3, nullptr);
    // The broadcast runs from last over leaving to first. The late listener joins at the end of
    // the list, which has already been passed, and first is still reached although an entry before
    // the current position's end has gone.
    EXPECT_EQ(journal, (std::vector<std::string>{"last:3", "leaving:3", "first:3"}));
    journal.clear();
    manager.BroadcastHint(4, nullptr);
    // The late listener is the newest now and so comes first, while leaving no longer hears
    // anything.
    EXPECT_EQ(journal, (std::vector<std::string>{"late:4", "last:4", "first:4"}));
}

// A main frame with one active MDI child.
class Frame : public IHintFrame
{
public:
    CView* GetActiveView() override { return activeView; }
    IHintFrame* GetActiveFrame() override { return activeChild; }
    // A view that was not entered counts as another kind and has no document. The count check also
    // keeps the lookup from adding an entry to the map.
    ViewKind GetViewKind(CView* view) override { return kinds.count(view) ? kinds[view] : ViewKind::Other; }
    DornelDoc* GetViewDocument(CView* view) override { return documents.count(view) ? documents[view] : nullptr; }

    CView* activeView = nullptr;
    IHintFrame* activeChild = nullptr;
    std::map<CView*, ViewKind> kinds;
    std::map<CView*, DornelDoc*> documents;
};

TEST(HintObjectNotify, FindsTheActiveViewsAndTheirDocument)
{
    int storage[4] = {};
    CView* page = ViewAt(storage[0]);
    CView* logo = ViewAt(storage[1]);
    CView* preview = ViewAt(storage[2]);
    CView* other = ViewAt(storage[3]);
    DornelDoc pageDoc;
    DornelDoc logoDoc;
    DornelDoc previewDoc;
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    pageDoc.SetColourScheme(scheme.get(), 0);

    Frame child;
    Frame main;
    // Both frames know the same views and documents, so the results depend only on which view is
    // active in which frame.
    for (Frame* frame : {&child, &main}) {
        frame->kinds = {{page, IHintFrame::ViewKind::Page},
                        {logo, IHintFrame::ViewKind::Logo},
                        {preview, IHintFrame::ViewKind::HtmlPreview}};
        frame->documents = {{page, &pageDoc}, {logo, &logoDoc}, {preview, &previewDoc}};
    }
    main.activeChild = &child;
    std::vector<std::string> journal;
    Listener listener("panel", journal, nullptr, &main);

    // The first two views are the ones made active in the main and the child frame. The other
    // members are what the listener is expected to find.
    struct Case
    {
        const char* name;
        CView* mainView;
        CView* childView;
        CView* view;
        CView* logoView;
        CView* previewView;
        DornelDoc* document;
    };
    // The main frame's own view takes precedence. With the page there and the logo in the child,
    // the page's document is used, though the logo view is still found. With a view of another
    // kind in the main frame, the page view in the child is not taken and there is no document.
    for (const Case& c : {
             Case{"page view in the child", nullptr, page, page, nullptr, nullptr, &pageDoc},
             Case{"logo view only", nullptr, logo, nullptr, logo, nullptr, &logoDoc},
             Case{"preview only", nullptr, preview, nullptr, nullptr, preview, &previewDoc},
             Case{"the frame's own view comes first", page, logo, page, logo, nullptr, &pageDoc},
             Case{"the frame's own view of another kind", other, page, nullptr, nullptr, nullptr, nullptr},
             Case{"nothing active", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
         }) {
        main.activeView = c.mainView;
        child.activeView = c.childView;
        EXPECT_TRUE(listener.GetView() == c.view) << c.name;
        EXPECT_TRUE(listener.GetLogoView() == c.logoView) << c.name;
        EXPECT_TRUE(listener.GetHtmlPreviewView() == c.previewView) << c.name;
        EXPECT_EQ(listener.GetDocument(), c.document) << c.name;
    }
    EXPECT_EQ(listener.GetFrame(), &main);

    main.activeView = nullptr;
    child.activeView = page;
    // The scheme is that of the active view's document, so switching the child to the logo view
    // changes the answer without touching the page document.
    EXPECT_EQ(listener.GetColourScheme(), scheme.get());
    child.activeView = logo;
    logoDoc.SetColourScheme(nullptr, 0);
    EXPECT_EQ(listener.GetColourScheme(), nullptr) << "the logo document has no scheme";

    // With no frame to ask, each query has to answer null instead of reaching through the missing
    // frame.
    Listener frameless("frameless", journal, nullptr, nullptr);
    EXPECT_TRUE(frameless.GetView() == nullptr);
    EXPECT_TRUE(frameless.GetLogoView() == nullptr);
    EXPECT_TRUE(frameless.GetHtmlPreviewView() == nullptr);
    EXPECT_EQ(frameless.GetDocument(), nullptr);
    EXPECT_EQ(frameless.GetColourScheme(), nullptr);
}

TEST(HintManager, TheDocumentSendsHintsToTheMainFramesManager)
{
    DornelDoc doc;
    std::vector<std::string> journal;
    doc.SendHintToListeners(5, nullptr); // no main frame: nobody to tell
    HintManager manager;
    HintManager::SetMainFrameManager(&manager);
    {
        // The panel lives in a block of its own so that it unregisters while the manager still
        // exists.
        Listener panel("panel", journal, &manager);
        doc.SendHintToListeners(5, nullptr);
    }
    // The setting outlasts this test, whereas the manager is a local variable, so the pointer has
    // to be cleared before the manager goes out of scope.
    HintManager::SetMainFrameManager(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"panel:5"}));
}

TEST(UpdateAllDocuments, AGlobalHintReachesEachOpenDocumentOnce)
{
    int viewStorage = 0;
    CView* view = ViewAt(viewStorage);
    Spread object;
    DornelDoc first;
    DornelDoc second;
    DornelDoc closed;
    HintRecorder firstViews;
    HintRecorder secondViews;
    HintRecorder closedViews;
    first.AddListener(&firstViews);
    second.AddListener(&secondViews);
    closed.AddListener(&closedViews);

    // The hint numbers 30 to 33 differ so that the recorded ones show which of the four calls got
    // through.
    UpdateAllDocuments(view, 30, &object); // no application: nothing happens
    {
        OpenDocuments open;
        // The register is a local object installed as the global target, and its destructor takes
        // it out again at the end of this block.
        SetUpdateHintTarget(&open);
        UpdateAllDocuments(view, 31, &object); // no documents open
        open.Add(&first);
        open.Add(&second);
        // Adding the same document twice must not make it receive the hint twice.
        open.Add(&first);
        open.Add(&closed);
        open.Remove(&closed);
        UpdateAllDocuments(view, 32, &object);
        // The register has to report a command other than its own as not handled.
        EXPECT_FALSE(open.OnCmdMsg(UpdateHint::kCommandId + 1, 0, nullptr)) << "another command";
    }
    EXPECT_EQ(GetUpdateHintTarget(), nullptr) << "the register uninstalls itself";
    UpdateAllDocuments(view, 33, &object);

    // Just hint 32 was sent while documents were open, so it is the one entry for each of the two,
    // with the view and the object passed on unchanged.
    const std::vector<Hint> expected = {{view, 32, &object}};
    EXPECT_EQ(firstViews.hints, expected);
    EXPECT_EQ(secondViews.hints, expected);
    EXPECT_TRUE(closedViews.hints.empty());
}

} // namespace
