#include "document/designgallery/GalleryItem.h"

#include <QVector>

#include "document/designgallery/RenderObjectsThumbnail.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/PropertyValues.h"

IMPLEMENT_SERIAL(GalleryItem, VCObject, 1)

namespace {

const char16_t kName[] = u"Name";
const char16_t kIsFlash[] = u"IsFlash";
const char16_t kHasRefColour[] = u"HasRefColour";
const char16_t kPreview[] = u"Preview";
const char16_t kTags[] = u"Tags";
const char16_t kObjects[] = u"Objects";
const char16_t kItem[] = u"_item";
const char16_t kValue[] = u"value";

// Flash movies are not among the program's objects: no design is one.
bool IsFlashMovie(const DrawObject*)
{
    return false;
}

} // namespace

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

std::vector<DrawObject*> GalleryItem::TakeObjects()
{
    return std::exchange(m_Objects, {});
}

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
    m_bIsFlash = m_Objects.size() == 1 && IsFlashMovie(m_Objects.front());
}

bool GalleryItem::SetPlaying(bool)
{
    return false;
}

void GalleryItem::RenderPreview(DornelDoc* document)
{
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
    using namespace Kernel::Props;
    WriteString(node, kName, m_strName);
    WriteBool(node, kIsFlash, m_bIsFlash, false);
    WriteBool(node, kHasRefColour, m_bHasRefColour, false);
    if (m_pPreview)
        node->AddChild(kPreview)->PutObject(m_pPreview->GetRuntimeClassName(), m_pPreview.get());
    if (!m_Tags.empty() || node->WritesAllValues()) {
        IClassProperty* tags = node->AddChild(kTags);
        for (const CString& tag : m_Tags)
            WriteString(tags->AddChild(kItem), kValue, tag);
    }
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
    using namespace Kernel::Props;
    bool good = true;
    ReadString(node, kName, m_strName);
    ReadBool(node, kIsFlash, m_bIsFlash, false);
    ReadBool(node, kHasRefColour, m_bHasRefColour, false);
    m_pPreview = ReadPreview(node);
    m_Tags.clear();
    QVector<IClassProperty*> tags;
    if (IClassProperty* list = node->FindChild(kTags))
        list->GetChildren(kItem, tags);
    for (IClassProperty* tag : tags) {
        CString value;
        if (!ReadString(tag, kValue, value))
            good = false;
        m_Tags.push_back(value);
    }
    DeleteObjects();
    m_Objects = ReadObjects(node);
    return good;
}
