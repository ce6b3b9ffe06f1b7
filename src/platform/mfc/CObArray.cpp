#include "platform/mfc/CObArray.h"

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
    std::vector<CObject*> loaded;
    loaded.reserve(static_cast<std::size_t>(count));
    for (ULONGLONG i = 0; i < count; ++i)
        loaded.push_back(ar.ReadObject(RUNTIME_CLASS(CObject)));
    m_data.swap(loaded);
}
