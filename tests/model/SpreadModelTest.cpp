#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/PasteboardSpread.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/mfc/CException.h"
#include "platform/common/VCClassProperty.h"

#include <QUuid>

#include <set>
#include <utility>
#include <vector>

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

namespace {

TEST(SpreadTest, OffersOneEmptyCodeItemPerPlacementInOrder)
{
    const auto placements = [](Spread& spread) {
        std::vector<int> ids;
        for (const HTMLAnnotationElement& item : spread.GetAnnotations())
            ids.push_back(item.GetText().IsEmpty() ? item.GetPlacementId() : -item.GetPlacementId());
        return ids;
    };
    Spread made;
    Spread numbered(nullptr, 3);
    std::vector<int> offered = placements(made);
    ASSERT_EQ(offered.size(), 26u);
    EXPECT_EQ(offered.front(), 6809);
    EXPECT_EQ(offered[22], 6829);
    EXPECT_EQ(offered.back(), 9792);
    EXPECT_EQ(placements(numbered), offered);
    EXPECT_FALSE(made.HasAnnotationCode());

    // Code read for an offered placement lands in its item; code for one the
    // spread does not offer is appended.
    Spread read;
    VCClassProperty node;
    for (const auto& [id, text] : {std::pair{6829, u"<b>x</b>"}, std::pair{12345, u"kept"}}) {
        IClassProperty* item = node.AddChild(u"HTMLAnnotation");
        item->SetValue(u"Id", CVariant(id));
        item->SetValue(u"Value", CVariant(text));
    }
    ASSERT_TRUE(read.ReadAnnotationProperties(&node));
    std::vector<int> expected = offered;
    expected[22] = -6829;
    expected.push_back(-12345);
    EXPECT_EQ(placements(read), expected);
    EXPECT_TRUE(read.HasAnnotationCode());

    read.ResetAnnotations();
    EXPECT_EQ(placements(read), offered);
    EXPECT_FALSE(read.HasAnnotationCode());
}

TEST(SpreadTest, EachSpreadHasARandomIdentityOfItsOwn)
{
    std::set<QUuid> seen;
    for (int i = 0; i < 200; ++i) {
        const Spread spread(nullptr, i);
        const QUuid& id = spread.GetIdentity();
        EXPECT_EQ(id.version(), QUuid::Random);
        EXPECT_EQ(id.variant(), QUuid::DCE);
        EXPECT_TRUE(seen.insert(id).second) << id.toString().toStdString();
    }
}

} // namespace
