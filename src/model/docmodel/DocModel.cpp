/*
 * The common base of the document's page arrangements. It holds the default page size, orientation
 * and layout, turns page numbers into spreads and pages through a page index, and gives plain
 * answers for operations that other models carry out. Changing the arrangement goes through
 * CapturePageContents, which takes the objects off the pages and deletes the spreads, and
 * RestorePageContents, which makes pages again and puts the objects back. Spreads belong to the
 * document, so without one the lookups find nothing and Notify does nothing. One attribute table
 * serves copying, archives and property exchange.
 */
#include "model/docmodel/DocModel.h"

#include <algorithm>

#include "model/AttributeRows.h"
#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/PropertyFunctions.h"
#include "model/Spread.h"
#include "model/Selection.h"
#include "model/commands/ConnectionsRef.h"
#include "model/settings/ObjectPositions.h"
#include "model/docmodel/DocModelFolding.h"
#include "model/docmodel/DocModelSpecialFolding.h"
#include "model/docmodel/PageIndex.h"
#include "model/docmodel/PagesHint.h"
#include "model/settings/Layout.h"
#include "model/settings/PageSize.h"
#include "model/visitors/OnPageVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(DocModel, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kDocModelSchema = 0;

// A part the model always holds, written as its own properties in a child
// of the key and read into the part in place; copies assign the part.
template <typename T, typename Traits> struct HeldPart
{
    using Value = std::unique_ptr<T>;
    // Answers true without saying whether the key was found; the default value is not used.
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        ExchangeEmbedded(ex, key, value.get());
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const { value->Serialize(ar); }
    // Two missing parts are equal, a missing and a present one are not.
    bool Equal(const Value& a, const Value& b) const { return a && b ? Traits::Equal(*a, *b) : !a && !b; }
    Value Clone(const Value& value) const { return value ? std::make_unique<T>(*value) : nullptr; }
    // Copies the value and keeps the target object, so pointers to the part stay valid. Both sides
    // must hold a part.
    void Assign(Value& to, const Value& from) const { *to = *from; }
    Value Other(const Value&, int seed) const { return Traits::Other(seed); }
};

struct PageSizeTraits
{
    static bool Equal(const PageSize& a, const PageSize& b) { return a.IsEqual(b); }
    static std::unique_ptr<PageSize> Other(int seed)
    {
        // Varies with the seed: 3 passes 500003 beside the fixed 700000.
        return std::make_unique<PageSize>(CString(u"Other"), 500000 + seed, 700000);
    }
};

struct LayoutTraits
{
    static bool Equal(const Layout& a, const Layout& b) { return a == b; }
    static std::unique_ptr<Layout> Other(int seed)
    {
        auto layout = std::make_unique<Layout>();
        layout->SetMargins(CRect(1000 + seed, 2000, 3000, 4000));
        return layout;
    }
};

constexpr UINT IdsMaster = 3722;
constexpr UINT IdsPageNumber = 4350;
constexpr UINT IdsPasteboard = 4401;
constexpr UINT IdsUntitled = 6844;

// Hints that Notify hands to the document's views. Three travel with an object here: the layer
// hint with its LayerInfo, the text wrap hint with a list of objects and the re-flow hint with a
// PagesHint.
constexpr LONG kHintReset = 0;
constexpr LONG kHintArrangement = 1;
constexpr LONG kHintBeforeReset = 5;
constexpr LONG kHintPagesReflowed = 12;
constexpr LONG kHintTextWrap = 17;
constexpr LONG kHintPageSizeChanging = 35;
constexpr LONG kHintLayerDeleting = 69;

const char16_t* const kDefaultPageSize = u"DefaultPageSizeObj";
const char16_t* const kDefaultOrientation = u"DefaultOrientation";
const char16_t* const kDefaultLayout = u"DefaultLayout";

} // namespace

std::vector<Layer*> DocModel::GetLayers(Spread* spread)
{
    // A separate list, so that a caller can delete layers while it loops, as RestorePageContents
    // does.
    std::vector<Layer*> layers;
    for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
        layers.push_back(layer);
    return layers;
}

V2DLtGeneral DocModel::MakeTranslation(LONG dx, LONG dy)
{
    return V2DLtGeneral(V2DLtTranslate(double(dx), double(dy)));
}

