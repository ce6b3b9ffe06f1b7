#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <vector>

#include "GoldenImage.h"
#include "StoreDocument.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/merge/CollectMergeObjects.h"
#include "model/merge/FindMergeArea.h"
#include "model/merge/MergeArea.h"
#include "model/settings/Layout.h"
#include "model/shapes/GroupObject.h"
#include "model/visitors/hittest/HitTestVisitor.h"
#include "model/visitors/VisitorObject.h"
#include "model/LayerInfo.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/StringFormat.h"
#include "model/commands/TreeConnection.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "shapes/ShapeTestSupport.h"
#include "support/OwnedPage.h"
#include "support/RoundTrip.h"
#include "support/WhiteImage.h"

namespace {

// Units per pixel in a context made for 96 dots per inch. The drawing tests state positions in
// pixels and multiply by this.
constexpr LONG kPx = 750;

// The data the tests merge: one "Name" field per record, kept in both
// stored forms so that an area's data source can travel with it.
class RecordTable : public Story::CMailMergeProvider, public IPropHandler
{
    // Pairs with IMPLEMENT_SERIAL below the class. Together they give the archive a runtime class
    // to write by name and to create an object from when reading.
    DECLARE_SERIAL(RecordTable)

public:
    RecordTable() = default;
    explicit RecordTable(std::vector<CString> names) : m_Names(std::move(names)) {}

    bool IsOpen() const override { return true; }
    CString GetFieldValue(const CString& name) override
    {
        // An unknown field and a record past the end both give an empty string. MoveTo accepts any
        // number, so this is where the range is checked; an empty table fails it even at record 0.
        if (name != CString(u"Name") || m_nCurrent >= m_Names.size())
            return CString();
        return m_Names[m_nCurrent];
    }
    void MoveTo(std::size_t record) { m_nCurrent = record; }
    const std::vector<CString>& GetNames() const { return m_Names; }

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar.WriteCount(m_Names.size());
            for (CString& name : m_Names)
                VCFF::Serialize(ar, name);
            return;
        }
        const ULONGLONG count = ar.ReadCount(4);
        // Loading replaces the names held so far. The list gets its full length first and the loop
        // then fills the entries in place.
        m_Names.assign(static_cast<std::size_t>(count), CString());
        for (CString& name : m_Names)
            VCFF::Serialize(ar, name);
    }
    bool GetProperties(IClassProperty* node) override
    {
        // A record becomes an "_item" child with a "Name" value. The order of the children is the
        // order of the records.
        for (const CString& name : m_Names)
            node->AddChild(u"_item")->SetValue(u"Name", CVariant(name));
        return true;
    }
    bool SetProperties(IClassProperty* node) override
    {
        QVector<IClassProperty*> items;
        node->GetChildren(u"_item", items);
        // Names held before are dropped. An item without a readable "Name" is left out, so the
        // records after it move up by one.
        m_Names.clear();
        for (IClassProperty* item : items) {
            CVariant value;
            CString name;
            if (item->GetValue(u"Name", value) && value.ToString(name))
                m_Names.push_back(name);
        }
        return true;
    }
    const char* GetRuntimeClassName() const override { return "RecordTable"; }

private:
    std::vector<CString> m_Names;
    std::size_t m_nCurrent = 0;
};
// VERSIONABLE_SCHEMA lets Serialize meet data of another schema number instead of having the
// archive reject it beforehand.
IMPLEMENT_SERIAL(RecordTable, Story::CMailMergeProvider, VERSIONABLE_SCHEMA | 1)

// Content that shows the "Name" field of its area's current record.
class NameShape : public ShapeTest::BoxShape
{
public:
    NameShape() : BoxShape(CSize(10000, 10000)) {}
    DrawObject* ApplyMergeRecord(bool) override
    {
        // There are two steps that can come up empty: the shape may lie outside an area, and the
        // area may have no data source. Either way the shape shows an empty string and does not
        // keep the previous record's name.
        const MergeObject* merge = GetMergeArea() ? GetMergeArea()->GetMergeObject() : nullptr;
        m_strShown = merge && merge->GetProvider() ? merge->GetProvider()->GetFieldValue(u"Name") : CString();
        // Returns the shape itself, so the content stays the same object from record to record.
        return this;
    }
    CString m_strShown;
};

