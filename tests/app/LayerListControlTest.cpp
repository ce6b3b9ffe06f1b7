/*
 * Checks the layer list shown on command bars at two levels. The first two tests call BuildEntries
 * directly on a harness view and compare the plain entries it returns, with no bar or menu
 * involved. The last one starts the program and lets a command bar lay itself out, so the
 * placeholder has to find the active view on its own and turn the entries into controls. What the
 * list holds follows from the current spread's layers and from the view's selection, so each test
 * sets up both before it reads anything.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/DNXTPControlLayerList.h"
#include "app/DornelApp.h"
#include "app/view/DornelView.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "support/view/ViewHarness.h"

namespace {

// Layers above the fixture's two on the current spread.
void AddLayers(Spread& spread, int count)
{
    for (int i = 0; i < count; ++i) {
        LayerInfo info;
        // Names count from 1 and each layer is appended above the one before, so after
        // AddLayers(spread, 23) the top layer is "Extra 23" and "Extra 1" lies just above the
        // fixture's own.
        info.SetName(CString(QStringLiteral("Extra %1").arg(i + 1)));
        info.SetPrimaryLayer(false);
        spread.AppendChild(new Layer(info, spread.GetPageCount()));
    }
}

} // namespace

// The buttons name the layers from the top down; those that cannot take
// objects are disabled, the one holding the selection is checked.
TEST(LayerListControlTest, ButtonsListTheLayersFromTheTop)
{
    ViewHarness harness;
    DornelView& view = harness.View();
    Spread& spread = *view.GetCurrentSpread();
    AddLayers(spread, 1);
    // The lock is what disables this layer's entry further down: with an object selected, the two
    // unlocked layers are enabled and this one stays grey.
    spread.FindLayerByName(CString(u"Extra 1"))->GetInfo()->SetLocked(true);

    // Nothing selected: nothing to send.
    std::vector<DNXTPControlLayerList::Entry> entries = DNXTPControlLayerList::BuildEntries(&view);
    ASSERT_EQ(entries.size(), 3u);
    for (const auto& entry : entries)
        EXPECT_FALSE(entry.enabled);

    // Entries are a snapshot, so they are built again after the selection changes. Object A lies
    // on "Layer 1", which is why that row is the checked one.
    view.SelectObjects(harness.Site().Select({u"A"}), true, false);
    entries = DNXTPControlLayerList::BuildEntries(&view);
    ASSERT_EQ(entries.size(), 3u);
    struct Row
    {
        UINT id;
        const char* caption;
        bool enabled, checked, beginGroup;
    };
    // Ids run upwards from 38100 in the order shown, top layer first, and the first entry alone
    // begins a group.
    const Row rows[] = {
        {38100, "Extra 1", false, false, true},
        {38101, "Notes", true, false, false},
        {38102, "Layer 1", true, true, false},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].caption);
        EXPECT_EQ(entries[i].id, rows[i].id);
        EXPECT_EQ(entries[i].caption.toStdString(), rows[i].caption);
        EXPECT_EQ(entries[i].enabled, rows[i].enabled);
        EXPECT_EQ(entries[i].checked, rows[i].checked);
        EXPECT_EQ(entries[i].beginGroup, rows[i].beginGroup);
    }
}

// Past twenty layers the top twenty are listed, then "Layers...".
TEST(LayerListControlTest, TwentyFiveLayersListTheTopTwentyAndMore)
{
    ViewHarness harness;
    DornelView& view = harness.View();
    AddLayers(*view.GetCurrentSpread(), 23);
    view.SelectObjects(harness.Site().Select({u"A"}), true, false);
    const std::vector<DNXTPControlLayerList::Entry> entries = DNXTPControlLayerList::BuildEntries(&view);
    // The fixture's 2 layers and 23 more make 25; 20 are listed and "Layers..." is the 21st entry.
    // Index 0 is "Extra 23", so index 19 is "Extra 4" with the id 38100 + 19 = 38119.
    ASSERT_EQ(entries.size(), 21u);
    EXPECT_EQ(entries.front().caption.toStdString(), "Extra 23");
    EXPECT_EQ(entries[19].id, 38119u);
    EXPECT_EQ(entries[19].caption.toStdString(), "Extra 4");
    EXPECT_EQ(entries.back().id, DNXTPControlLayerList::kMoreLayersId);
    EXPECT_EQ(entries.back().caption.toStdString(), "Layers...");
    EXPECT_TRUE(entries.back().enabled);
}

// In the running program the placeholder puts the active view's layers
// after itself each time its bar is laid out, never twice, and hides.
TEST(LayerListControlTest, ThePlaceholderPutsTheActiveViewsLayersAfterItself)
{
    AppTestEnvironment environment;
    std::unique_ptr<DornelApp> app = environment.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    QCoreApplication::processEvents();
    CMainFrame* frame = app->GetMainFrame();
    ASSERT_NE(frame, nullptr);
    DornelView* view = frame->GetActiveDornelView();
    ASSERT_NE(view, nullptr);
    std::vector<LayerInfo*> layers;
    view->GetCurrentSpread()->GetLayerInfos(layers);
    // layers.back() is read below, which needs at least one layer.
    ASSERT_FALSE(layers.empty());

    // The menu is declared before the bar that is given its address, so it is destroyed after it.
    QMenu menu;
    CXTPCommandBar bar(CXTPCommandBar::Type::Popup, &menu);
    auto& placeholder = bar.Add<DNXTPControlLayerList>(DNXTPControlLayerList::kFirstId);
    // The second pass is the one that shows repeats: if the first pass's controls were kept, the
    // count would be 1 + 2n instead of 1 + n for n layers.
    for (int layout = 0; layout < 2; ++layout) {
        bar.CalcDynamicSize();
        EXPECT_TRUE(placeholder.IsHidden());
        ASSERT_EQ(bar.GetCount(), 1 + int(layers.size())) << "layout " << layout;
        // The placeholder at index 0 was added with this same id, so the first layer is looked up
        // by its position and not by its id.
        EXPECT_EQ(bar.GetAt(1)->GetID(), DNXTPControlLayerList::kFirstId);
        // GetLayerInfos lists the layers from the bottom up, so the last one is the first shown.
        EXPECT_EQ(bar.GetAt(1)->GetAction()->text(), layers.back()->GetName().ToQString());
        EXPECT_FALSE(bar.GetAt(1)->GetAction()->isEnabled()) << "nothing is selected";
        EXPECT_EQ(bar.GetAt(1)->GetFlags() & DNXTPControlLayerList::kManualUpdate, DNXTPControlLayerList::kManualUpdate);
    }
}