Spread* DocModel::FindPageSpread(int pageIndex, bool master, int& within) const
{
    const PageIndex::Found found = m_pPageIndex->Find(*this, pageIndex, master);
    // Set even when no spread was found, so test the answer before using it.
    within = found.within;
    return found.spread;
}

CapturedPage::~CapturedPage()
{
    // Objects never put back go with the record.
    for (DrawObject* object : m_Objects)
        delete object;
}

// The parts are made here and later changed in place, which is why the methods use them without a
// null test.
DocModel::DocModel()
    : m_pPageSize(std::make_unique<PageSize>(1))
    , m_pLayout(std::make_unique<Layout>())
    , m_pPageIndex(std::make_unique<PageIndex>())
{
}

DocModel::~DocModel()
{
    m_pLayout.reset();
    m_pPageSize.reset();
}

DocModel::PageInsertBatch::PageInsertBatch(DocModel& model) : m_Model(model)
{
    // Batches nest through this count; only the end of the outermost one does the postponed work.
    ++m_Model.m_nInsertBatches;
}

DocModel::PageInsertBatch::~PageInsertBatch()
{
    if (--m_Model.m_nInsertBatches > 0)
        return;
    m_Model.m_nBatchPageCount = -1;
    m_Model.m_pBatchNode = nullptr;
    m_Model.m_pBatchNodeProperties = nullptr;
    if (!m_Model.m_bNamingDue)
        return;
    // Cleared before the call. The batch count is 0 by now, so NameNewPages names the pages
    // instead of postponing again.
    m_Model.m_bNamingDue = false;
    m_Model.NameNewPages();
}

int DocModel::CountPagesForInsert() const
{
    // Within a batch the pages are counted once and the number is kept; -1 means not counted yet.
    // A last page index of 4 gives 5.
    if (m_nInsertBatches > 0 && m_nBatchPageCount >= 0)
        return m_nBatchPageCount;
    const int count = GetDocumentLastPageIndex(false) + 1;
    if (m_nInsertBatches > 0)
        m_nBatchPageCount = count;
    return count;
}

void DocModel::NotePagesInserted(int pages)
{
    // Keeps the stored count in step: 5 pages and 2 new ones give 7. Before the first count there
    // is nothing to correct, since that count will include the new pages.
    if (m_nBatchPageCount >= 0)
        m_nBatchPageCount += pages;
}

WebSiteDocPage* DocModel::LastNewSiteNode(const WebPageProperties* properties) const
{
    // The remembered node counts only within a batch and for the same properties object; otherwise
    // the answer is null.
    return m_nInsertBatches > 0 && properties && properties == m_pBatchNodeProperties ? m_pBatchNode : nullptr;
}

void DocModel::NoteNewSiteNode(WebSiteDocPage* node, const WebPageProperties* properties)
{
    // Nothing is remembered outside a batch, because the end of a batch is what clears these
    // pointers.
    if (m_nInsertBatches == 0)
        return;
    m_pBatchNode = node;
    m_pBatchNodeProperties = properties;
}

void DocModel::NameNewPages()
{
    IDornelDoc* document = GetDocument();
    if (!document || !document->GetWebSiteProperties())
        return;
    // Postponed until the outermost batch ends, so that many insertions cost one naming pass.
    if (m_nInsertBatches > 0) {
        m_bNamingDue = true;
        return;
    }
    document->EnsurePageNames(false);
}

DocModel* DocModel::Clone() const
{
    // The caller owns the copy.
    return CloneInto(new DocModel);
}

DocModel* DocModel::CloneInto(DocModel* copy) const
{
    // The document pointer is not in the attribute table, so it is set separately. The copy keeps
    // the page index its constructor made.
    copy->m_pDocument = m_pDocument;
    copy->CopyFrom(*this);
    return copy;
}

void DocModel::CopyFrom(const DocModel& other)
{
    // Covers what the attribute table lists: page size, layout and orientation.
    if (&other != this)
        Attributes::Copy(GetAttributeTable(), *this, other);
}

