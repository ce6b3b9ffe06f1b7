/*
 * Holds one gallery design: its draw objects, which it owns, with a name, flags, tags and a
 * preview bitmap. The attribute table carries the fields other than the objects; GetProperties and
 * SetProperties run the table first and then handle the objects by hand. Objects come in through
 * AddObject, AddSelection or SetProperties and leave through TakeObjects or by deletion. The
 * preview is set, read, or drawn from the objects on demand, and is then kept until replaced.
 */
#include "document/designgallery/GalleryItem.h"

#include <QColor>
#include <QImage>
#include <QVector>

#include "document/designgallery/RenderObjectsThumbnail.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/PropertyValues.h"

IMPLEMENT_SERIAL(GalleryItem, VCObject, 1)

namespace {

const char16_t kPreview[] = u"Preview";
const char16_t kObjects[] = u"Objects";
const char16_t kItem[] = u"_item";
const char16_t kValue[] = u"value";

// Flash movies are not among the program's objects: no design is one.
bool IsFlashMovie(const DrawObject*)
{
    return false;
}

// A text left out when empty; one that does not read leaves the text and
// the design reads on.
struct Text : Attr::PlainValue<CString>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString&) const
    {
        Kernel::Props::Exchange(ex, key, value);
        return true;
    }
    CString Other(const CString& def, int seed) const { return Attr::OtherText(def, seed); }
};

// A flag left out at its default.
struct DesignFlag : Attr::PlainValue<bool>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, bool& value, const bool& def) const
    {
        Kernel::Props::Exchange(ex, key, value, def);
        return true;
    }
    bool Other(const bool& def, int) const { return !def; }
};

// The stored preview: a bitmap object in a child, left out when there is
// none; a read takes the child's bitmap or none.
struct Preview
{
    using Value = Kernel::CPtr<VorelGDI::CLtBitmap>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        if (ex.IsStoring()) {
            if (value)
                ex.GetNode()->AddChild(key)->PutObject(value->GetRuntimeClassName(), value.get());
            return true;
        }
        // ReadPreview searches under kPreview and not under key, so the table's row has to use
        // that same name. A missing or unusable bitmap gives null and does not refuse the read.
        value = GalleryItem::ReadPreview(ex.GetNode());
        return true;
    }
    bool Equal(const Value& a, const Value& b) const { return a && b ? *a == *b : !a && !b; }
    // A preview is replaced, never drawn into: copies share it.
    Value Clone(const Value& value) const { return value; }
    Value Other(const Value&, int seed) const
    {
        QImage image(4, 4, QImage::Format_RGB32);
        // The seed goes into the red part: seed 1 gives red 11 and seed 2 red 12, so the images
        // differ in colour.
        image.fill(QColor(10 + seed, 120, 200));
        return Value(new VorelGDI::CLtBitmap(image));
    }
};

// The tags: a child of one "_item" each, written when there are tags; a
// read replaces them, and a tag that does not read is kept empty and
// refuses the read.
struct Tags : Attr::PlainValue<std::vector<CString>>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& tags, const Value&) const
    {
        using namespace Kernel::Props;
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (!tags.empty() || node->WritesAllValues()) {
                IClassProperty* list = node->AddChild(key);
                for (const CString& tag : tags)
                    WriteString(list->AddChild(kItem), kValue, tag);
            }
            return true;
        }
        tags.clear();
        QVector<IClassProperty*> children;
        if (IClassProperty* list = node->FindChild(key))
            list->GetChildren(kItem, children);
        bool good = true;
        for (IClassProperty* child : children) {
            CString value;
            if (!ReadString(child, kValue, value))
                good = false;
            // Pushed even when unread, so the tags after it keep their positions.
            tags.push_back(value);
        }
        return good;
    }
    Value Other(const Value&, int seed) const { return {Attr::OtherText(u"tag", seed), CString(u"second")}; }
};

} // namespace

// The name, the flags, the preview and the tags; the objects are the
// design's content, written after them by hand.
const AttributeTable<GalleryItem>& GalleryItem::GetAttributeTable()
{
    using namespace Attr;
    using Self = GalleryItem;
    // m_Objects has no row, so a comparison made by this table does not see it: two designs that
    // differ only in their objects compare equal here.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(GalleryItem), nullptr, Field(&Self::m_strName, u"Name", Text{}, CString(), Property | Copied),
        Field(&Self::m_bIsFlash, u"IsFlash", DesignFlag{}, false, Property | Copied),
        Field(&Self::m_bHasRefColour, u"HasRefColour", DesignFlag{}, false, Property | Copied),
        Field(&Self::m_pPreview, kPreview, Preview{}, Preview::Value(), Property | Copied),
        Field(&Self::m_Tags, u"Tags", Tags{}, std::vector<CString>(), Property | Copied));
    return table;
}

GalleryItem::GalleryItem() = default;

GalleryItem::GalleryItem(const CString& name) : m_strName(name) {}

GalleryItem::~GalleryItem()
{
    DeleteObjects();
}

void GalleryItem::DeleteObjects()
{
    for (DrawObject* object : m_Objects)
        delete object;
    m_Objects.clear();
}