// A document that is also the document of property passes.
class PassDocument : public StoreDocument, public IDocument
{
public:
    // Offers no services. The class exists so that one object can be passed both as the model's
    // document and as the document of an archive or a property pass.
    void* QueryService(int) override { return nullptr; }
};

// A page spread of the document with one page whose margins are 50,000.
std::unique_ptr<Spread> PageSpread(IDornelDoc* document, const CRect& page = CRect(0, 0, 600000, 800000))
{
    auto spread = std::make_unique<Spread>(document, 0);
    auto* added = new Page(page);
    Layout layout;
    // These are the widths of the four margins, unlike the rectangles that SetPage of the layout
    // manager takes. On the default page they leave (50,000, 50,000) to (550,000, 750,000).
    layout.SetMargins(CRect(50000, 50000, 50000, 50000));
    added->SetLayout(layout);
    spread->InsertPage(added, nullptr, -1);
    return spread;
}

std::vector<CString> Names(int count)
{
    // Numbering starts at 0, so the name at an index carries the same number as the record.
    std::vector<CString> names;
    for (int i = 0; i < count; ++i) {
        CString name;
        name.Format(u"Record %d", i);
        names.push_back(name);
    }
    return names;
}

// An area placed on the spread with the gaps between its tiles.
MergeArea* PlaceArea(Spread& spread, IDornelDoc* document, CSize gap, const CRect& rect)
{
    auto* area = new MergeArea(document);
    // The order matters. FitToRect counts the tiles from the pages of the spread the area lies on
    // and from the gaps, so the area must be on the spread and the gaps set before it runs.
    spread.AppendChild(area);
    area->GetLayoutManager().SetGap(false, gap.cx);
    area->GetLayoutManager().SetGap(true, gap.cy);
    area->FitToRect(rect, true);
    return area;
}

class MergeAreaVisitor : public VisitorObject
{
public:
    // Counts the visit and returns 7, a number easy to tell apart, so the test can see that Accept
    // passes on the visitor's own result.
    int VisitMergeArea(MergeArea*) override { return ++m_nVisits, 7; }
    int m_nVisits = 0;
};

} // namespace

TEST(MergeArea, PlacingTheAreaTilesItAcrossAndDownItsPage)
{
    StoreDocument document;
    auto spread = PageSpread(&document);
    // 430,000 by 600,000 units from the corner to the margins.
    MergeArea* area = PlaceArea(*spread, &document, CSize(10000, 5000), CRect(120000, 150000, 220000, 200000));
    EXPECT_EQ(area->GetWorldBBox(), CRect(120000, 150000, 220000, 200000));
    const MergeAreaLayoutManager& layout = area->GetLayoutManager();
    EXPECT_EQ(layout.GetTile(), CRect(120000, 150000, 220000, 200000));
    EXPECT_EQ(layout.GetPagesRect(), CRect(0, 0, 600000, 800000));
    EXPECT_EQ(layout.GetTouchedMarginsRect(), CRect(50000, 50000, 550000, 750000));
    EXPECT_EQ(layout.GetTileLayout(), CSize(4, 11));

    // Moved right, fewer tiles fit; the identity changes nothing.
    area->ApplyTransform(V2DLtGeneral(V2DLtTranslate(110000, 0)), 0);
    EXPECT_EQ(layout.GetTile(), CRect(230000, 150000, 330000, 200000));
    EXPECT_EQ(layout.GetTileLayout(), CSize(3, 11));
    // The tile is emptied by hand first. If the identity transform refreshed the layout, the tile
    // would come back and the check below would fail.
    area->GetLayoutManager().SetTile(CRect(0, 0, 0, 0));
    area->ApplyTransform(V2DLtGeneral(), 0);
    EXPECT_EQ(layout.GetTile(), CRect(0, 0, 0, 0));

    // An area on no spread has no pages to tile.
    MergeArea loose;
    loose.FitToRect(CRect(0, 0, 1000, 1000), true);
    EXPECT_EQ(loose.GetLayoutManager().GetPageCount(), 0);
    EXPECT_EQ(loose.GetLayoutManager().GetTile(), CRect(0, 0, 0, 0));
}