const AttributeTable<DocModel>& DocModel::GetAttributeTable()
{
    using namespace Attr;
    using Self = DocModel;
    // Built on the first call and shared by all models. A field added here takes part in copying,
    // the archive and the property exchange at once.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(DocModel), nullptr,
        Field(&Self::m_pPageSize, u"PageSize", HeldPart<PageSize, PageSizeTraits>{},
              std::make_unique<PageSize>(1), Stored),
        Field(&Self::m_pLayout, u"Layout", HeldPart<Layout, LayoutTraits>{}, std::make_unique<Layout>(),
              Stored),
        Field(&Self::m_bPortrait, u"IsPortrait", Bool{}, true, Stored));
    return table;
}

CSize DocModel::GetPageSize() const
{
    return GetPageDimensions();
}

CString DocModel::GetSpreadLabel(int spreadIndex) const
{
    // Numbering starts at 1 without a document. With a start of 5, the spread at index 2 is
    // labelled 7.
    const int start = m_pDocument ? m_pDocument->GetPageNumberStart() : 1;
    CString label;
    label.Format(LoadResString(IdsPageNumber), start + spreadIndex);
    return label;
}

CString DocModel::GetPageName(int pageIndex) const
{
    if (pageIndex < 0)
        return LoadResString(IdsPasteboard);
    if (m_pDocument && m_pDocument->GetDocumentMode() == 1) {
        // A page past the end takes the name of the last spread: with 3 spreads, page 7 uses index
        // 2.
        const int index = std::min(pageIndex, GetSpreadCount() - 1);
        const CString name = m_pDocument->GetPageName(index);
        return name.IsEmpty() ? LoadResString(IdsUntitled) : name;
    }
    // The qualified call keeps to this class's label, even where a derived model has its own.
    return DocModel::GetSpreadLabel(pageIndex);
}

CString DocModel::GetMasterPageName(int masterIndex, bool withName) const
{
    CString prefix;
    if (withName) {
        if (Spread* master = GetMasterSpread(masterIndex); master && !master->GetMasterSpreadName().IsEmpty())
            prefix.Format(u"%s", master->GetMasterSpreadName());
        // Reached for a missing master as well as for one without a name.
        if (prefix.IsEmpty())
            prefix = LoadResString(IdsMaster);
        prefix += CString(u" ");
    }
    // Every letter counts from A = 0, so 26 is BA.
    unsigned index = static_cast<unsigned>(std::max(masterIndex, 0));
    // The loop runs at least once, so 0 gives A. For 27 it puts down B for the remainder 1, then B
    // again for the quotient 1, which makes BB. Negative indices were raised to 0 above.
    QString letters;
    while (index != 0 || letters.isEmpty()) {
        letters.prepend(QChar(u'A' + static_cast<char16_t>(index % 26)));
        index /= 26;
    }
    return prefix + CString(letters);
}

int DocModel::GetSheetOfPage(int) const
{
    return -1;
}

int DocModel::GetSheetCount() const
{
    return 0;
}

V2DLtTranslate DocModel::GetSpreadTranslation(int) const
{
    return V2DLtTranslate();
}

bool DocModel::CanChangePageCount() const
{
    // Models whose page count can vary override this. It decides whether RestorePageContents
    // inserts missing pages and whether the insert command is taken.
    return false;
}

bool DocModel::CanAddPages() const
{
    int fold = -1;
    if (const auto* special = dynamic_cast<const DocModelSpecialFolding*>(this))
        fold = special->GetFoldType();
    else if (const auto* folding = dynamic_cast<const DocModelFolding*>(this))
        fold = folding->GetFoldType();
    // A folding model is judged by its fold type alone, without asking CanChangePageCount. A
    // negative value means no fold type was found, and the answer then needs a DocModelMultiple
    // whose page count can change.
    if (fold >= 0)
        return fold != 2 && fold != 5;
    return dynamic_cast<const DocModelMultiple*>(this) && CanChangePageCount();
}

int DocModel::GetPagesPerSheet() const
{
    return 0;
}

bool DocModel::IsFacing() const
{
    return false;
}

bool DocModel::IsLeftStart() const
{
    return false;
}

bool DocModel::IsVertical() const
{
    return false;
}

bool DocModel::IsDoubleMasterPage() const
{
    return false;
}

bool DocModel::IsDoubleSided() const
{
    // Unlike the other arrangement flags here, this one is true by default.
    return true;
}

