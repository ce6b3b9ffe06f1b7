#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/PasteboardSpread.h"
#include "model/PropertyFunctions.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/CurveObject.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CException.h"

#include <QUuid>

#include <memory>
#include <set>
#include <thread>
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
    // A number that is no longer the place finds nothing there.
    EXPECT_EQ(pages.Find(a), 0);
    EXPECT_EQ(pages.Find(b), 1);
    EXPECT_EQ(pages.Find(c), -1);
    delete c;

    SpreadArray specials(nullptr, true);
    specials.SetAtGrow(3, new Spread);
    EXPECT_EQ(specials.GetSize(), 4);
    EXPECT_EQ(specials.GetAt(1), nullptr);
    EXPECT_EQ(specials.GetAt(3)->GetSpreadNumber(), -1);
    EXPECT_EQ(specials.Find(specials.GetAt(3)), 3);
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
        for (const HTMLAnnotationElement& item : spread.GetAnnotationPart().GetAnnotations())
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
    EXPECT_FALSE(made.GetAnnotationPart().HasAnnotationCode());

    // Code read for an offered placement lands in its item; code for one the
    // spread does not offer is appended.
    Spread read;
    VCClassProperty node;
    for (const auto& [id, text] : {std::pair{6829, u"<b>x</b>"}, std::pair{12345, u"kept"}}) {
        IClassProperty* item = node.AddChild(u"HTMLAnnotation");
        item->SetValue(u"Id", CVariant(id));
        item->SetValue(u"Value", CVariant(text));
    }
    ASSERT_TRUE(read.GetAnnotationPart().ReadAnnotationProperties(&node));
    std::vector<int> expected = offered;
    expected[22] = -6829;
    expected.push_back(-12345);
    EXPECT_EQ(placements(read), expected);
    EXPECT_TRUE(read.GetAnnotationPart().HasAnnotationCode());

    read.ResetAnnotations();
    EXPECT_EQ(placements(read), offered);
    EXPECT_FALSE(read.GetAnnotationPart().HasAnnotationCode());
}

// A document as the property reader sees it, which notes every export name
// and progress step it is asked for away from the reading thread.
class RecordingDocument : public IDocument
{
public:
    void* QueryService(int number) override
    {
        Check();
        return number == ExportNameRegistry ? &names : nullptr;
    }
    void StepProgress() override
    {
        Check();
        ++steps;
    }
    void Check()
    {
        if (std::this_thread::get_id() != reader)
            ++elsewhere;
    }

    std::thread::id reader = std::this_thread::get_id();
    HtmlIdAllocator names;
    int steps = 0;
    int elsewhere = 0;
};

// Enough spreads to be read on several threads: drawables with names of the
// export counter's pattern and free ones, groups of a quick shape and a
// curve; every ninth spread holds a kind derived from a curve and every
// tenth an anchor (both read and written on the reading thread, the anchor
// given back midway through its drawable); one is nested deeper than a thread apart
// reads; one has a layer that refuses to read (its master index is bad)
// after its objects recorded their names.
QByteArray ManySpreadsXml()
{
    const CString prefix = LoadResString(DrawObject().GetExportPrefixId());
    SpreadArray spreads(nullptr, false);
    for (int s = 0; s < 90; ++s) {
        auto* spread = new Spread(nullptr, s);
        Layer* layer = spread->GetNextLayer();
        for (int n = 0; n < 4; ++n) {
            auto* object = new DrawObject;
            object->SetLabel(CString(QStringLiteral("object %1.%2").arg(s).arg(n)));
            object->SetObjectID(n == 0 ? CString(prefix.ToQString() + QString::number(10 * s + 7))
                                       : CString(QStringLiteral("free %1.%2").arg(s).arg(n)));
            // A kind the threads apart do not write, met midway through a drawable.
            if (n == 1 && s % 10 == 6)
                object->SetAnchorInfo(new AnchorInfo(true, CString(u"anchor"), false, true, CString()), true);
            layer->AddObject(object, true);
        }
        // Kinds built apart: a quick shape and a curve in a group.
        if (s % 3 == 1) {
            auto* shape = new QuickShape;
            shape->SetShapeType(s % 7);
            V2DCurve outline;
            outline.AddRect(RECT{0, 0, 1000 * (s + 1), 500});
            V2DPolyCurve curves;
            curves.AddCurve(outline);
            auto* curve = new PolyCurveObject;
            curve->SetCurve(curves);
            auto* group = new GroupObject;
            group->AppendChild(shape);
            group->AppendChild(curve);
            layer->AddObject(group, true);
        }
        // A kind derived from one built apart is not: built on the reading thread.
        if (s % 9 == 4)
            layer->AddObject(new CurveObject, true);
        if (s == 50) {
            DrawObject* outer = new DrawObject;
            layer->AddObject(outer, true);
            for (int depth = 0; depth < 70; ++depth) {
                auto* inner = new DrawObject;
                outer->AppendChild(inner);
                outer = inner;
            }
        }
        spreads.Add(spread);
    }
    VCClassPropertySession writing;
    spreads.GetProperties(writing.GetRoot());
    // The layer of spread 70 gets a master index below zero.
    QVector<IClassProperty*> items;
    writing.GetRoot()->GetChildren(u"_item", items);
    QVector<IClassProperty*> layers;
    items[70]->GetChildren(u"_item", layers);
    layers[0]->AddChild(u"MasterSpreads")->AddChild(u"_item")->SetValue(u"MasterIndex", CVariant(-4));
    return VCPropertyXml::Write(*writing.GetRoot());
}

