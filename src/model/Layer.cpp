/*
 * Implements a spread's layer: drawing by mode, guides, master references, copying and two stored
 * forms. The archive form writes masters as object references, while the property form writes
 * their indexes in the document's master list. Indexes read from properties wait in
 * m_PendingMasterIndexes until ResolveMasterSpreads turns them into pointers, so that call must
 * follow a property load once the document has its masters. Settings sit in a counted LayerInfo
 * that layers may share through SetInfo, but copying a layer gives the copy settings of its own.
 */
#include "model/Layer.h"

#include "model/AttributeRows.h"

#include "model/IDornelDoc.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/PropertyFunctions.h"
#include "model/Spread.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(Layer, DrawObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kSchema = 1;
// The smallest stored master entry: a null object tag.
constexpr ULONGLONG kStoredMasterSize = 2;
constexpr const char16_t* kMasterIndexKey = u"MasterIndex";
// The layer effects answer this when they drew the layer themselves.
constexpr int kEffectsDrewAll = 2;

// Null when the layer is on no spread, or when what GetSpread returns is not a Spread.
Spread* SpreadOf(const Layer* layer)
{
    return dynamic_cast<Spread*>(const_cast<Layer*>(layer)->GetSpread());
}

// Gives -1 for a null document, a null master, or a master that is not in the document's list.
int MasterIndexOf(IDornelDoc* document, const Spread* master)
{
    if (!document || !master)
        return -1;
    const int count = document->GetMasterSpreadCount();
    for (int i = 0; i < count; ++i) {
        if (document->GetMasterSpread(i) == master)
            return i;
    }
    return -1;
}

} // namespace

// A negative page count is raised to 0 before the cast; cast directly, -1 would become the largest
// size_t and the vector could not be made.
Layer::Layer(int pageCount)
    : m_pInfo(new LayerInfo), m_MasterSpreads(static_cast<std::size_t>(std::max(pageCount, 0)))
{
    InitGuides();
}

Layer::Layer(const LayerInfo& info, int pageCount)
    : m_pInfo(new LayerInfo(info)), m_MasterSpreads(static_cast<std::size_t>(std::max(pageCount, 0)))
{
    InitGuides();
}

Layer::Layer(const Layer& other) : DrawObject(other)
{
    // The guides must belong to this copy, not to the source, and need their direction before
    // CopyLayerPart adds positions to them.
    InitGuides();
    CopyLayerPart(other);
}

Layer::~Layer() = default;

// The direction flag is false for horizontal guides and true for vertical ones, the same sense as
// the argument of GetGuides.
void Layer::InitGuides()
{
    m_HorizontalGuides.SetDirection(false);
    m_HorizontalGuides.SetOwner(this);
    m_VerticalGuides.SetDirection(true);
    m_VerticalGuides.SetOwner(this);
}

int Layer::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitLayer(this) : 2;
}

bool Layer::HitTestRect(const CRect&, int, int, int* result)
{
    if (result)
        *result = 0;
    return false;
}

bool Layer::HitTest(const CPoint&, int, int)
{
    return false;
}

bool Layer::IsEmpty() const
{
    // Nested layers are checked recursively, so a layer holding only empty layers is empty, while
    // one child of another kind anywhere below makes it not empty.
    for (const Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
        const auto* layer = dynamic_cast<const Layer*>(child);
        if (!layer || !layer->IsEmpty())
            return false;
    }
    return true;
}

void Layer::SetInfo(LayerInfo* info)
{
    // Refusing null keeps the rule that GetInfo never returns null, on which Render relies when it
    // dereferences the pointer.
    if (info)
        m_pInfo = info;
}

// ---------------------------------------------------------------- declared state

namespace {

// The layer's settings: written as the layer's own child, read into the
// object the layer holds, and copied as an object of the copy's own.
struct InfoValue
{
    using Value = Kernel::CPtr<LayerInfo>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& info, const Value&) const
    {
        if (ex.IsStoring())
            WriteEmbeddedProperties(ex.GetNode(), info.get(), key);
        else
            ReadEmbeddedProperties(ex.GetNode(), info.get(), key);
        return true;
    }
    // LayerInfo's own comparison leaves out the primary flag, so it is compared here as well. Both
    // pointers must be set.
    bool Equal(const Value& a, const Value& b) const { return *a == *b && a->IsPrimaryLayer() == b->IsPrimaryLayer(); }
    Value Clone(const Value& info) const { return Value(new LayerInfo(*info)); }
    // Replaces the held object instead of writing into it, so other layers sharing the old
    // settings do not change.
    void Assign(Value& to, const Value& from) const { to = Clone(from); }
    // Starts from default settings and has each attribute row set its value from the seed; the
    // value passed in is not used.
    Value Other(const Value&, int seed) const
    {
        Value info(new LayerInfo);
        const auto& table = LayerInfo::GetAttributeTable();
        for (std::size_t row = 0; row < table.GetCount(); ++row)
            table.SetOther(*info, row, seed);
        return info;
    }
};

} // namespace