TEST(MergeArea, ObjectsInsideFindTheAreaAndTheSpreadItLiesOn)
{
    StoreDocument document;
    auto spread = PageSpread(&document);
    auto* area = new MergeArea;
    spread->AppendChild(area);
    auto* inside = new NameShape;
    area->AppendChild(inside);
    auto* outside = new NameShape;
    spread->AppendChild(outside);

    // An object in the area answers two questions differently: its inner spread is the area, while
    // its spread is the page spread further up. Its document is found through that outer spread,
    // as the area was built without one.
    EXPECT_EQ(inside->GetMergeArea(), area);
    EXPECT_EQ(inside->GetInnerSpread(), area);
    EXPECT_EQ(inside->GetSpread(), spread.get());
    EXPECT_EQ(inside->GetDocument(), &document);
    ASSERT_NE(inside->GetLayer(), nullptr);
    // AppendChild on the area puts the object into a layer of the area, so the parent of the
    // object's layer is the area.
    EXPECT_EQ(inside->GetLayer()->GetParent(), area);
    EXPECT_EQ(area->GetMergeArea(), area);
    EXPECT_EQ(area->GetSpread(), spread.get());
    // Seen from outside, the area is an ordinary object on the first layer of its page spread.
    EXPECT_EQ(area->GetLayer(), spread->GetNextLayer());
    EXPECT_EQ(area->GetDocument(), &document);
    EXPECT_EQ(area->GetMergeObject(), static_cast<MergeObject*>(area));
    // Goes through the const overload, which must find the same area.
    EXPECT_EQ(static_cast<const DrawObject*>(inside)->GetMergeArea(), area);
    EXPECT_EQ(outside->GetMergeArea(), nullptr);
    EXPECT_EQ(outside->GetInnerSpread(), nullptr);
    EXPECT_EQ(outside->GetMergeObject(), nullptr);

    MergeAreaVisitor visitor;
    EXPECT_EQ(area->Accept(&visitor), 7);
    EXPECT_EQ(visitor.m_nVisits, 1);
    // Without a visitor Accept still returns a result, 2, instead of calling through the null
    // pointer.
    EXPECT_EQ(area->Accept(nullptr), 2);
    EXPECT_EQ(area->GetDescription(), CString(u"Repeating Area"));
    EXPECT_EQ(area->Clone(), nullptr);
    EXPECT_FALSE(area->CanRotate());
}

namespace {

// Hit tests that look only at the current layer.
class CurrentLayerHitTest : public HitTestVisitor
{
public:
    explicit CurrentLayerHitTest(const LayerInfo* current)
        : HitTestVisitor(nullptr, false, 0, false, false, nullptr), m_pCurrent(current)
    {
    }
    // Drawables report no hit, so what VisitLayer returns in the test depends on the check of the
    // current layer.
    int VisitDrawObject(DrawObject*) override { return 0; }
    const LayerInfo* GetCurrentLayerInfo() const override { return m_pCurrent; }

private:
    const LayerInfo* m_pCurrent;
};

} // namespace

TEST(MergeArea, ASpreadFindsItsFirstAreaAndAnAreaFindsNone)
{
    StoreDocument document;
    auto spread = PageSpread(&document);
    EXPECT_EQ(FindMergeArea(spread.get()), nullptr);
    EXPECT_EQ(FindMergeArea(nullptr), nullptr);
    // Two areas are placed, one above the other, and the one added first must be found.
    MergeArea* first = PlaceArea(*spread, &document, CSize(0, 0), CRect(0, 0, 100000, 50000));
    PlaceArea(*spread, &document, CSize(0, 0), CRect(0, 60000, 100000, 110000));
    EXPECT_EQ(FindMergeArea(spread.get()), first);
    EXPECT_EQ(FindMergeArea(first), nullptr) << "an area is not its own repeating area";
}