// This setter and the four after it ignore the value, because the matching answers of this class
// are fixed.
void DocModel::SetFacing(bool)
{
}

void DocModel::SetLeftStart(bool)
{
}

void DocModel::SetVertical(bool)
{
}

void DocModel::SetDoubleMasterPage(bool)
{
}

void DocModel::SetDoubleSided(bool)
{
}

void DocModel::CreateDefaultSpreads()
{
}

PagePosition DocModel::InsertPage(int, Selection*, Spread*)
{
    // An empty position tells the caller that nothing was inserted.
    return PagePosition();
}

PagePosition DocModel::InsertSpread(int spreadIndex, Spread* master)
{
    // The spread index is handed on as a page index; the two are the same number only while the
    // spreads before it have one page each.
    return InsertPage(spreadIndex, nullptr, master);
}

PagePosition DocModel::DeletePage(int, Selection*)
{
    return PagePosition();
}

PagePosition DocModel::DeleteSpread(int spreadIndex)
{
    return DeletePage(spreadIndex, nullptr);
}

PagePosition DocModel::InsertMasterSpread(int, const CString&, bool)
{
    return PagePosition();
}

PagePosition DocModel::DeleteMasterSpread(int)
{
    return PagePosition();
}

bool DocModel::GetSheetPlacements(PlacementArray&, int, int)
{
    // False means that the array was left untouched.
    return false;
}

bool DocModel::GetPagePlacements(PlacementArray&, int, int)
{
    return false;
}

Layout DocModel::MakePageLayout(const Layout& source, int, bool) const
{
    // ApplyLayoutToAllPages passes the page number and the master flag so that a derived model can
    // vary the layout from page to page; here all pages get the same one.
    return source;
}

std::unique_ptr<ObjectPositions> DocModel::MovePageContent(int, int, Selection*, MasterPositions*)
{
    return nullptr;
}

void DocModel::CreateDefaultPages()
{
}

void DocModel::CreateDefaultMasters()
{
}

// ------------------------------------------------------------------ lookups

int DocModel::GetSpreadCount() const
{
    return m_pDocument ? m_pDocument->GetSpreadCount() : 0;
}

Spread* DocModel::GetSpread(int index) const
{
    // Negative indices are stopped here; an index past the end is left to the document.
    return m_pDocument && index >= 0 ? m_pDocument->GetSpread(index) : nullptr;
}

int DocModel::GetMasterSpreadCount() const
{
    return m_pDocument ? m_pDocument->GetMasterSpreadCount() : 0;
}

Spread* DocModel::GetMasterSpread(int index) const
{
    return m_pDocument && index >= 0 ? m_pDocument->GetMasterSpread(index) : nullptr;
}

Page* DocModel::GetPage(int pageIndex, bool master) const
{
    const PageIndex::Found found = m_pPageIndex->Find(*this, pageIndex, master);
    return found.spread ? found.spread->GetPage(found.within) : nullptr;
}

Spread* DocModel::GetSpreadOfPage(int pageIndex, bool master) const
{
    return m_pPageIndex->Find(*this, pageIndex, master).spread;
}

int DocModel::GetSpreadIndexOfPage(int pageIndex, bool master) const
{
    return m_pPageIndex->Find(*this, pageIndex, master).spreadIndex;
}

int DocModel::GetFirstPageIndex(const Spread* spread) const
{
    return spread ? m_pPageIndex->FirstPageOf(*this, *spread) : -1;
}

int DocModel::GetLastPageIndex(const Spread* spread) const
{
    const int first = GetFirstPageIndex(spread);
    // A spread that starts at page 4 and has 2 pages ends at page 5.
    return first < 0 ? -1 : first + spread->GetPageCount() - 1;
}

int DocModel::GetDocumentLastPageIndex(bool master) const
{
    const int count = master ? GetMasterSpreadCount() : GetSpreadCount();
    // The -1 lets callers add 1 to get the page count, 0 for an empty document.
    if (count == 0)
        return -1;
    return GetLastPageIndex(master ? GetMasterSpread(count - 1) : GetSpread(count - 1));
}

