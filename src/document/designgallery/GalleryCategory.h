#pragma once

#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;
class GalleryItem;
class IClassProperty;

// A named list of gallery designs: one subcategory file of the gallery.
class GalleryCategory : public VCObject, public Kernel::CRefCount
{
    DECLARE_SERIAL(GalleryCategory)

public:
    explicit GalleryCategory(const CString& name = CString());
    ~GalleryCategory() override;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    void AddItem(GalleryItem* item);
    int GetItemCount() const { return int(m_Items.size()); }
    GalleryItem* GetItem(int index) const;
    void RemoveItem(int index);
    void RemoveAll() { m_Items.clear(); }

    // The name and the designs.
    static const AttributeTable<GalleryCategory>& GetAttributeTable();

    // "Name" and "Items": one "_item" element per design.
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;
    // The name alone, as the file's root keeps it; the designs are stored
    // one to an entry of their own.
    bool GetNameProperties(IClassProperty* node);
    bool SetNameProperties(IClassProperty* node);

private:
    CString m_strName;
    std::vector<Kernel::CPtr<GalleryItem>> m_Items;
};