const AttributeTable<Layer>& Layer::GetAttributeTable()
{
    using namespace Attr;
    // The guides and the master references keep their hand-written forms.
    static const AttributeTable<Layer> table(RUNTIME_CLASS(Layer), &DrawObject::GetAttributeTable(),
                                             Field(&Layer::m_pInfo, u"Info", InfoValue{},
                                                   Kernel::CPtr<LayerInfo>(new LayerInfo), Property | Copied));
    return table;
}

// ---------------------------------------------------------------- copying

void Layer::CopyFrom(const DrawObject* other)
{
    // An object that is not a layer gives null here, and then just the drawable part is copied.
    const auto* source = dynamic_cast<const Layer*>(other);
    // Copying onto itself has to stop here: CopyLayerPart empties the target's guides before
    // reading the source's, which would then be the same lists.
    if (!other || other == this)
        return;
    DrawObject::CopyFrom(other);
    if (source)
        CopyLayerPart(*source);
}

void Layer::CopyLayerPart(const Layer& source)
{
    // Never the source's settings object: renaming the copy leaves it alone.
    Attributes::Copy(GetAttributeTable(), *this, source);
    for (const int vertical : {0, 1}) {
        Guides& guides = GetGuides(vertical);
        const Guides& from = source.GetGuides(vertical);
        guides.RemoveAll();
        for (int i = 0; i < from.GetCount(); ++i) {
            int position = 0;
            from.GetPosition(i, position);
            guides.AddGuide(position);
            // A hidden guide stays hidden in the copy.
            if (!from.IsVisibleAt(i))
                guides.SetVisible(position, false);
        }
    }
    // The pointers are copied, so both layers refer to the same masters. Indexes not yet resolved
    // go along, so a copy made before ResolveMasterSpreads can still be resolved by itself.
    m_MasterSpreads = source.m_MasterSpreads;
    m_PendingMasterIndexes = source.m_PendingMasterIndexes;
}

DrawObject* Layer::Clone() const
{
    return new Layer(*this);
}

// ---------------------------------------------------------------- drawing

bool Layer::IsDrawnInMode(const LayerInfo& info, int drawMode)
{
    // Modes 0, 2 and 5 follow the visible flag, modes 1, 3 and 4 the printable flag. A visible
    // layer that is not printable is thus drawn in mode 0 and skipped in mode 1. An unlisted mode
    // draws nothing.
    switch (drawMode) {
    case 0:
    case 2:
    case 5:
        return info.m_Visible;
    case 1:
    case 3:
    case 4:
        return info.m_Printable;
    case 6:
        return true;
    default:
        return false;
    }
}

int Layer::Render(VorelGDI::CRenderContextStack& context)
{
    // The mode is checked before the effects, so a layer not drawn in this mode does not run them
    // either.
    if (!IsDrawnInMode(*m_pInfo, context.GetDrawMode()))
        return 0;
    if (RenderEffects(context) == kEffectsDrewAll)
        return 0;
    return DrawObject::Render(context);
}

void Layer::RenderHighlight(VorelGDI::CRenderContextStack&)
{
}

void Layer::DrawGuides(VorelGDI::CRenderContextStack& context, const CRect& rect)
{
    m_HorizontalGuides.Draw(context, rect);
    m_VerticalGuides.Draw(context, rect);
}

void Layer::SetGuideMargin(int margin)
{
    m_VerticalGuides.SetInvalidationMargin(margin);
    m_HorizontalGuides.SetInvalidationMargin(margin);
}

void Layer::RemoveAllGuides()
{
    m_VerticalGuides.RemoveAll();
    m_HorizontalGuides.RemoveAll();
}

void Layer::InvalidateAllGuides()
{
    m_HorizontalGuides.InvalidateAll();
    m_VerticalGuides.InvalidateAll();
}