TEST(MergeArea, ObjectsInsideAreHitOnTheLayerTheAreaLiesOn)
{
    auto spread = PageSpread(nullptr);
    Layer* lower = spread->GetNextLayer();
    auto* upper = new Layer(1);
    // Names the Tree version of AppendChild to link the layer directly below the spread. The
    // spread's own version places what it is given inside a layer, as it does with the areas in
    // these tests.
    spread->Tree::AppendChild(upper);
    auto* area = new MergeArea;
    lower->AddObject(area, true);
    Layer* inner = area->GetNextLayer();
    ASSERT_NE(inner, nullptr);
    // The layer visited belongs to the area and has settings of its own, yet the comparison uses
    // the layer the area lies on. The result is 0 when that is the current layer and 1 when
    // another one is.
    EXPECT_EQ(CurrentLayerHitTest(lower->GetInfo()).VisitLayer(inner), 0);
    EXPECT_EQ(CurrentLayerHitTest(upper->GetInfo()).VisitLayer(inner), 1);
}

TEST(MergeArea, TheAreaCachesTheDocumentItIsLinkedInto)
{
    StoreDocument document;
    // An area built with a document caches it at once, without lying on a spread.
    MergeArea built(&document);
    EXPECT_EQ(built.GetCachedDocument(), &document);
    EXPECT_EQ(built.GetLayoutManager().GetOwner(), &built);

    auto spread = PageSpread(&document);
    auto* area = new MergeArea;
    spread->AppendChild(area);
    // Joining a spread does not fill the cache; RelinkChildren does, by way of the new parent.
    // Disconnecting empties it again, so that an area taken out does not hold on to its former
    // document.
    EXPECT_EQ(area->GetCachedDocument(), nullptr);
    area->RelinkChildren();
    EXPECT_EQ(area->GetCachedDocument(), &document);
    std::unique_ptr<TreeConnection> connection(area->Disconnect());
    EXPECT_EQ(area->GetCachedDocument(), nullptr);
    // Once disconnected, the area has no spread to look after it, so the test deletes it.
    delete area;
}

TEST(MergeArea, EachRepeatShowsItsOwnRecordWhereTheLayoutPutsIt)
{
    StoreDocument document;
    auto spread = PageSpread(&document);
    MergeArea* area = PlaceArea(*spread, &document, CSize(10000, 5000), CRect(120000, 150000, 220000, 200000));
    ASSERT_EQ(area->GetLayoutManager().GetTileLayout(), CSize(4, 11));
    auto* content = new NameShape;
    area->AppendChild(content);
    auto* records = new RecordTable(Names(45));
    // SetProvider returns the source that was there before, which is none at this point. The area
    // now holds the table, and the test keeps a plain pointer to move it along.
    EXPECT_EQ(area->SetProvider(records), nullptr);

    struct Case
    {
        bool extend;
        int record;
        CPoint offset;
        int page;
    };
    // The layout of 4 by 11 takes 44 records to a page. Record 43 is in column 3, row 10, the last
    // tile; record 44 starts page 1 at offset zero, or row 11 of the extended page at 11 x 55,000
    // = 605,000.
    const Case cases[] = {{false, 0, CPoint(0, 0), 0},          {false, 5, CPoint(110000, 55000), 0},
                          {false, 43, CPoint(330000, 550000), 0}, {false, 44, CPoint(0, 0), 1},
                          {true, 44, CPoint(0, 605000), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.extend ? "extended " : "") << "record " << c.record);
        area->GetLayoutManager().SetExtendPage(c.extend);
        // The table has to be moved first, because ApplyMergeRecord makes the content read
        // whatever record is current.
        records->MoveTo(static_cast<std::size_t>(c.record));
        area->ApplyMergeRecord(false);
        EXPECT_EQ(content->m_strShown, records->GetNames()[static_cast<std::size_t>(c.record)]);
        EXPECT_EQ(area->GetLayoutManager().GetTileOffset(c.record), c.offset);
        EXPECT_EQ(area->GetLayoutManager().GetPageIndexForRecord(c.record), c.page);
    }
    // The extended page takes all 12 rows of the 45 records.
    EXPECT_EQ(area->GetLayoutManager().GetExtendedPageRect(spread.get(), 45), CRect(0, 0, 600000, 800000 + 11 * 55000));
    // Handing the source over gives it back to the caller.
    std::unique_ptr<Story::CMailMergeProvider> back(area->SetProvider(nullptr));
    EXPECT_EQ(back.get(), records);
}

