/*
 * Keeps an ordered list of colour schemes, edits it by index and stores it in archives and
 * property forms. The accessors and the editing methods call EnsureLoaded first, which a derived
 * table can override to fill the list on demand. Append, Replace and Remove change the list and
 * then broadcast a hint to the documents, while CopyFrom, Clear and SetSchemes change it silently.
 * Both stored forms go through the one attribute row of ListedSchemes.
 */
#include "settings/ColourSchemeTable.h"

#include <QVector>

#include "model/ColourScheme.h"
#include "model/PropertyFunctions.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "settings/ColourSchemeHint.h"
#include "settings/SchemeListRows.h"
#include "settings/UpdateHint.h"

IMPLEMENT_SERIAL(ColourSchemeTable, VCObject, 0)

namespace {

constexpr UINT kAtlantisName = 1809;
constexpr const char16_t* kItemKey = u"_item";

struct DefaultColour
{
    BYTE red, green, blue;
};
// Row i is the scheme's colour i. A missing row would compile and come out black, since the rest
// of the array is zero-filled.
constexpr DefaultColour kAtlantis[ColourScheme::kColourCount] = {
    {0, 0, 0},     {255, 0, 0},   {0, 255, 0},      {0, 0, 255}, {255, 255, 255}, {10, 33, 255},
    {255, 0, 0},   {255, 255, 255}, {0, 0, 255},    {10, 33, 255}, {255, 255, 255},
};

// The picture of a copy that must not share a document's resource: a new
// picture made from the same bytes.
void DetachPicture(ColourScheme& scheme)
{
    // Call this on a copy only, as it changes the scheme it is given.
    VorelGDI::DocResource* picture = scheme.GetPictureBackground();
    if (!picture)
        return;
    const Kernel::CPtr<Kernel::RefRawData>& data = picture->GetResourceData();
    Kernel::CPtr<VorelGDI::BitmapResource> standalone(new VorelGDI::BitmapResource);
    if (data && !data->IsEmpty() && standalone->Create(data->GetData(), data->GetSize(), nullptr)) {
        // The bytes do not bring the file name along, so it is carried over by hand.
        standalone->SetFileName(picture->GetFileName());
        scheme.SetPictureBackground(standalone.get());
    } else {
        // Without data that makes a picture, the copy loses its background rather than keep the
        // document's resource.
        scheme.SetPictureBackground(nullptr);
    }
}

} // namespace

Kernel::CPtr<ColourScheme> MakeDefaultColourScheme()
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    scheme->SetName(LoadResString(kAtlantisName));
    for (UINT i = 0; i < ColourScheme::kColourCount; ++i) {
        const VorelGDI::CRGBColour colour(kAtlantis[i].red, kAtlantis[i].green, kAtlantis[i].blue, 255);
        scheme->SetColour(i, &colour);
    }
    return scheme;
}

ColourSchemeTable::ColourSchemeTable() = default;

ColourSchemeTable::~ColourSchemeTable() = default;

int ColourSchemeTable::GetCount()
{
    EnsureLoaded();
    return int(m_schemes.size());
}

ColourScheme* ColourSchemeTable::GetAt(int index)
{
    EnsureLoaded();
    if (index < 0 || index >= int(m_schemes.size()))
        return nullptr;
    return m_schemes[std::size_t(index)].get();
}