// Read at once on several threads, the spreads are what reading them one
// after another on this thread gives, and the document sees the same
// export names and progress steps, all on the reading thread; written at
// once, they give the text that writing them one after another gives.
TEST(SpreadArrayTest, ManySpreadsReadAndWrittenAtOnceAsOneAfterAnother)
{
    const QByteArray xml = ManySpreadsXml();
    ASSERT_TRUE(xml.contains("type=\"int\">-4<"));

    RecordingDocument together;
    VCClassPropertySession pass(&together);
    VCClassProperty root(&pass);
    VCPropertyXml::Read(xml, root);
    SpreadArray read(nullptr, false);
    ASSERT_TRUE(read.SetProperties(&root));

    RecordingDocument alone;
    VCClassPropertySession onePass(&alone);
    VCClassProperty oneRoot(&onePass);
    VCPropertyXml::Read(xml, oneRoot);
    QVector<IClassProperty*> items;
    oneRoot.GetChildren(u"_item", items);
    SpreadArray oneByOne(nullptr, false);
    oneByOne.SetSize(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        IPropHandler* handler = nullptr;
        if (items[i]->TakeObject(handler, RUNTIME_CLASS(Spread)) && handler)
            oneByOne.SetAt(i, dynamic_cast<Spread*>(handler));
    }

    // Written one after another here: the reference for both directions.
    const auto writtenOneByOne = [](SpreadArray& spreads) {
        VCClassPropertySession writing;
        for (INT_PTR i = 0; i < spreads.GetSize(); ++i)
            WriteObjectProperty(writing.GetRoot(), u"_item", spreads.GetAt(i), kWriteObjectAlways);
        return VCPropertyXml::Write(*writing.GetRoot());
    };
    const QByteArray reference = writtenOneByOne(oneByOne);
    EXPECT_EQ(writtenOneByOne(read), reference);
    EXPECT_EQ(read.GetSize(), 90);
    // The spread of the refused layer has lost that layer in both.
    EXPECT_FALSE(reference.contains("object 70.0"));
    EXPECT_TRUE(reference.contains("object 71.0"));
    EXPECT_EQ(reference.count("class=\"AnchorInfo\""), 9);
    // Thirty groups of a quick shape; the refused layer held one.
    EXPECT_EQ(reference.count("class=\"QuickShape\""), 29);
    EXPECT_EQ(reference.count("class=\"CurveObject\""), 10);

    // Written at once, the spreads give the same text, and the document
    // the same progress steps, all on the writing thread.
    RecordingDocument writingAtOnce;
    VCClassPropertySession atOnce(&writingAtOnce);
    ASSERT_TRUE(read.GetProperties(atOnce.GetRoot()));
    EXPECT_EQ(VCPropertyXml::Write(*atOnce.GetRoot()), reference);
    RecordingDocument writingAlone;
    VCClassPropertySession oneAfterAnother(&writingAlone);
    for (INT_PTR i = 0; i < read.GetSize(); ++i)
        WriteObjectProperty(oneAfterAnother.GetRoot(), u"_item", read.GetAt(i), kWriteObjectAlways);
    EXPECT_EQ(writingAtOnce.elsewhere, 0);
    EXPECT_GT(writingAtOnce.steps, 90 * 4);
    EXPECT_EQ(writingAtOnce.steps, writingAlone.steps);
    EXPECT_EQ(atOnce.GetProgressSteps(), oneAfterAnother.GetProgressSteps());

    EXPECT_EQ(together.elsewhere, 0);
    EXPECT_GT(together.steps, 90 * 4);
    EXPECT_EQ(together.steps, alone.steps);
    EXPECT_EQ(pass.GetProgressSteps(), onePass.GetProgressSteps());
    DrawObject fresh;
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(together.names.MakeId(&fresh), alone.names.MakeId(&fresh));
    for (const char16_t* name : {u"free 0.1", u"free 44.3", u"free 70.2", u"free 89.3"})
        EXPECT_EQ(together.names.IsRegisteredName(CString(name)), alone.names.IsRegisteredName(CString(name)));
    EXPECT_TRUE(together.names.IsRegisteredName(CString(u"free 89.3")));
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