bool DocModel::IsRightHandPage(int pageIndex) const
{
    if (!IsFacing())
        return false;
    // Page 0 is a right-hand page unless the document starts on the left; then page 1 is the first
    // right-hand one.
    return (pageIndex + (IsLeftStart() ? 1 : 0)) % 2 == 0;
}

CSize DocModel::GetPageDimensions() const
{
    const CSize size(m_pPageSize->GetWidth(), m_pPageSize->GetHeight());
    // The size is stored upright: 500 by 700 becomes 700 by 500 in landscape.
    return IsPortrait() ? size : CSize(size.cy, size.cx);
}

// ------------------------------------------------------- page size, layout

void DocModel::SetPageSize(const PageSize& pageSize, bool portrait, bool resizePages)
{
    if (m_pPageSize->IsEqual(pageSize) && IsPortrait() == portrait)
        return;
    // Sent before anything changes, so that the views can still see the old size.
    Notify(kHintPageSizeChanging);
    *m_pPageSize = pageSize;
    m_bPortrait = portrait;
    if (resizePages) {
        // Read after both the size and the orientation are set, because the orientation swaps the
        // sides.
        const CSize size = GetPageSize();
        ResizeAllSpreads(size.cx, size.cy);
    }
    Notify(kHintArrangement);
}

void DocModel::SetMasterPageSize(int masterIndex, const PageSize& pageSize, bool portrait)
{
    Spread* master = GetMasterSpread(masterIndex);
    if (!master || master->GetPageCount() == 0)
        return;
    // Only the pages of this master are resized; the model's own page size and orientation stay.
    CSize target(pageSize.GetWidth(), pageSize.GetHeight());
    if (!portrait)
        target = CSize(target.cy, target.cx);
    // The first page stands for the whole spread when deciding whether anything changes.
    const CRect current = master->GetPageRect(0);
    if (current.Width() == target.cx && current.Height() == target.cy)
        return;
    Notify(kHintPageSizeChanging);
    ResizeMasterSpread(masterIndex, target.cx, target.cy);
    Notify(kHintArrangement);
}

// Changes the stored size alone: pages are not resized, the orientation stays and no view is told.
void DocModel::SetPageSizeValues(const PageSize& pageSize)
{
    *m_pPageSize = pageSize;
}

void DocModel::ApplyLayoutToAllPages(const Layout& layout)
{
    // The layout may be our own: take a copy before it changes.
    const Layout source(layout);
    for (const bool master : {false, true}) {
        // Numbers run on across the spreads and start again at 0 for the masters: two spreads of 2
        // pages use 0 to 3.
        int pageIndex = 0;
        const int count = master ? GetMasterSpreadCount() : GetSpreadCount();
        for (int i = 0; i < count; ++i) {
            Spread* spread = master ? GetMasterSpread(i) : GetSpread(i);
            if (!spread)
                continue;
            for (int p = 0; p < spread->GetPageCount(); ++p, ++pageIndex)
                spread->GetPage(p)->SetLayout(MakePageLayout(source, pageIndex, master));
        }
    }
    *m_pLayout = source;
}

void DocModel::ReapplyLayout()
{
    // Gives the pages the stored layout again, passed through MakePageLayout for each one.
    ApplyLayoutToAllPages(Layout(*m_pLayout));
}

void DocModel::ResizeAllSpreads(int width, int height)
{
    for (int i = 0; i < GetSpreadCount(); ++i)
        if (Spread* spread = GetSpread(i))
            spread->ScalePages(width, height);
    // Masters are scaled too, including one that SetMasterPageSize had given a size of its own.
    for (int i = 0; i < GetMasterSpreadCount(); ++i)
        ResizeMasterSpread(i, width, height);
}

void DocModel::ResizeMasterSpread(int masterIndex, int width, int height)
{
    if (Spread* master = GetMasterSpread(masterIndex))
        master->ScalePages(width, height);
}

