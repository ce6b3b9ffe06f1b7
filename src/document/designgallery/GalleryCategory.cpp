#include "document/designgallery/GalleryCategory.h"

#include <QVector>

#include "document/designgallery/GalleryItem.h"
#include "platform/kernel/PropertyValues.h"

IMPLEMENT_SERIAL(GalleryCategory, VCObject, 1)

namespace {
const char16_t kName[] = u"Name";
const char16_t kItems[] = u"Items";
const char16_t kItem[] = u"_item";
} // namespace

GalleryCategory::GalleryCategory(const CString& name) : m_strName(name) {}

GalleryCategory::~GalleryCategory() = default;

void GalleryCategory::AddItem(GalleryItem* item)
{
    if (item)
        m_Items.emplace_back(item);
}

GalleryItem* GalleryCategory::GetItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_Items[std::size_t(index)].get() : nullptr;
}

void GalleryCategory::RemoveItem(int index)
{
    if (index >= 0 && index < GetItemCount())
        m_Items.erase(m_Items.begin() + index);
}

bool GalleryCategory::GetNameProperties(IClassProperty* node)
{
    Kernel::Props::WriteString(node, kName, m_strName);
    return true;
}

bool GalleryCategory::SetNameProperties(IClassProperty* node)
{
    return Kernel::Props::ReadString(node, kName, m_strName);
}

bool GalleryCategory::GetProperties(IClassProperty* node)
{
    GetNameProperties(node);
    if (!m_Items.empty() || node->WritesAllValues()) {
        IClassProperty* items = node->AddChild(kItems);
        for (const Kernel::CPtr<GalleryItem>& item : m_Items)
            items->AddChild(kItem)->PutObject(item->GetRuntimeClassName(), item.get());
    }
    return true;
}

bool GalleryCategory::SetProperties(IClassProperty* node)
{
    bool good = SetNameProperties(node);
    m_Items.clear();
    QVector<IClassProperty*> items;
    if (IClassProperty* list = node->FindChild(kItems))
        list->GetChildren(kItem, items);
    for (IClassProperty* element : items) {
        IPropHandler* taken = nullptr;
        if (!element->TakeObject(taken, RUNTIME_CLASS(GalleryItem)) || !taken) {
            good = false;
            continue;
        }
        if (auto* item = dynamic_cast<GalleryItem*>(taken))
            m_Items.emplace_back(item);
        else {
            element->DiscardObject(taken);
            good = false;
        }
    }
    return good;
}