bool Layer::GetGuidesOnPage(int pageIndex, bool vertical, int& count, int& firstIndex) const
{
    const Spread* spread = SpreadOf(this);
    // When this test fails, count and firstIndex are left as the caller had them.
    if (!spread || pageIndex < 0 || pageIndex >= spread->GetPageCount())
        return false;
    const Guides& guides = GetGuides(vertical);
    firstIndex = 0;
    // On a spread of one page all guides count, even those lying outside the page's rectangle.
    if (spread->GetPageCount() == 1) {
        count = guides.GetCount();
        return count > 0;
    }
    // Guides are kept in the order they were added, not by position, so
    // every guide is looked at: the run starts at the first one on the page.
    const CRect& page = spread->GetPage(pageIndex)->GetRect();
    // A vertical guide's position is measured across the page, a horizontal guide's down it. Both
    // ends are included, so a guide exactly on the edge shared by two pages counts for both. With
    // a page from 0 to 500 and guides added at 900, 100 and 300, count is 2 and firstIndex is 1.
    const int low = vertical ? page.left : page.top;
    const int high = vertical ? page.right : page.bottom;
    count = 0;
    bool found = false;
    for (int i = 0; i < guides.GetCount(); ++i) {
        int position = 0;
        guides.GetPosition(i, position);
        if (position < low || position > high)
            continue;
        if (!found)
            firstIndex = i;
        found = true;
        ++count;
    }
    return count > 0;
}

// ---------------------------------------------------------------- masters

Spread* Layer::GetMasterSpread(unsigned index) const
{
    // The index is unsigned, so a negative number converted by a caller becomes very large and
    // gives null.
    return index < m_MasterSpreads.size() ? m_MasterSpreads[index] : nullptr;
}

void Layer::SetMasterSpread(unsigned index, Spread* master)
{
    if (index >= m_MasterSpreads.size())
        return;
    // The slot is set even when the layer has no parent spread yet; the page's note is updated
    // only when the parent has that page. A null master clears both.
    m_MasterSpreads[index] = master;
    // The page keeps its own note of its master.
    if (auto* spread = dynamic_cast<Spread*>(GetParent());
        spread && static_cast<int>(index) < spread->GetPageCount())
        spread->GetPage(static_cast<int>(index))->SetMasterSpread(master);
}

void Layer::InsertMasterSlot(int index)
{
    // Any index outside the list appends, not just -1. With three slots, index 1 moves the old
    // entries 1 and 2 to 2 and 3. The pages' own notes of their masters are not touched.
    if (index < 0 || static_cast<std::size_t>(index) >= m_MasterSpreads.size())
        m_MasterSpreads.push_back(nullptr);
    else
        m_MasterSpreads.insert(m_MasterSpreads.begin() + index, nullptr);
}

void Layer::RemoveMasterSlot(int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < m_MasterSpreads.size())
        m_MasterSpreads.erase(m_MasterSpreads.begin() + index);
}

void Layer::ResolveMasterSpreads(IDornelDoc* document)
{
    // With nothing pending the masters stay as they are, so calling this again, or after an
    // archive load, changes nothing.
    if (m_PendingMasterIndexes.empty())
        return;
    // The whole list is replaced, one slot per pending index. In a document with two masters, the
    // indexes 1, -1 and 7 give the second master, null and null. A null document gives all nulls,
    // and the indexes are dropped in that case too.
    m_MasterSpreads.assign(m_PendingMasterIndexes.size(), nullptr);
    for (std::size_t i = 0; i < m_PendingMasterIndexes.size(); ++i) {
        const int index = m_PendingMasterIndexes[i];
        if (document && index >= 0 && index < document->GetMasterSpreadCount())
            m_MasterSpreads[i] = document->GetMasterSpread(index);
    }
    m_PendingMasterIndexes.clear();
}

void Layer::ApplyMasterHeights(Spread* pageSpread)
{
    for (Spread* master : m_MasterSpreads)
        if (master)
            master->ApplyPageHeightToMaster(pageSpread);
}

void Layer::AddObject(DrawObject* object, bool noTextWrap)
{
    AppendObject(object, noTextWrap);
}

void RecordLayerMaster(std::vector<LayerMasterRecord>& records, Layer* layer, int pageIndex)
{
    if (!layer)
        return;
    LayerMasterRecord record;
    record.m_pInfo = layer->GetInfo();
    // A negative page index leaves the record's master index at its initial value; a page without
    // a master gets -1 from MasterIndexOf.
    if (pageIndex >= 0)
        record.m_nMasterIndex =
            MasterIndexOf(layer->GetDocument(), layer->GetMasterSpread(static_cast<unsigned>(pageIndex)));
    records.push_back(record);
}

// ---------------------------------------------------------------- stored forms

