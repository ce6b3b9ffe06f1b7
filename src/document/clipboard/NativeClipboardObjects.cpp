/*
 * Holds the draw objects of a copy or paste with three side collections: a style id and a layer
 * name for each object by position, and a map of the styles by id. The data takes two forms, an
 * archive layout chosen by the version (Serialize) and a tree of property nodes (WriteProperties,
 * ReadProperties). Both readers bring the ids and names to the object count. Destruction does not
 * delete the objects, so a caller that does not take them has to call DeleteObjects first.
 */
#include "document/clipboard/NativeClipboardObjects.h"

#include <QVector>

#include <memory>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/styles/ObStyle.h"
#include "model/text/StoryClipboardSession.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_DYNAMIC(NativeClipboardObjects, CObArray)

namespace {

// A count read from outside data: refused when its elements could not fit
// in what the archive still holds.
DWORD ReadCountOf(CArchive& ar, UINT minElementSize)
{
    DWORD count = 0;
    VCFF::Serialize(ar, count);
    // The 64-bit product keeps a huge count from wrapping to a small one. With 40 bytes left and
    // elements of 16, a count of 2 (32 bytes) passes and 3 (48) throws before the caller allocates
    // for it.
    if (ULONGLONG(count) * minElementSize > ar.GetRemaining())
        throw CArchiveException(CArchiveException::badIndex);
    return count;
}

} // namespace

NativeClipboardObjects::NativeClipboardObjects(DornelDoc* document, int version)
    : m_pDocument(document), m_nVersion(version)
{
}

NativeClipboardObjects::~NativeClipboardObjects()
{
    // The objects are the taker's; only the containers go.
    RemoveAll();
}

const CRuntimeClass* NativeClipboardObjects::GetElementClass() const
{
    return RUNTIME_CLASS(DrawObject);
}

DrawObject* NativeClipboardObjects::GetObject(int i) const
{
    return static_cast<DrawObject*>(GetAt(i));
}

// Pushes one entry to each parallel list, so that index i means the same object in all three. An
// object without a style still gets its id and name entries. emplace keeps the style first stored
// under an id.
void NativeClipboardObjects::AddObject(DrawObject* object, const VCCryptoID& styleId, ObStyle* style,
                                       const CString& layerName)
{
    Add(object);
    m_StyleIds.push_back(styleId);
    if (style && !styleId.IsNull())
        m_Styles.emplace(styleId, Kernel::CPtr<ObStyle>(style));
    m_LayerNames.Add(layerName);
}

// Only the array is emptied; the style ids, styles and layer names stay as they were.
void NativeClipboardObjects::DeleteObjects()
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        delete GetAt(i);
    RemoveAll();
}

void NativeClipboardObjects::Serialize(CArchive& ar)
{
    const int version = m_nVersion;
    Story::CRoot* root = m_pDocument ? m_pDocument->GetStoryRoot() : nullptr;
    // Lives until the function returns, so it spans the reading or writing of the objects below.
    StoryClipboardSession session(root, version == 7);

    CObArray::Serialize(ar);
    // Every entry is an object to paste; an empty one is not our data.
    if (ar.IsLoading())
        for (INT_PTR i = 0; i < GetSize(); ++i)
            if (!GetAt(i))
                throw CArchiveException(CArchiveException::badIndex);
    // Gives each object an id slot: writing then puts out as many ids as objects, and layouts
    // without ids load with default ones.
    m_StyleIds.resize(size_t(GetSize()));

    // Version 0 counts as the newest layout. Version 8 therefore has the objects alone, 9 adds ids
    // and styles, and 10 or 0 the layer names too.
    if (version == 0 || version >= 9) {
        if (ar.IsStoring()) {
            DWORD ids = DWORD(m_StyleIds.size());
            VCFF::Serialize(ar, ids);
            for (VCCryptoID& id : m_StyleIds)
                id.Serialize(ar);
            DWORD styles = DWORD(m_Styles.size());
            VCFF::Serialize(ar, styles);
            for (auto& [id, style] : m_Styles)
                style->Serialize(ar);
        } else {
            const DWORD ids = ReadCountOf(ar, 16);
            std::vector<VCCryptoID> read(ids);
            for (VCCryptoID& id : read)
                id.Serialize(ar);
            // The stored count need not match the objects: with 3 objects, 2 ids gain a default
            // third and 5 lose the last two.
            read.resize(size_t(GetSize()));
            m_StyleIds = std::move(read);
            // Each style takes at least its id.
            const DWORD styles = ReadCountOf(ar, 16);
            for (DWORD i = 0; i < styles; ++i) {
                Kernel::CPtr<ObStyle> style(new ObStyle);
                style->Serialize(ar);
                // Keyed by the id the style itself read; a later style with the same id replaces
                // the earlier.
                m_Styles[style->GetId()] = style;
            }
        }
    }

    if (version == 0 || version >= 10) {
        m_LayerNames.Serialize(ar);
        if (ar.IsLoading())
            m_LayerNames.SetSize(GetSize());
    } else {
        m_LayerNames.RemoveAll();
        m_LayerNames.SetSize(GetSize());
    }
}

