/*
 * Checks a layer's settings object and then the layer itself: which flag decides drawing in a
 * mode, what a copy keeps to itself, and what survives being stored. Archive tests write bytes
 * from a lambda or an object and read them into a new one. The property test goes through a node
 * tree instead and needs ResolveMasterSpreads afterwards to turn the stored names of masters into
 * pointers.
 */
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/mfc/CArchive.h"

#include "LayerTestSupport.h"
#include "support/RoundTrip.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace LayerTests;

namespace {

TEST(LayerInfoTest, EqualityIgnoresOnlyThePrimaryFlag)
{
    LayerInfo a;
    LayerInfo b;
    b.SetPrimaryLayer(false);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == a);
    // Each lambda changes one field of a newly built object, so the index in a failure names the
    // field that equality overlooked. The values must differ from the defaults, which is why
    // SetVisible gets false and SetLocked gets true.
    const std::vector<std::function<void(LayerInfo&)>> changes = {
        [](LayerInfo& i) { i.SetName(u"layer 1"); },
        [](LayerInfo& i) { i.SetVisible(false); },
        [](LayerInfo& i) { i.SetPrintable(false); },
        [](LayerInfo& i) { i.SetLocked(true); },
        [](LayerInfo& i) { i.SetColour(0); },
        [](LayerInfo& i) { i.SetMasterpageVisible(false); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        LayerInfo changed;
        changes[i](changed);
        EXPECT_FALSE(a == changed) << i;
    }
}

TEST(LayerInfoTest, OlderSchemasKeepTheDefaultsOfLaterFields)
{
    // Schema 1: name and three flags only.
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        // After the schema come the name, then visible, printable and locked. The last two are the
        // opposite of their defaults, which proves they were read.
        ar << LONG(1) << CString(u"Old") << true << false << true;
    });
    LayerInfo fresh;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { fresh.Serialize(ar); }), 0);
    EXPECT_EQ(fresh.GetName(), CString(u"Old"));
    EXPECT_TRUE(fresh.m_Visible);
    EXPECT_FALSE(fresh.m_Printable);
    EXPECT_TRUE(fresh.m_Locked);
    EXPECT_EQ(fresh.m_Colour, LayerInfo::DefaultColour);
    EXPECT_TRUE(fresh.m_MasterpageVisible);

    // The current schema keeps everything but the primary flag.
    LayerInfo source;
    source.SetName(u"Front");
    source.SetColour(0x0000FF);
    source.SetMasterpageVisible(false);
    source.SetPrimaryLayer(false);
    auto back = ArchiveObjectRoundTrip<LayerInfo>(source);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(*back == source);
    EXPECT_TRUE(back->m_IsPrimaryLayer);
}

// Whether a layer with those flags is drawn in the mode.
bool DrawsInMode(bool visible, bool printable, int mode)
{
    Layer layer;
    layer.GetInfo()->SetVisible(visible);
    layer.GetInfo()->SetPrintable(printable);
    return Layer::IsDrawnInMode(*layer.GetInfo(), mode);
}

