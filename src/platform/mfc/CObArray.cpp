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
    // Held until every element is read, so that an error frees them. Each is
    // a new object: a reference back to one read earlier (an element listed
    // twice, or one already in the array) is refused.
    std::vector<std::unique_ptr<CObject>> loaded;
    loaded.reserve(static_cast<std::size_t>(count));
    for (ULONGLONG i = 0; i < count; ++i)
        loaded.emplace_back(ar.ReadNewObject(GetElementClass()));
    std::vector<CObject*> replaced;
    replaced.swap(m_data);
    m_data.reserve(loaded.size());
    for (auto& object : loaded)
        m_data.push_back(object.release());
    ReleaseReplaced(replaced);
}
