#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

// One of a gallery's 24 album slots: the album's title, description, file
// and label. Slot i (from 0) starts titled "Album_<i + 1>" with the rest
// empty; a set stores only the slots that differ from that.
class CGalleryAlbumData : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CGalleryAlbumData)

public:
    static constexpr int kSlots = 24;
    static const AttributeTable<CGalleryAlbumData>& GetAttributeTable();

    CGalleryAlbumData() = default;
    CGalleryAlbumData(const CGalleryAlbumData& other);
    CGalleryAlbumData& operator=(const CGalleryAlbumData& other);
    ~CGalleryAlbumData() override = default;
    bool operator==(const CGalleryAlbumData& other) const;

    static CString DefaultTitle(int slot);
    void ResetToDefault(int slot);
    bool IsDefault(int slot) const;

    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& title) { m_strTitle = title; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    const CString& GetFile() const { return m_strFile; }
    void SetFile(const CString& file) { m_strFile = file; }
    const CString& GetLabel() const { return m_strLabel; }
    void SetLabel(const CString& label) { m_strLabel = label; }

    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    CString m_strTitle;
    CString m_strDescription;
    CString m_strFile;
    CString m_strLabel;
};