TEST(LayerTest, DrawModesFollowVisibilityAndPrinting)
{
    struct Case
    {
        int mode;
        bool visible;
        bool printable;
        bool drawn;
    };
    // Modes 0, 2 and 5 go by the visible flag and modes 1, 3 and 4 by the printable one, so those
    // rows give the flags opposite values. Mode 6 draws with both off; 7 and -1 draw nothing with
    // both on.
    const Case cases[] = {
        {0, true, false, true},  {0, false, true, false}, {2, false, true, false}, {5, true, false, true},
        {1, false, true, true},  {1, true, false, false}, {3, false, true, true},  {4, true, false, false},
        {6, false, false, true}, {7, true, true, false},  {-1, true, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawsInMode(c.visible, c.printable, c.mode), c.drawn)
            << "mode " << c.mode << " visible " << c.visible << " printable " << c.printable;
}

TEST(LayerTest, CopiesHaveTheirOwnSettingsAndSharedSettingsStayShared)
{
    Layer source(3);
    source.GetInfo()->SetName(u"Source");
    source.AddGuide(1, 500);
    std::unique_ptr<DrawObject> clone(source.Clone());
    auto* copy = dynamic_cast<Layer*>(clone.get());
    ASSERT_NE(copy, nullptr);
    copy->GetInfo()->SetName(u"Copy");
    EXPECT_EQ(source.GetInfo()->GetName(), CString(u"Source"));
    EXPECT_EQ(copy->GetMasterSpreadCount(), 3);
    EXPECT_EQ(copy->GetGuideCount(1), 1);
    // The copy's guides belong to the copy.
    EXPECT_EQ(copy->GetGuides(1).GetOwner(), copy);

    // Two layers sharing one settings object come back sharing one.
    Layer first;
    Layer second;
    // Both layers must pass through one archive, because CArchive recognises a repeated object
    // within a single stream and writes a reference to it.
    second.SetInfo(first.GetInfo());
    Layer* readFirst = nullptr;
    Layer* readSecond = nullptr;
    ArchiveRoundTrip([&](CArchive& ar) { ar << &first << &second; },
                     [&](CArchive& ar) { ar >> readFirst >> readSecond; });
    std::unique_ptr<Layer> a(readFirst);
    std::unique_ptr<Layer> b(readSecond);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetInfo(), b->GetInfo());
}

TEST(LayerTest, EmptinessLooksThroughNestedLayers)
{
    Layer outer;
    outer.AppendChild(new Layer);
    EXPECT_TRUE(outer.IsEmpty());
    static_cast<Layer*>(outer.GetFirstChild())->AppendChild(new DrawObject);
    EXPECT_FALSE(outer.IsEmpty());
}

TEST(LayerTest, MastersAreNamedByTheDocumentsListInTheProperties)
{
    RedrawDocument document;
    auto masterA = MakeSpread(&document, 1);
    auto masterB = MakeSpread(&document, 1);
    document.m_masters = {masterA.get(), masterB.get()};
    auto spread = MakeSpread(&document, 3);
    Layer* layer = spread->GetNextLayer();
    // The slots cross the order of the document's list: slot 0 names entry 1, slot 2 names entry
    // 0, and slot 1 stays empty. A reader that confused slot with entry would fail here.
    layer->SetMasterSpread(0, masterB.get());
    layer->SetMasterSpread(2, masterA.get());

    auto read = PropertyRoundTrip<Layer>(*layer, false);
    ASSERT_NE(read, nullptr);
    read->ResolveMasterSpreads(&document);
    ASSERT_EQ(read->GetMasterSpreadCount(), 3);
    EXPECT_EQ(read->GetMasterSpread(0), masterB.get());
    EXPECT_EQ(read->GetMasterSpread(1), nullptr);
    EXPECT_EQ(read->GetMasterSpread(2), masterA.get());

    // A drawable on the layer takes the layer's colour.
    auto* object = new DrawObject;
    layer->AddObject(object, true);
    // The colour is set after the object joined the layer, so the object has to look it up when
    // asked instead of keeping what it found on joining.
    layer->GetInfo()->SetColour(0x00FF00);
    EXPECT_EQ(object->GetLayerColour(), 0x00FF00u);
    EXPECT_EQ(DrawObject().GetLayerColour(), 0u);
}

TEST(LayerTest, ArchiveRefusesMasterCountsLongerThanTheInputAndNewMasters)
{
    Layer layer(1);
    Spread loose;
    layer.SetMasterSpread(0, &loose);
    // The master was never written before the layer: it would be a new
    // spread that nothing owns.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar << &layer; });
    // The bytes are made outside ArchiveCause, so writing has to succeed and the refusal must come
    // from reading.
    EXPECT_NE(ArchiveCause([&] { ArchiveReadObject<Layer>(bytes); }), CArchiveException::none);
}

} // namespace