namespace {

std::unique_ptr<MergeArea> StoredArea()
{
    auto area = std::make_unique<MergeArea>();
    // Away from a spread this sets the size of the area but no pages and no tile, so the layout
    // manager is filled by hand below.
    area->FitToRect(CRect(1000, 2000, 51000, 32000), true);
    MergeAreaLayoutManager& layout = area->GetLayoutManager();
    layout.SetPage(0, CRect(0, 0, 600000, 800000), CRect(50000, 50000, 550000, 750000));
    layout.SetTile(CRect(1000, 2000, 51000, 32000));
    layout.SetGap(false, 700);
    layout.SetGap(true, 900);
    // The page and the tile must be in place by now, since this call checks them. Three tiles with
    // two gaps take 151,400 of the 549,000 units to the right margin, so the tile keeps its size.
    // ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(layout.SetTileLayout(3, 4));
    layout.SetExtendPage(true);
    auto* child = new DrawObject;
    child->SetLabel(u"Inside");
    area->AppendChild(child);
    area->SetProvider(new RecordTable(Names(3)));
    return area;
}

void ExpectStoredArea(MergeArea& read)
{
    const MergeAreaLayoutManager& layout = read.GetLayoutManager();
    // The manager must point to the area that was read, not to the one it was written from.
    EXPECT_EQ(layout.GetOwner(), &read);
    EXPECT_EQ(layout.GetTile(), CRect(1000, 2000, 51000, 32000));
    EXPECT_EQ(layout.GetGap(false), 700);
    EXPECT_EQ(layout.GetGap(true), 900);
    EXPECT_EQ(layout.GetTileLayout(), CSize(3, 4));
    EXPECT_TRUE(layout.GetExtendPage());
    ASSERT_EQ(layout.GetPageCount(), 1);
    EXPECT_EQ(layout.GetMargins()[0], CRect(50000, 50000, 550000, 750000));
    EXPECT_EQ(read.GetSize(), CSize(50000, 30000));
    // The local box starts at zero. The place on the page, (1,000, 2,000), shows in the tile
    // instead.
    EXPECT_EQ(read.GetBBox(true), VCRect(0, 0, 50000, 30000));
    // The source comes back through its base class, and the cast confirms that the very class that
    // was written was created again.
    auto* records = dynamic_cast<RecordTable*>(read.GetProvider());
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(records->GetNames(), Names(3));
    Layer* layer = read.GetNextLayer();
    ASSERT_NE(layer, nullptr);
    auto* child = dynamic_cast<DrawObject*>(layer->GetFirstChild());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetLabel(), CString(u"Inside"));
    // Reading must also restore the upward links, or the content could not find its area and the
    // records behind it.
    EXPECT_EQ(child->GetMergeArea(), &read);
}

} // namespace

TEST(MergeArea, BothStoredFormsKeepTheTilingTheSourceAndTheContent)
{
    // Reading creates the data source from the class name in the stored data, so the class must be
    // known before the first round trip.
    CRuntimeClass::Register(RUNTIME_CLASS(RecordTable));
    const std::unique_ptr<MergeArea> written = StoredArea();

    const auto fromArchive = ArchiveObjectRoundTrip<MergeArea>(*written);
    ASSERT_NE(fromArchive, nullptr);
    ExpectStoredArea(*fromArchive);
    for (const bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll ? "all values" : "changed values");
        const auto read = PropertyRoundTrip<MergeArea>(*written, writesAll);
        ASSERT_NE(read, nullptr);
        ExpectStoredArea(*read);
    }
}

TEST(MergeArea, ReadingTakesTheDocumentOfTheArchiveOrThePass)
{
    PassDocument document;
    // The stored area has no document of its own, so one found after reading must come from the
    // archive or from the property pass.
    const std::unique_ptr<MergeArea> written = StoredArea();
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(written.get()); });
    const auto fromArchive = ArchiveReadObject<MergeArea>(bytes, &document);
    ASSERT_NE(fromArchive, nullptr);
    EXPECT_EQ(fromArchive->GetCachedDocument(), &document);
    // The layout manager is asked too, because it needs the document to learn how the pages are
    // arranged.
    EXPECT_EQ(fromArchive->GetLayoutManager().GetDocument(), &document);

    std::unique_ptr<MergeArea> fromProperties = PropertyRoundTrip<MergeArea>(*written, false, &document);
    ASSERT_NE(fromProperties, nullptr);
    EXPECT_EQ(fromProperties->GetCachedDocument(), &document);
    EXPECT_EQ(fromProperties->GetLayoutManager().GetDocument(), &document);
}

