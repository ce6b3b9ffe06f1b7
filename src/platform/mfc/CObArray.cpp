#include "platform/mfc/CObArray.h"

#include <memory>

IMPLEMENT_SERIAL(CObArray, CObject, 0)

void CObArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<ULONGLONG>(m_data.size()));
        for (const CObject* object : m_data)
            ar.WriteObject(object);
        return;
    }
    // Each object takes at least its two-byte tag.
    const ULONGLONG count = ar.ReadCount(2);
    const bool owning = OwnsElements();
    const CRuntimeClass* elementClass = GetElementClass();
    std::vector<CObject*> loaded;
    loaded.reserve(static_cast<std::size_t>(count));
    // What an owning array read is held here until every element is in, so
    // that an error frees it.
    std::vector<std::unique_ptr<CObject>> held;
    for (ULONGLONG i = 0; i < count; ++i) {
        // An owned element must be new: one listed twice, or already in the
        // array, would be deleted twice.
        CObject* object = owning ? ar.ReadNewObject(elementClass) : ar.ReadObject(elementClass);
        if (owning)
            held.emplace_back(object);
        loaded.push_back(object);
    }
    for (auto& object : held)
        object.release();
    m_data.swap(loaded);
    if (owning) {
        for (CObject* replaced : loaded)
            delete replaced;
    }
}
