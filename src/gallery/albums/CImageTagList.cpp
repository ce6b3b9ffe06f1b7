#include "gallery/albums/CImageTagList.h"

namespace {

// The character-set markers that the metadata library puts in front of
// comment values, longest form of each first.
const char16_t* const kCharsetMarkers[] = {
    u"charset=\"Ascii\"",   u"charset=Ascii",   u"charset=\"Jis\"",       u"charset=Jis",
    u"charset=\"Unicode\"", u"charset=Unicode", u"charset=\"Undefined\"", u"charset=Undefined",
};

} // namespace

CImageTagList::CImageTagList(IImageTagList& other)
{
    for (unsigned i = 0; i < other.GetCount(); ++i) {
        const IImageTag* tag = other.GetAt(i);
        m_items.emplace_back(tag->GetKey(), tag->GetValue());
    }
}

IImageTag* CImageTagList::GetAt(unsigned index)
{
    return index < m_items.size() ? &m_items[index] : nullptr;
}

const CImageTag* CImageTagList::GetAt(unsigned index) const
{
    return index < m_items.size() ? &m_items[index] : nullptr;
}

IImageTag* CImageTagList::GetFirst()
{
    m_nCursor = 0;
    return GetAt(0);
}

IImageTag* CImageTagList::GetNext()
{
    // The cursor stops past the end, so later calls stay null.
    if (m_nCursor < int(m_items.size()))
        ++m_nCursor;
    return GetAt(unsigned(m_nCursor));
}

CString CImageTagList::CleanValue(const CString& value)
{
    QString cleaned = value.ToQString().trimmed();
    for (const char16_t* marker : kCharsetMarkers) {
        const QString text = QString::fromUtf16(marker);
        if (cleaned.startsWith(text, Qt::CaseInsensitive)) {
            // The space after the marker stays.
            cleaned.remove(0, text.size());
            break;
        }
    }
    return CString(cleaned);
}

void CImageTagList::Add(const CString& key, const CString& value)
{
    m_items.emplace_back(key, CleanValue(value));
}

IImageTag* CImageTagList::Find(const CString& key)
{
    for (CImageTag& item : m_items)
        if (item.GetKey().ToQString().compare(key.ToQString(), Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}