void DocModel::InitFromDefaults(const VCAttributesMgr* attributes)
{
    // The document's attributes serve when the caller gives none; without either, the present
    // values stay.
    if (!attributes && m_pDocument)
        attributes = m_pDocument->GetAttributesMgr();
    if (!attributes)
        return;
    const PageSize* pageSize = nullptr;
    // A default without width or height is ignored and the present size kept.
    if (attributes->GetConst(kDefaultPageSize, pageSize) && pageSize->GetWidth() != 0 &&
        pageSize->GetHeight() != 0)
        *m_pPageSize = *pageSize;
    // Starts from the present orientation because the result of Get is not tested. Any value but 0
    // means portrait.
    int orientation = m_bPortrait ? 1 : 0;
    attributes->Get(kDefaultOrientation, orientation);
    m_bPortrait = orientation != 0;
    const Layout* layout = nullptr;
    if (attributes->GetConst(kDefaultLayout, layout))
        *m_pLayout = *layout;
}

void DocModel::ResetSpreads()
{
    Notify(kHintBeforeReset);
    if (m_pDocument) {
        m_pDocument->DeleteAllSpreads();
        m_pDocument->DeleteAllMasterSpreads();
    }
    CreateDefaultSpreads();
    // The recorded steps may refer to the spreads just deleted, so they cannot be kept.
    if (m_pDocument)
        m_pDocument->ClearUndoHistory();
    Notify(kHintReset);
}

void DocModel::Notify(LONG hint, CObject* hintObject) const
{
    // No view is named as the sender, so none is left out of the update.
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, hint, hintObject);
}

// ---------------------------------------------------------------- re-flow

CapturedPages DocModel::CapturePageContents(bool master)
{
    CapturedPages pages;
    const int last = GetDocumentLastPageIndex(master);
    for (int pageIndex = 0; pageIndex <= last; ++pageIndex) {
        const PageIndex::Found found = m_pPageIndex->Find(*this, pageIndex, master);
        // A record is added even when the page has no spread, so the position in the array stays
        // the page number.
        CapturedPage& captured = pages.emplace_back();
        if (!found.spread)
            continue;
        Page* page = found.spread->GetPage(found.within);
        for (Layer* layer : GetLayers(found.spread))
            RecordLayerMaster(captured.m_Masters, layer, found.within);

        OnPageVisitor visitor(found.spread, page, nullptr);
        visitor.VisitSpread(found.spread);
        const CRect rect = page->GetRect();
        for (int i = 0; i < visitor.Objects.GetCount(); ++i) {
            DrawObject* object = visitor.Objects.GetAt(i);
            auto* layer = dynamic_cast<Layer*>(object->GetParent());
            // Added for an object outside any layer too, as null, so this list stays parallel to
            // the list of objects.
            captured.m_ObjectLayers.emplace_back(layer ? layer->GetInfo() : nullptr);
            // Held in page coordinates, without the layer's own placement.
            if (layer && !layer->GetWorldTransform().IsIdentity())
                object->ApplyTransform(layer->GetWorldTransform(), 0);
            // With the page at (1000, 200), an object at (1500, 300) is held at (500, 100).
            object->ApplyTransform(MakeTranslation(-rect.left, -rect.top), 0);
            // Comes after the layer has been read from the parent. Taking the object out of the
            // tree before the next page is visited also means that one lying across two pages of a
            // spread is captured once, with the first page.
            object->Unlink();
            captured.m_Objects.push_back(object);
        }
    }
    // The spreads go only after the objects have been taken out, which would otherwise be deleted
    // with them. From here on the records own the objects.
    if (m_pDocument) {
        if (master)
            m_pDocument->DeleteAllMasterSpreads();
        else
            m_pDocument->DeleteAllSpreads();
    }
    return pages;
}

Layer* DocModel::FindLayerOfInfo(Spread* spread, const LayerInfo* info)
{
    if (!spread || !info)
        return nullptr;
    for (Layer* layer : GetLayers(spread))
        if (layer->GetInfo() == info)
            return layer;
    return nullptr;
}

void DocModel::PlaceObject(DrawObject* object, Layer* layer, Spread* spread, const CSize& offset)
{
    // An object whose recorded layer has no counterpart goes to the last layer of the spread.
    if (!layer)
        layer = spread->GetLastLayer();
    if (!layer) {
        // A spread rebuilt without layers still takes the content.
        layer = new Layer(spread->GetPageCount());
        spread->AppendChild(layer);
    }
    layer->AddObject(object, false);
    // Undoes the shift made on capture: an object held at (500, 100) on a page at (1000, 200)
    // returns to (1500, 300).
    object->ApplyTransform(MakeTranslation(offset.cx, offset.cy), 0);
}