TEST(MergeArea, TheFirstSchemaHasNoMergePart)
{
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        // Writes the older form by hand: the area's schema, the layout and the inner spread, with
        // nothing after them. The layout has no pages, and a manager without pages still accepts
        // counts of 2 by 5.
        ar << LONG(1);
        MergeAreaLayoutManager layout;
        EXPECT_TRUE(layout.SetTileLayout(2, 5));
        layout.Serialize(ar);
        InnerSpread spread;
        spread.SetLabel(u"Old");
        spread.Serialize(ar);
    });
    MergeArea read;
    // A source is set beforehand to show that a schema without a merge part leaves it in place.
    read.SetProvider(new RecordTable(Names(1)));
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_EQ(read.GetLayoutManager().GetTileLayout(), CSize(2, 5));
    EXPECT_EQ(read.GetLabel(), CString(u"Old"));
    EXPECT_NE(read.GetProvider(), nullptr);
}

TEST(MergeArea, TheMergePartKeepsTheCartSettingsOfEachSchema)
{
    MergeArea written;
    // The settings are given values away from their defaults where the checks below reveal those:
    // the provider from 0, the display flag from true and the clear flag from false. A setting
    // that gets lost is then noticed.
    written.m_nCartProvider = 3;
    written.m_strCurrency = u"EUR";
    written.m_bRomanClearBasket = true;
    written.m_bRomanDisplayCart = false;
    written.m_strMalsCurrencySymbol = u"\u20ac";
    written.m_strMalsContinue = u"https://shop.example/";
    written.m_strMalsLanguage = u"7";
    MergeArea archived;
    // Calls the merge part alone, so the archive holds no layout and no inner spread. The property
    // round trip after it takes the whole area.
    ArchiveRoundTrip([&](CArchive& ar) { written.SerializeMergeObject(ar); },
                     [&](CArchive& ar) { archived.SerializeMergeObject(ar); });
    EXPECT_TRUE(archived.CartSettingsEqual(written));
    const auto read = PropertyRoundTrip<MergeArea>(written, false);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->CartSettingsEqual(written));
    MergeArea copy;
    copy.CopyCartSettings(written);
    EXPECT_TRUE(copy.CartSettingsEqual(written));

    // Schema 1 holds the provider and the currency, schema 0 the source
    // alone; the rest keep their defaults.
    for (const LONG schema : {0, 1}) {
        const QByteArray bytes = ArchiveBytes([schema](CArchive& ar) {
            ar << schema;
            // The place of the data source comes first in both old schemas, and a null object
            // stands for having none.
            ar.WriteObject(nullptr);
            if (schema == 1) {
                LONG provider = 2;
                VCFF::Serialize(ar, provider);
                CString currency = u"GBP";
                VCFF::Serialize(ar, currency);
            }
        });
        MergeArea old;
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { old.SerializeMergeObject(ar); }), 0);
        // Schema 0 ends after the source, so the provider keeps its default of 0; schema 1 brings
        // the 2 written above.
        EXPECT_EQ(old.m_nCartProvider, schema == 1 ? 2 : 0);
        EXPECT_EQ(old.m_strCurrency, CString(schema == 1 ? u"GBP" : u""));
        EXPECT_TRUE(old.m_bRomanDisplayCart);
        EXPECT_FALSE(old.m_bRomanClearBasket);
        EXPECT_TRUE(old.m_strMalsLanguage.IsEmpty());
    }
}

