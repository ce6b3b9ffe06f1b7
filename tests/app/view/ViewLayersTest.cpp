#include <gtest/gtest.h>

#include <vector>

#include "ViewTestSupport.h"
#include "document/DornelDoc.h"
#include "document/IDornelDocListener.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"

namespace {

// Counts hint 59 and may try to make a layer current from inside it.
class LayerHints : public IDornelDocListener
{
public:
    LayerHints(DornelDoc& document, DornelView& view) : m_document(document), m_view(view)
    {
        m_document.AddListener(this);
    }
    ~LayerHints() override { m_document.RemoveListener(this); }
    void OnDocumentUpdate(CView*, LONG hint, CObject*) override
    {
        if (hint != 59)
            return;
        ++count;
        if (reenter)
            nested.push_back(m_view.SetCurrentLayer(reenter));
    }
    int count = 0;
    LayerInfo* reenter = nullptr;
    std::vector<int> nested;

private:
    DornelDoc& m_document;
    DornelView& m_view;
};

// A second layer above the first on the current spread.
Layer* AddUpperLayer(Spread& spread, const char16_t* name)
{
    LayerInfo info;
    info.SetName(CString(name));
    info.SetPrimaryLayer(false);
    auto* layer = new Layer(info, spread.GetPageCount());
    spread.AppendChild(layer);
    return layer;
}

} // namespace

TEST(ViewLayersTest, MakingALayerCurrentIsGuardedAndOnlyForTheCurrentSpread)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    Spread* spread = view.GetCurrentSpread();
    ASSERT_NE(spread, nullptr);
    LayerInfo* primary = view.GetPrimaryLayerInfo();
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(view.GetPrimaryLayer(spread)->GetInfo(), primary);

    LayerHints hints(fixture.Document(), view);
    // Layers are found by their settings: this one is on no spread.
    LayerInfo elsewhere;
    elsewhere.SetName(CString(u"Elsewhere"));
    EXPECT_EQ(view.SetCurrentLayer(&elsewhere), 0) << "a layer of no spread shown";
    EXPECT_EQ(view.SetCurrentLayer(nullptr), 0);
    EXPECT_EQ(hints.count, 0);

    hints.reenter = primary;
    EXPECT_EQ(view.SetCurrentLayer(primary), 1);
    EXPECT_EQ(hints.count, 1);
    EXPECT_EQ(hints.nested, std::vector<int>{0}) << "a hint-59 handler cannot start another round";
    // The guard is down again afterwards.
    hints.reenter = nullptr;
    EXPECT_EQ(view.SetCurrentLayer(primary), 1);
    EXPECT_EQ(hints.count, 2);
}

TEST(ViewLayersTest, TheInitialLayerIsTheTopmostEditableOneWhenThePrimaryCannotBeEdited)
{
    ViewFixture fixture;
    DornelView& view = fixture.View();
    Spread* spread = view.GetCurrentSpread();
    ASSERT_NE(spread, nullptr);
    // Only the primary layer of those the site has can be edited.
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        if (layer->GetInfo() != view.GetPrimaryLayerInfo())
            layer->GetInfo()->SetLocked(true);
    Layer* upper = AddUpperLayer(*spread, u"Upper");
    Layer* top = AddUpperLayer(*spread, u"Top");
    top->GetInfo()->SetLocked(true);
    LayerHints hints(fixture.Document(), view);

    // An editable primary layer stays.
    view.SelectInitialLayer();
    EXPECT_EQ(hints.count, 0);

    // Locked: the topmost visible, unlocked layer is made current ("Top"
    // is locked, so "Upper").
    view.GetPrimaryLayerInfo()->SetLocked(true);
    view.SelectInitialLayer();
    EXPECT_EQ(hints.count, 1);

    // Nothing editable: nothing is made current.
    upper->GetInfo()->SetVisible(false);
    view.SelectInitialLayer();
    EXPECT_EQ(hints.count, 1);
}
