#pragma once

#include <memory>

#include "platform/mfc/CString.h"

class NameValueList;
class WebExportInfo;
struct ECommVisitorItem;

namespace VorelGDI {
class DocResource;
}

// The picture and the short and long descriptions of one product item, as
// the wizard's item description page edits them and a form or a product
// record keeps them.
class ECommItemDescInfo
{
public:
    ECommItemDescInfo();
    ECommItemDescInfo(const ECommItemDescInfo& other);
    ECommItemDescInfo& operator=(const ECommItemDescInfo& other);
    ~ECommItemDescInfo();

    bool m_bHasImage = false;
    // The picture file, UNC form.
    CString m_strImageFile;
    // The item's existing picture, when it has one (not owned).
    VorelGDI::DocResource* m_pResource = nullptr;
    bool m_bEmbed = true;
    bool m_bHasShort = false;
    CString m_strShortText;
    bool m_bHasLong = false;
    CString m_strLongText;

    // The picture's web export settings.
    WebExportInfo& GetExportInfo() { return *m_pExportInfo; }
    const WebExportInfo& GetExportInfo() const { return *m_pExportInfo; }

    // The item's own embedded picture again: its file may be gone since.
    bool IsExistingEmbeddedPicture() const;
    bool IsExistingEmbeddedPicture(const CString& file) const;

    // The product record's columns "ItemImage", "ShortDesc" and "LongDesc".
    void LoadFromNameValueList(const NameValueList& record);
    void SaveToNameValueList(NameValueList& record) const;
    // From the collected parts of a form's item; the flags say whether the
    // page may edit each description (only while the form has none).
    void LoadFromItem(const ECommVisitorItem& item, bool& shortEditable, bool& longEditable);

private:
    std::unique_ptr<WebExportInfo> m_pExportInfo;
};