TEST(MergeArea, BadArchivesAreRefused)
{
    // The class is registered so that a shortened input is refused for its length and not for a
    // class the reader does not know.
    CRuntimeClass::Register(RUNTIME_CLASS(RecordTable));
    const std::unique_ptr<MergeArea> written = StoredArea();
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(written.get()); });
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        const int cause = ArchiveCause([&] { ArchiveReadObject<MergeArea>(bytes.left(size)); });
        EXPECT_NE(cause, CArchiveException::none) << size << " of " << bytes.size() << " bytes";
    }

    // Something other than a data source where the source belongs.
    const QByteArray wrongSource = ArchiveBytes([](CArchive& ar) {
        MergeArea area;
        ar << LONG(2);
        area.GetLayoutManager().Serialize(ar);
        // Names the base class to write the inner spread's part alone. The area's own Serialize
        // would put its schema and layout in again.
        area.InnerSpread::Serialize(ar);
        // Schema 0 of the merge part consists of the source alone, so the page object that follows
        // stands exactly where the source is expected.
        ar << LONG(0);
        const OwnedPage page = MakeOwnedPage();
        ar.WriteObject(page.get());
    });
    MergeArea read;
    // The exact cause is checked here: the data is complete, and the object's class is the reason
    // for the refusal. The area must be left without a source.
    EXPECT_EQ(ArchiveLoadCause(wrongSource, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException::badClass);
    EXPECT_EQ(read.GetProvider(), nullptr);
}

namespace {

// Draws the area as the merge repeats it: once per record, at each tile.
QImage DrawRepeats(MergeArea& area, int records, QSize size, int drawMode = 0, bool printer = false)
{
    QImage image = WhiteImage(size.width(), size.height());
    VorelGDI::CRenderContextStack context(image, 96);
    // The mode and the printer flag are set before the loop, since rendering consults them.
    context.SetDrawMode(drawMode);
    context.SetPrinterDC(printer);
    for (int i = 0; i < records; ++i) {
        const CPoint offset = area.GetLayoutManager().GetTileOffset(i);
        // The tile offset is pushed first and the area's local transform inside it, so the repeat
        // is shifted in page units whatever the area's own transform is. Both are popped before
        // the next record, or the offsets would add up.
        context.PushWorldTransform(V2DLtTranslate(offset.x, offset.y));
        context.PushWorldTransform(area.GetLocalTransform());
        area.Render(context);
        context.PopWorldTransform();
        context.PopWorldTransform();
    }
    // Painting is finished before the image is handed back, so the returned picture is complete.
    context.EndPainting();
    return image;
}

// A group of two coloured boxes in an area of 160 by 80 pixels at (10, 10),
// with gaps of 10 pixels, on a page that leaves room for 2 by 3 tiles.
std::unique_ptr<Spread> GroupArea(MergeArea*& area, bool extend)
{
    auto spread = PageSpread(nullptr, CRect(0, 0, 400 * kPx, 400 * kPx));
    area = PlaceArea(*spread, nullptr, CSize(10 * kPx, 10 * kPx), CRect(10 * kPx, 10 * kPx, 170 * kPx, 90 * kPx));
    EXPECT_TRUE(area->GetLayoutManager().SetTileLayout(2, 3));
    area->GetLayoutManager().SetExtendPage(extend);
    auto* group = new GroupObject;
    const VorelGDI::CFillSolid colours[] = {VorelGDI::CFillSolid(0x2080E0), VorelGDI::CFillSolid(0xE04020)};
    for (int i = 0; i < 2; ++i) {
        auto* box = new ShapeTest::BoxShape(CSize(30 * kPx, 20 * kPx));
        // Positions are relative to the area, whose corner is at pixel (10, 10). The first box is
        // 30 by 20 pixels at (20, 30) and so covers (30, 40) to (60, 60) in the picture; the
        // second starts at (70, 50).
        box->SetTransform(V2DLtGeneral(V2DLtTranslate((20 + 40 * i) * kPx, (30 + 10 * i) * kPx)));
        box->SetBrushFill(&colours[i]);
        group->AppendChild(box);
    }
    area->AddObject(group, true);
    return spread;
}

} // namespace

TEST(MergeArea, OnScreenEachRepeatShowsTheBoxTheTilingAndTheContent)
{
    MergeArea* area = nullptr;
    const auto spread = GroupArea(area, false);
    // Six records fill the 2 by 3 tiles once. The extended layout is drawn for one record in a
    // picture of its own, as its labelling is what differs.
    ExpectMatchesGolden(DrawRepeats(*area, 6, QSize(360, 280)), "merge-area-2x3.png");
    area->GetLayoutManager().SetExtendPage(true);
    ExpectMatchesGolden(DrawRepeats(*area, 1, QSize(180, 100)), "merge-area-extended.png");
}