void DocModel::RestorePageContents(CapturedPages& pages, bool master)
{
    // The pages put back are named once at the end: named one by one, each
    // would work out the names of all the others.
    const PageInsertBatch naming(*this);
    if (!master && CanChangePageCount()) {
        // The missing pages are made before any is filled: made between the
        // fills, each new page would have the page index made again over
        // all the pages before it.
        const int wanted = static_cast<int>(pages.size());
        for (int pageNumber = GetDocumentLastPageIndex(false) + 1; pageNumber < wanted; ++pageNumber)
            InsertPage(pageNumber, nullptr, nullptr);
    }
    Spread* previousSpread = nullptr;
    int restored = 0;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        CapturedPage& captured = pages[n];
        const int pageNumber = static_cast<int>(n);
        if (master) {
            // A double master holds two pages, so page 4 belongs to master spread 2.
            const int step = IsDoubleMasterPage() ? pageNumber / 2 : pageNumber;
            if (GetMasterSpreadCount() == 0)
                InsertMasterSpread(pageNumber, CString(), IsDoubleMasterPage());
            else if (GetDocumentLastPageIndex(true) < pageNumber)
                InsertMasterSpread(step, CString(), IsDoubleMasterPage());
        } else if (GetDocumentLastPageIndex(false) < 0 && !CanChangePageCount()) {
            // A model with a fixed page count makes all its pages at once, when there are none
            // yet.
            CreateDefaultPages();
        } else if (CanChangePageCount() && GetDocumentLastPageIndex(false) < pageNumber) {
            InsertPage(pageNumber, nullptr, nullptr);
        }
        // A model that made no page has nowhere to put the rest.
        const int last = GetDocumentLastPageIndex(master);
        // Objects not placed by then are deleted with their records when the array is cleared
        // below.
        if (last < 0)
            break;
        // Contents beyond the last page wrap round: with 4 pages, captured page 5 goes to page 1,
        // beside what is already there.
        const PageIndex::Found target = m_pPageIndex->Find(*this, pageNumber % (last + 1), master);
        if (!target.spread)
            break;
        Spread* spread = target.spread;

        // Removes the empty layers a new spread came with, before the recorded ones are merged in.
        // Done only on entering a spread: at its second page, this would delete empty layers
        // merged for the first.
        if (spread != previousSpread && !captured.m_Masters.empty()) {
            for (Layer* layer : GetLayers(spread)) {
                if (layer->GetFirstChild())
                    continue;
                // Sent first, while the layer and its info still exist.
                Notify(kHintLayerDeleting, layer->GetInfo());
                layer->DisconnectAndDelete();
            }
        }
        previousSpread = spread;

        std::vector<LayerInfo*> infos;
        unsigned long dropMask = 0;
        for (std::size_t i = 0; i < captured.m_Masters.size(); ++i) {
            LayerInfo* info = captured.m_Masters[i].m_pInfo.get();
            infos.push_back(info);
            const bool heldObjects =
                std::any_of(captured.m_ObjectLayers.begin(), captured.m_ObjectLayers.end(),
                            [&](const Kernel::CPtr<LayerInfo>& held) { return held.get() == info; });
            // Bit i marks a layer that had no master and no objects on this page: layers 0 and 2
            // give 5. The size test keeps the shift within the mask, as a longer shift is
            // undefined; layers beyond it are not marked.
            if (captured.m_Masters[i].m_nMasterIndex < 0 && !heldObjects && i < sizeof(dropMask) * 8)
                dropMask |= 1ul << i;
        }
        std::vector<std::pair<LayerInfo*, LayerInfo*>> map;
        spread->MergeLayers(infos, dropMask, map, nullptr);
        // Finds the layer that a recorded info was merged into, or null when the merge gave it
        // none.
        auto mapped = [&](const LayerInfo* recorded) -> Layer* {
            for (const auto& [from, to] : map)
                if (from == recorded)
                    return FindLayerOfInfo(spread, to);
            return nullptr;
        };

        const unsigned slot = static_cast<unsigned>(target.within);
        // Cleared on all layers first, so that a layer missing from the record does not keep a
        // master it got when the page was made.
        for (Layer* layer : GetLayers(spread))
            layer->SetMasterSpread(slot, nullptr);
        for (const LayerMasterRecord& record : captured.m_Masters)
            if (Spread* recordedMaster = GetMasterSpread(record.m_nMasterIndex))
                if (Layer* layer = mapped(record.m_pInfo.get()))
                    layer->SetMasterSpread(slot, recordedMaster);

        const CRect rect = spread->GetPageRect(target.within);
        for (std::size_t i = 0; i < captured.m_Objects.size(); ++i) {
            // The entry is emptied as the object is handed to the tree, so that the record's
            // destructor cannot delete an object already placed.
            DrawObject* object = std::exchange(captured.m_Objects[i], nullptr);
            PlaceObject(object, mapped(captured.m_ObjectLayers[i].get()), spread,
                        CSize(rect.left, rect.top));
        }
        captured.m_Objects.clear();

        // Collected after all objects are placed, so the hint covers everything now on the page,
        // including contents placed by an earlier record.
        OnPageVisitor onPage(spread, spread->GetPage(target.within), nullptr);
        onPage.VisitSpread(spread);
        Notify(kHintTextWrap, &onPage.Objects);
        ++restored;
    }
    pages.clear();
    // Counts the records put back, which can exceed the number of pages when contents wrapped
    // round. Naming follows when this method returns, unless an outer batch is still open.
    PagesHint hint(m_pDocument, master, 0, restored);
    Notify(kHintPagesReflowed, &hint);
}