// The caller now owns the objects; the emptied list keeps the destructor from deleting them. The
// preview and the flags stay.
std::vector<DrawObject*> GalleryItem::TakeObjects()
{
    return std::exchange(m_Objects, {});
}

// Ownership passes to the design only when this returns true. A preview already there is not drawn
// again.
bool GalleryItem::AddObject(DrawObject* object)
{
    if (!object)
        return false;
    m_Objects.push_back(object);
    UpdateIsFlash();
    return true;
}

bool GalleryItem::AddSelection(const Selection& selection)
{
    if (!selection.GetDocument())
        return false;
    // The design takes duplicates, which it later deletes itself, and leaves the selected objects
    // alone. An empty selection still returns true.
    Selection copies(selection.GetDocument());
    selection.DuplicateInto(copies);
    for (int i = 0; i < copies.GetCount(); ++i)
        if (DrawObject* copy = copies.GetAt(i))
            m_Objects.push_back(copy);
    UpdateIsFlash();
    return true;
}

void GalleryItem::UpdateIsFlash()
{
    // The size test keeps front() off an empty list. As IsFlashMovie says no to every object, this
    // always clears the flag; it can still be true after SetProperties has read it so.
    m_bIsFlash = m_Objects.size() == 1 && IsFlashMovie(m_Objects.front());
}

bool GalleryItem::SetPlaying(bool)
{
    return false;
}

void GalleryItem::RenderPreview(DornelDoc* document)
{
    // The stored preview stays when there is nothing to draw or the design is marked as Flash.
    if (m_Objects.empty() || m_bIsFlash)
        return;
    RenderPreviewAlways(document);
}

void GalleryItem::RenderPreviewAlways(DornelDoc* document)
{
    if (m_Objects.empty())
        return;
    m_pPreview = RenderObjectsThumbnail(document, m_Objects);
}

Kernel::CPtr<VorelGDI::CLtBitmap> GalleryItem::GetPreview(bool force)
{
    // Drawn once and then kept: after the objects change, force is needed for a fresh one. The
    // result can still be null, as RenderPreview draws nothing for a design without objects.
    if (!m_pPreview || force)
        RenderPreview(nullptr);
    return m_pPreview;
}

void GalleryItem::SetPreview(Kernel::CPtr<VorelGDI::CLtBitmap> preview)
{
    m_pPreview = std::move(preview);
}

void GalleryItem::SetPreviewFromObjects(DornelDoc* document, const std::vector<DrawObject*>& objects)
{
    if (objects.empty())
        return;
    // The copies are drawn in place of the caller's objects and deleted once the bitmap is made.
    // Null entries are skipped, and the design's own objects are not touched.
    std::vector<DrawObject*> copies;
    for (const DrawObject* object : objects)
        if (DrawObject* copy = object ? DrawObject::Duplicate(object) : nullptr)
            copies.push_back(copy);
    SetPreview(RenderObjectsThumbnail(document, copies));
    for (DrawObject* copy : copies)
        delete copy;
}

bool GalleryItem::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    // The list is left out for a design without objects unless the node asks for all values;
    // ReadObjects takes its absence as no objects.
    if (!m_Objects.empty() || node->WritesAllValues()) {
        IClassProperty* objects = node->AddChild(kObjects);
        for (DrawObject* object : m_Objects)
            objects->AddChild(kItem)->PutObject(object->GetOutputRuntimeClassName(), object);
    }
    return true;
}

Kernel::CPtr<VorelGDI::CLtBitmap> GalleryItem::ReadPreview(IClassProperty* node)
{
    IClassProperty* preview = node ? node->FindChild(kPreview) : nullptr;
    IPropHandler* taken = nullptr;
    if (!preview || !preview->TakeObject(taken, RUNTIME_CLASS(VorelGDI::CLtBitmap)) || !taken)
        return {};
    auto* bitmap = dynamic_cast<VorelGDI::CLtBitmap*>(taken);
    if (!bitmap) {
        preview->DiscardObject(taken);
        return {};
    }
    return Kernel::CPtr<VorelGDI::CLtBitmap>(bitmap);
}

// The caller owns what is returned. Items that yield no DrawObject are left out without notice, so
// the list may be shorter than the stored one.
std::vector<DrawObject*> GalleryItem::ReadObjects(IClassProperty* node)
{
    std::vector<DrawObject*> read;
    QVector<IClassProperty*> items;
    if (IClassProperty* objects = node ? node->FindChild(kObjects) : nullptr)
        objects->GetChildren(kItem, items);
    for (IClassProperty* item : items) {
        IPropHandler* taken = nullptr;
        if (!item->TakeObject(taken, RUNTIME_CLASS(DrawObject)) || !taken)
            continue;
        if (auto* object = dynamic_cast<DrawObject*>(taken))
            read.push_back(object);
        else
            item->DiscardObject(taken);
    }
    return read;
}

bool GalleryItem::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    // Covers the table's rows alone: objects that fail to read do not change the result.
    const bool good = Attributes::Exchange(GetAttributeTable(), ex, *this);
    // The old objects are deleted before the list is assigned, since the assignment would only
    // drop the pointers.
    DeleteObjects();
    m_Objects = ReadObjects(node);
    return good;
}