TEST(MergeArea, AWideBoxShowsTheWholeCaptionBetweenTheCornerTexts)
{
    auto spread = PageSpread(nullptr, CRect(0, 0, 1000 * kPx, 400 * kPx));
    MergeArea* tiled = PlaceArea(*spread, nullptr, CSize(0, 0), CRect(10 * kPx, 10 * kPx, 890 * kPx, 60 * kPx));
    MergeArea* extended = PlaceArea(*spread, nullptr, CSize(0, 0), CRect(10 * kPx, 70 * kPx, 890 * kPx, 120 * kPx));
    extended->GetLayoutManager().SetExtendPage(true);
    // The right margin leaves room for one box of 880 pixels. Down the page there are 242,500
    // units from the first area's top to the margin, and 242,500 / 37,500 gives 6 whole rows.
    ASSERT_EQ(tiled->GetLayoutManager().GetTileLayout(), CSize(1, 6));
    QImage image = WhiteImage(900, 130);
    {
        VorelGDI::CRenderContextStack context(image, 96);
        // Renders the spread itself, so the two areas appear once each, one below the other,
        // without repeats.
        spread->Render(context);
        context.EndPainting();
    }
    ExpectMatchesGolden(image, "merge-area-captions.png");
}

TEST(MergeArea, PrintingAndPrintPicturesShowTheContentAlone)
{
    MergeArea* area = nullptr;
    const auto spread = GroupArea(area, false);
    const QImage screen = DrawRepeats(*area, 1, QSize(180, 100));
    struct Case
    {
        const char* what;
        int mode;
        bool printer;
        // The highlight over content in merge areas is a screen mode's.
        bool highlighted;
    };
    // Modes 1 and 4 drop the frame and the highlight. The printer case keeps mode 0: the frame
    // goes because of the printer flag, while the highlight depends on the mode and stays.
    const Case cases[] = {{"print", 1, false, false}, {"print picture", 4, false, false}, {"printer", 0, true, true}};
    // Colour numbers carry red in the lowest byte, so the box's fill of 0x2080E0 is red 0xE0,
    // green 0x80 and blue 0x20.
    const QRgb content = qRgb(0xE0, 0x80, 0x20);
    // Pixel (10, 50) lies on the left edge of the area. It must be coloured on screen, or finding
    // it white in print would prove nothing.
    EXPECT_NE(screen.pixel(10, 50), qRgb(255, 255, 255));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage printed = DrawRepeats(*area, 1, QSize(180, 100), c.mode, c.printer);
        // The box's frame is not drawn; the group's first box is.
        EXPECT_EQ(printed.pixel(10, 50), qRgb(255, 255, 255));
        EXPECT_EQ(printed.pixel(45, 50), c.highlighted ? screen.pixel(45, 50) : content);
        // Guards the highlighted case, where two white pixels would also compare as equal.
        EXPECT_NE(printed.pixel(45, 50), qRgb(255, 255, 255));
    }
}

// The merge objects of a spread are its repeating areas in tree order,
// grouped ones included; other objects are not among them, and an area
// asked about itself lists only what it holds.
TEST(MergeArea, TheSpreadsMergeObjectsAreItsAreasInTreeOrder)
{
    StoreDocument document;
    auto spread = PageSpread(&document);
    auto* first = new MergeArea;
    spread->AppendChild(first);
    spread->AppendChild(new NameShape);
    auto* group = new GroupObject;
    spread->AppendChild(group);
    auto* grouped = new MergeArea;
    group->AppendChild(grouped);

    // The list starts with an entry that does not belong, which shows that collecting clears the
    // list before it fills it.
    std::vector<DrawObject*> found{spread.get()};
    CollectMergeObjects(spread.get(), found);
    EXPECT_EQ(found, (std::vector<DrawObject*>{first, grouped}));
    CollectMergeObjects(first, found);
    EXPECT_TRUE(found.empty());
    CollectMergeObjects(nullptr, found);
    EXPECT_TRUE(found.empty());
}