bool NativeClipboardObjects::WriteProperties(IClassProperty* node)
{
    IClassProperty* objects = node->AddChild(u"DrawObjects");
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        DrawObject* object = GetObject(int(i));
        objects->AddChild(u"_item")->PutObject(object->GetOutputRuntimeClassName(), object);
    }
    IClassProperty* ids = node->AddChild(u"StyleIds");
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        VCCryptoID id = size_t(i) < m_StyleIds.size() ? m_StyleIds[size_t(i)] : VCCryptoID();
        id.GetProperties(ids->AddChild(u"_item"));
    }
    IClassProperty* styles = node->AddChild(u"Styles");
    for (auto& [id, style] : m_Styles) {
        IClassProperty* item = styles->AddChild(u"_item");
        VCCryptoID key = id;
        key.GetProperties(item->AddChild(u"_first"));
        item->AddChild(u"_second")->PutObject(style->GetRuntimeClass()->m_lpszClassName, style.get());
    }
    if (m_LayerNames.GetSize() > 0) {
        IClassProperty* names = node->AddChild(u"LayerNames");
        for (INT_PTR i = 0; i < m_LayerNames.GetSize(); ++i)
            Kernel::Props::WriteString(names->AddChild(u"_item"), u"_value", m_LayerNames[i]);
    }
    return true;
}

bool NativeClipboardObjects::ReadProperties(IClassProperty* node)
{
    // Marks where the new objects start. With 2 held and 3 read, the loops below run i from 2 to 4
    // and take ids and names 0 to 2.
    const INT_PTR before = GetSize();
    QVector<IClassProperty*> items;
    if (IClassProperty* objects = node->FindChild(u"DrawObjects"))
        objects->GetChildren(u"_item", items);
    for (IClassProperty* item : items) {
        IPropHandler* taken = nullptr;
        if (!item->TakeObject(taken, RUNTIME_CLASS(DrawObject)) || !taken)
            continue;
        if (auto* object = dynamic_cast<DrawObject*>(taken))
            Add(object);
        else
            item->DiscardObject(taken);
    }

    QVector<IClassProperty*> ids;
    if (IClassProperty* list = node->FindChild(u"StyleIds"))
        list->GetChildren(u"_item", ids);
    // Trims or pads to the objects held earlier, so the ids pushed next land at their objects'
    // indexes.
    m_StyleIds.resize(size_t(before));
    for (INT_PTR i = before; i < GetSize(); ++i) {
        VCCryptoID id;
        const qsizetype at = qsizetype(i - before);
        if (at >= ids.size() || !id.SetProperties(ids[at]))
            id = VCCryptoID();
        m_StyleIds.push_back(id);
    }

    QVector<IClassProperty*> styles;
    if (IClassProperty* list = node->FindChild(u"Styles"))
        list->GetChildren(u"_item", styles);
    for (IClassProperty* item : styles) {
        VCCryptoID id;
        IClassProperty* first = item->FindChild(u"_first");
        IClassProperty* second = item->FindChild(u"_second");
        if (!first || !second || !id.SetProperties(first) || id.IsNull())
            continue;
        IPropHandler* taken = nullptr;
        if (!second->TakeObject(taken, RUNTIME_CLASS(ObStyle)) || !taken)
            continue;
        auto* style = dynamic_cast<ObStyle*>(taken);
        if (!style) {
            second->DiscardObject(taken);
            continue;
        }
        m_Styles[id] = Kernel::CPtr<ObStyle>(style);
    }

    QVector<IClassProperty*> names;
    if (IClassProperty* list = node->FindChild(u"LayerNames"))
        list->GetChildren(u"_item", names);
    // Same alignment as for the ids; an object beyond the stored names gets an empty one.
    m_LayerNames.SetSize(before);
    for (INT_PTR i = before; i < GetSize(); ++i) {
        CString name;
        const qsizetype at = qsizetype(i - before);
        if (at < names.size())
            Kernel::Props::ReadString(names[at], u"_value", name);
        m_LayerNames.Add(name);
    }
    return true;
}