void Layer::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, kSchema);
    DrawObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pInfo.get());
        m_HorizontalGuides.Serialize(ar);
        m_VerticalGuides.Serialize(ar);
        ar << static_cast<LONG>(m_MasterSpreads.size());
        // Empty slots are written too, so a slot's place in the list still tells its page.
        for (Spread* master : m_MasterSpreads)
            ar.WriteObject(master);
        return;
    }
    // Shared settings come back as one shared object.
    auto* info = static_cast<LayerInfo*>(ar.ReadObject(RUNTIME_CLASS(LayerInfo)));
    if (!info)
        throw CArchiveException(CArchiveException::badClass);
    m_pInfo = info;
    // The lists are emptied first, so guides held before loading do not mix with the stored ones.
    m_HorizontalGuides.RemoveAll();
    m_VerticalGuides.RemoveAll();
    m_HorizontalGuides.Serialize(ar);
    m_VerticalGuides.Serialize(ar);
    m_HorizontalGuides.SetDirection(false);
    m_VerticalGuides.SetDirection(true);
    LONG count = 0;
    ar >> count;
    // Checked before memory is reserved: with 100 bytes left, at most 50 entries can follow, so a
    // larger count is refused instead of causing a huge allocation.
    if (count < 0 || static_cast<ULONGLONG>(count) > ar.GetRemaining() / kStoredMasterSize)
        throw CArchiveException(CArchiveException::badIndex);
    // Masters belong to the document's list: only references back to
    // spreads read before are taken, never a new spread the layer would
    // have to own.
    std::vector<Spread*> masters;
    masters.reserve(static_cast<std::size_t>(count));
    for (LONG i = 0; i < count; ++i)
        masters.push_back(static_cast<Spread*>(ar.ReadBackReference(RUNTIME_CLASS(Spread))));
    // The new list is taken over only after each reference was read; an exception in the loop
    // leaves the old masters in place.
    m_MasterSpreads = std::move(masters);
    // The archive supplied real pointers, and indexes left from an earlier property load would
    // make ResolveMasterSpreads overwrite them.
    m_PendingMasterIndexes.clear();
}

bool Layer::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    // Written, the layer's own keys come before the drawable's.
    if (ex.IsStoring()) {
        const auto& table = GetAttributeTable();
        Attributes::Exchange(table, ex, *this);
        WriteEmbeddedProperties(node, &m_HorizontalGuides, u"HorizontalGuides");
        WriteEmbeddedProperties(node, &m_VerticalGuides, u"VerticalGuides");
        // An empty list is left out unless the node asks for all values.
        if (!m_MasterSpreads.empty() || node->WritesAllValues()) {
            IClassProperty* list = node->AddChild(u"MasterSpreads");
            for (std::size_t i = 0; i < m_MasterSpreads.size(); ++i) {
                // Each slot gets an item, with or without a master, because the item's position
                // stands for the page. An item without the index key means no master.
                IClassProperty* item = list->AddChild(u"_item");
                int index = MasterIndexOf(GetDocument(), m_MasterSpreads[i]);
                // A master read but not yet resolved keeps its index.
                if (index < 0 && i < m_PendingMasterIndexes.size())
                    index = m_PendingMasterIndexes[i];
                if (index >= 0)
                    WriteIntProperty(item, kMasterIndexKey, index);
            }
        }
        return DrawObject::ExchangeProperties(ex);
    }
    // Reading takes the drawable's properties first and stops if they fail, before any of the
    // layer's own state has changed.
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    ReadEmbeddedProperties(node, &m_HorizontalGuides, u"HorizontalGuides");
    ReadEmbeddedProperties(node, &m_VerticalGuides, u"VerticalGuides");
    m_HorizontalGuides.SetDirection(false);
    m_VerticalGuides.SetDirection(true);
    bool read = true;
    // Without this child the masters and pending indexes stay as they were.
    if (IClassProperty* list = node->FindChild(u"MasterSpreads")) {
        QVector<IClassProperty*> items;
        list->GetChildren(u"_item", items);
        m_MasterSpreads.assign(static_cast<std::size_t>(items.size()), nullptr);
        m_PendingMasterIndexes.assign(static_cast<std::size_t>(items.size()), -1);
        for (int i = 0; i < items.size(); ++i) {
            CVariant stored;
            // A missing key is no error: the slot keeps -1 and resolves to null.
            if (!items[i]->GetValue(kMasterIndexKey, stored))
                continue;
            int index = -1;
            // A stored value that is no integer, or is negative, makes the result false, but the
            // remaining items are still read.
            if (!CP_GetInt(items[i], kMasterIndexKey, index) || index < 0)
                read = false;
            else
                m_PendingMasterIndexes[static_cast<std::size_t>(i)] = index;
        }
    }
    RecalcPortBounds();
    return read;
}
