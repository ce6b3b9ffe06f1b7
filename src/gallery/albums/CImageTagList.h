#pragma once

#include <vector>

#include "gallery/albums/CImageTag.h"
#include "gallery/albums/IImageTagList.h"

class CImageTagList : public IImageTagList
{
public:
    CImageTagList() = default;
    CImageTagList(const CImageTagList&) = default;
    CImageTagList& operator=(const CImageTagList&) = default;
    // Copies every item's key and value in order.
    explicit CImageTagList(IImageTagList& other);
    virtual ~CImageTagList() = default;

    unsigned GetCount() const override { return unsigned(m_items.size()); }
    IImageTag* GetAt(unsigned index) override;
    const CImageTag* GetAt(unsigned index) const;
    IImageTag* GetFirst() override;
    IImageTag* GetNext() override;
    // The value is trimmed and loses a leading character-set marker (the
    // "charset=Ascii " that metadata comments carry in front of their text),
    // every time it enters a list.
    void Add(const CString& key, const CString& value) override;
    IImageTag* Find(const CString& key) override;
    void Clear() override { m_items.clear(); }

    // The value with the trimming and marker rule of Add applied.
    static CString CleanValue(const CString& value);

private:
    std::vector<CImageTag> m_items;
    int m_nCursor = 0;
};