Kernel::CPtr<ConnectionsRef> DocModel::TakeObjectsOut(const std::vector<DrawObject*>& objects)
{
    // The order matters: the objects are told of the removal while still connected, then
    // disconnected, and told of the detachment last. The broken connections are kept in the
    // answer, and the objects are not deleted.
    for (DrawObject* object : objects)
        object->NotifyRemovedFromDocument();
    Selection taken;
    for (DrawObject* object : objects)
        taken.AddObject(object);
    Kernel::CPtr<ConnectionsRef> connections(new ConnectionsRef);
    connections->DisconnectObjects(taken);
    for (DrawObject* object : objects)
        object->NotifyDetachedFromDocument();
    return connections;
}

std::vector<DrawObject*> DocModel::GetSpreadObjects(Spread* spread)
{
    std::vector<DrawObject*> objects;
    // Takes the direct children of the layers; objects nested deeper stay inside their parent.
    for (Layer* layer : GetLayers(spread))
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* object = dynamic_cast<DrawObject*>(child))
                objects.push_back(object);
    return objects;
}

PagePosition DocModel::RemoveMasterSpread(int masterIndex)
{
    Spread* master = GetMasterSpread(masterIndex);
    // Finding a master also shows that there is a document, so m_pDocument is used below without a
    // test.
    if (!master)
        return PagePosition();
    // Must come before the deletion, while the objects are still in the spread and their
    // connections can be recorded.
    Kernel::CPtr<ConnectionsRef> connections = TakeObjectsOut(GetSpreadObjects(master));
    m_pDocument->DeleteMasterSpreads(masterIndex, 1);
    return PagePosition(master, -1, nullptr, nullptr, connections.get(), nullptr, true);
}

// ---------------------------------------------------------------- commands

bool DocModel::OnCommand(UINT id)
{
    // False passes the command on, also when this model cannot change its page count.
    if (id != IdInsertPageAtEnd || !CanChangePageCount())
        return false;
    PagePosition ignored = InsertPage(-1, nullptr, nullptr);
    (void)ignored;
    return true;
}

bool DocModel::OnUpdateCommand(UINT id, bool& enabled) const
{
    // For other commands the enabled flag is left as it was.
    if (id != IdInsertPageAtEnd && id != IdRemovePage)
        return false;
    enabled = CanChangePageCount();
    return true;
}

// ------------------------------------------------------------ stored forms

void DocModel::Serialize(CArchive& ar)
{
    // The schema comes first in the archive, before the attributes of the table.
    VCFF::SerializeSchema(ar, 0, kDocModelSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool DocModel::ExchangeProperties(PropertyExchange& ex)
{
    // Uses the same table as Serialize, so both stored forms cover the same fields.
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
