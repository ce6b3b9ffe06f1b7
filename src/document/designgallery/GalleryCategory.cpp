/*
 * Keeps a named, ordered list of shared designs and moves it to and from property nodes. One
 * attribute table describes the two fields, and the four property methods run it: GetProperties
 * and SetProperties use both rows, the name variants the first alone. The Items row does the
 * list's own work of writing, reading and comparing designs. No null enters the list, since
 * AddItem and the reader both turn it away, so the loops use the entries unchecked.
 */
#include "document/designgallery/GalleryCategory.h"

#include <algorithm>

#include <QVector>

#include "document/designgallery/GalleryItem.h"
#include "platform/kernel/AttributeRowKinds.h"

IMPLEMENT_SERIAL(GalleryCategory, VCObject, 1)

namespace {

const char16_t kItem[] = u"_item";

// The designs in order: a child of one "_item" object each, written when
// there are designs; a read replaces them, and an item that is no design is
// left out and refuses the read.
struct Items
{
    using Value = std::vector<Kernel::CPtr<GalleryItem>>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& items, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (!items.empty() || node->WritesAllValues()) {
                IClassProperty* list = node->AddChild(key);
                for (const Kernel::CPtr<GalleryItem>& item : items)
                    list->AddChild(kItem)->PutObject(item->GetRuntimeClassName(), item.get());
            }
            return true;
        }
        // Cleared before the lookup: a node without the list reads as no designs and still
        // succeeds.
        items.clear();
        QVector<IClassProperty*> children;
        if (IClassProperty* list = node->FindChild(key))
            list->GetChildren(kItem, children);
        bool good = true;
        for (IClassProperty* element : children) {
            IPropHandler* taken = nullptr;
            if (!element->TakeObject(taken, RUNTIME_CLASS(GalleryItem)) || !taken) {
                good = false;
                continue;
            }
            if (auto* item = dynamic_cast<GalleryItem*>(taken))
                items.emplace_back(item);
            else {
                element->DiscardObject(taken);
                good = false;
            }
        }
        return good;
    }
    // Designs of the same kinds with the same rows.
    bool Equal(const Value& a, const Value& b) const
    {
        // Lists of different length differ. The class test comes before the table's comparison
        // because the table found is that of x; designs of a class without a table count as
        // different.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
            const AttributeTableBase* table = AttributeTableBase::Find(x->GetRuntimeClass());
            return x->GetRuntimeClass() == y->GetRuntimeClass() && table && table->Equal(*x, *y, Attr::Copied);
        });
    }
    // The designs are shared, as the category's own copies share them.
    Value Clone(const Value& items) const { return items; }
    Value Other(const Value&, int seed) const
    {
        return {Kernel::CPtr<GalleryItem>(new GalleryItem(Attr::OtherText(u"design", seed)))};
    }
};

} // namespace

// The name, which the file's root keeps alone, and the designs.
const AttributeTable<GalleryCategory>& GalleryCategory::GetAttributeTable()
{
    using namespace Attr;
    using Self = GalleryCategory;
    // Built once, at the first call. The name has to stay the first row: GetNameProperties and
    // SetNameProperties pick it by the range 0, 1.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(GalleryCategory), nullptr,
        Field(&Self::m_strName, u"Name", CheckedText{}, CString(), Property | Copied),
        Field(&Self::m_Items, u"Items", Items{}, Items::Value(), Property | Copied));
    return table;
}

GalleryCategory::GalleryCategory(const CString& name) : m_strName(name) {}

GalleryCategory::~GalleryCategory() = default;

void GalleryCategory::AddItem(GalleryItem* item)
{
    if (item)
        m_Items.emplace_back(item);
}

// Null for an index outside the list: with 3 designs, -1 and 3 both give null.
GalleryItem* GalleryCategory::GetItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_Items[std::size_t(index)].get() : nullptr;
}

// Later designs move down by one, so a loop that removes while it walks should run from the end.
void GalleryCategory::RemoveItem(int index)
{
    if (index >= 0 && index < GetItemCount())
        m_Items.erase(m_Items.begin() + index);
}

bool GalleryCategory::GetNameProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    return Attributes::Exchange(GetAttributeTable(), ex, *this, 0, 1);
}

// The designs already in the category stay, so LoadCategoryArchive can add them first and read the
// name afterwards.
bool GalleryCategory::SetNameProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return Attributes::Exchange(GetAttributeTable(), ex, *this, 0, 1);
}

bool GalleryCategory::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

bool GalleryCategory::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
