#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/PasteboardSpread.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/mfc/CException.h"

#include <gtest/gtest.h>

namespace {

TEST(SpreadArrayTest, NumbersFollowPlaces)
{
    SpreadArray pages(nullptr, false);
    auto* a = new Spread;
    auto* b = new Spread;
    auto* c = new Spread;
    pages.Add(a);
    pages.Add(b);
    pages.InsertAt(0, c);
    EXPECT_EQ(c->GetSpreadNumber(), 0);
    EXPECT_EQ(a->GetSpreadNumber(), 1);
    EXPECT_EQ(b->GetSpreadNumber(), 2);
    // Removing leaves the spread alive with its old number.
    pages.RemoveAt(0);
    EXPECT_EQ(a->GetSpreadNumber(), 0);
    EXPECT_EQ(c->GetSpreadNumber(), 0);
    delete c;

    SpreadArray specials(nullptr, true);
    specials.SetAtGrow(3, new Spread);
    EXPECT_EQ(specials.GetSize(), 4);
    EXPECT_EQ(specials.GetAt(1), nullptr);
    EXPECT_EQ(specials.GetAt(3)->GetSpreadNumber(), -1);
    EXPECT_EQ(specials.GetAt(9), nullptr);
    EXPECT_EQ(PasteboardSpread().GetSpreadNumber(), -1);
}

TEST(SpreadTest, PagesKeepOneMasterEntryPerLayer)
{
    Spread master;
    Spread spread(nullptr, 0);
    spread.AppendChild(new Layer(0));
    spread.InsertPage(new Page, nullptr, -1);
    spread.InsertPage(new Page, &master, 0);
    Layer* first = spread.GetNextLayer();
    Layer* second = spread.GetNextLayer(first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(spread.GetNextLayer(second), nullptr);
    EXPECT_EQ(first->GetMasterSpreadCount(), 2);
    EXPECT_EQ(second->GetMasterSpreadCount(), 2);
    EXPECT_EQ(first->GetMasterSpread(0), &master);
    EXPECT_EQ(spread.GetPage(0)->GetMasterSpread(), &master);
    EXPECT_EQ(spread.GetMaster(), &master);
    // Setting the second page's master on a layer tells the page too.
    second->SetMasterSpread(1, &master);
    EXPECT_EQ(spread.GetPage(1)->GetMasterSpread(), &master);
    second->SetMasterSpread(5, &master);
    EXPECT_EQ(second->GetMasterSpread(5), nullptr);

    std::unique_ptr<Page> removed(spread.RemovePage(0));
    EXPECT_EQ(spread.GetPageCount(), 1);
    EXPECT_EQ(first->GetMasterSpreadCount(), 1);
    EXPECT_THROW(spread.GetPage(1), CInvalidArgException);
    EXPECT_THROW(spread.RemovePage(-1), CInvalidArgException);
}

TEST(SpreadTest, LayersAndTheirSettings)
{
    LayerInfo info;
    EXPECT_EQ(info.GetName(), CString(u"Layer 1"));
    LayerInfo other(info);
    other.SetPrimaryLayer(false);
    EXPECT_TRUE(info == other);
    other.SetName(u"layer 1");
    EXPECT_FALSE(info == other);
    info.SetLocked(true);
    EXPECT_FALSE(info.CanEdit(true));
    info.SetLocked(false);
    info.SetVisible(false);
    EXPECT_TRUE(info.CanEdit(true));
    EXPECT_FALSE(info.CanEdit(false));

    Spread spread;
    auto* named = new Layer(other, 0);
    spread.AppendChild(named);
    EXPECT_EQ(spread.FindLayerByName(u"layer 1"), named);
    EXPECT_EQ(spread.FindLayer(&other), named);
    EXPECT_NE(named->GetInfo(), &other);
    EXPECT_EQ(spread.GetLayerCount(), 2);
    EXPECT_EQ(spread.GetLastLayer(), named);
    EXPECT_TRUE(spread.IsEmpty());
    spread.AddObject(new DrawObject, true);
    EXPECT_EQ(named->GetFirstChild()->GetParent(), named);
    EXPECT_FALSE(spread.IsEmpty());
    EXPECT_EQ(static_cast<DrawObject*>(named->GetFirstChild())->GetLayer(), named);
    EXPECT_EQ(static_cast<DrawObject*>(named->GetFirstChild())->GetSpread(), &spread);
}

} // namespace