int ColourSchemeTable::FindByName(const CString& name)
{
    EnsureLoaded();
    const QString wanted = name.ToQString();
    for (std::size_t i = 0; i < m_schemes.size(); ++i)
        if (m_schemes[i]->GetName().ToQString().compare(wanted, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

ColourScheme* ColourSchemeTable::GetByName(const CString& name)
{
    // An unknown name gives -1, which GetAt turns into null.
    return GetAt(FindByName(name));
}

void ColourSchemeTable::Broadcast(ColourScheme* scheme, int kind, int index)
{
    // The hint lives on the stack, so a receiver may use it only during the call. Broadcast after
    // the list has changed, so that receivers who read the table see its new state.
    ColourSchemeHint hint(scheme, kind, index);
    UpdateAllDocuments(nullptr, kHintSchemesChanged, &hint);
}

void ColourSchemeTable::Append(const ColourScheme& scheme, bool keepResources)
{
    EnsureLoaded();
    // The table stores a clone, so later edits to the caller's scheme do not reach it. The picture
    // is detached before the broadcast, and receivers never meet the copy with the document's
    // resource.
    Kernel::CPtr<ColourScheme> copy(scheme.Clone());
    if (!keepResources)
        DetachPicture(*copy);
    m_schemes.push_back(copy);
    Broadcast(copy.get(), ColourSchemeHint::Added, int(m_schemes.size()) - 1);
}

void ColourSchemeTable::Replace(int index, const ColourScheme& scheme)
{
    EnsureLoaded();
    if (index < 0 || index >= int(m_schemes.size()))
        return;
    // The clone is made before the old entry is let go, so the scheme passed in may be the very
    // one at this index.
    m_schemes[std::size_t(index)] = scheme.Clone();
    Broadcast(m_schemes[std::size_t(index)].get(), ColourSchemeHint::Added, index);
}

void ColourSchemeTable::Remove(int index)
{
    EnsureLoaded();
    if (index < 0 || index >= int(m_schemes.size()))
        return;
    // Holds the scheme beyond the erase, because the list may have the last reference and the hint
    // still needs it. The index sent is the place it had before removal.
    const Kernel::CPtr<ColourScheme> removed = m_schemes[std::size_t(index)];
    m_schemes.erase(m_schemes.begin() + index);
    Broadcast(removed.get(), ColourSchemeHint::Removed, index);
}

void ColourSchemeTable::CopyFrom(ColourSchemeTable& other)
{
    EnsureLoaded();
    // Cloning into a separate list lets a table be copied onto itself, and leaves the old schemes
    // in place if a clone throws.
    std::vector<Kernel::CPtr<ColourScheme>> copies;
    for (int i = 0; i < other.GetCount(); ++i)
        copies.emplace_back(other.GetAt(i)->Clone());
    m_schemes = std::move(copies);
}

void ColourSchemeTable::Clear()
{
    EnsureLoaded();
    if (m_bLoaded)
        m_schemes.clear();
}

void ColourSchemeTable::SetSchemes(SchemeList schemes)
{
    m_schemes = std::move(schemes);
    m_bLoaded = true;
}

namespace {

// The schemes: an "_item" child each under the key, every one written; a
// read takes those that are schemes and refuses the rest. The archive
// holds their count and each by class.
struct ListedSchemes : SchemeListRows::Shared
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            IClassProperty* list = node->AddChild(CString(key));
            for (const auto& scheme : value)
                WriteObjectProperty(list, kItemKey, scheme.get(), kWriteObjectAlways);
            return true;
        }
        Value read;
        bool all = true;
        // A missing list is no failure: the value becomes empty and the answer stays true.
        if (IClassProperty* list = node->FindChild(CString(key))) {
            QVector<IClassProperty*> items;
            list->GetChildren(CString(kItemKey), items);
            for (IClassProperty* item : items) {
                ColourScheme* scheme = nullptr;
                if (ReadObjectProperty(item, nullptr, scheme) && scheme)
                    read.emplace_back(scheme);
                else
                    all = false;
            }
        }
        // The schemes that did read replace the value even when others failed. Of three items with
        // a bad second one, two are kept in order and the answer is false.
        value = std::move(read);
        return all;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring()) {
            ar << DWORD(value.size());
            for (const auto& scheme : value)
                ar.WriteObject(scheme.get());
            return;
        }
        // The count comes from the archive, so it is held against the bytes left before any memory
        // is reserved: 1000 schemes need at least 2000 bytes. Widening to 64 bits keeps the
        // doubling from overflowing.
        DWORD count = 0;
        ar >> count;
        // A scheme takes at least its class tag.
        if (ULONGLONG(count) * 2 > ar.GetRemaining())
            throw CArchiveException(CArchiveException::badIndex);
        Value read;
        read.reserve(std::size_t(count));
        for (ULONGLONG i = 0; i < count; ++i)
            read.emplace_back(static_cast<ColourScheme*>(ar.ReadObject(RUNTIME_CLASS(ColourScheme))));
        // Handed over only after every scheme has been read; an exception on the way leaves the
        // value as it was.
        value = std::move(read);
    }
};

} // namespace

const AttributeTable<ColourSchemeTable>& ColourSchemeTable::GetAttributeTable()
{
    using namespace Attr;
    using Self = ColourSchemeTable;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ColourSchemeTable), nullptr,
        Accessor(&Self::GetSchemes, &Self::SetSchemes, kSchemesKey, ListedSchemes{}, SchemeList(), Stored));
    return table;
}

void ColourSchemeTable::Serialize(CArchive& ar)
{
    // Storing loads the table first, so that one not yet used does not write an empty list.
    // Loading drops the present schemes, because the archive's replace them.
    if (ar.IsStoring())
        EnsureLoaded();
    else
        m_schemes.clear();
    // The schema stands ahead of the attributes in the archive, so this call has to stay before
    // theirs.
    const int schema = VCFF::SerializeSchema(ar, 0, 0);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    if (ar.IsLoading())
        m_bLoaded = true;
}

bool ColourSchemeTable::ExchangeLoaded(PropertyExchange& ex, const std::function<bool()>& rows)
{
    if (ex.IsStoring() && !m_bLoaded)
        return false;
    if (ex.IsLoading())
        m_schemes.clear();
    const bool all = rows();
    // Set even when some rows failed, since the schemes that did read are kept; the caller learns
    // of the failure from the answer.
    m_bLoaded = true;
    return all;
}

bool ColourSchemeTable::ExchangeProperties(PropertyExchange& ex)
{
    return ExchangeLoaded(ex, [&] { return Attributes::Exchange(GetAttributeTable(), ex, *this); });
}
