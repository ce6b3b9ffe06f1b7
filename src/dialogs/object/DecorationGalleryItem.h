#pragma once

#include "platform/mfc/CString.h"

// One border-art design of the gallery as the style list shows it: the
// design's name, the gallery file it is in (by name, without folder and
// extension), its entry in that file, the label shown ("gallery: design")
// and whether the file is in the user's folder rather than the installed
// one. A temporary entry (a design not in the gallery) has a label only.
class DecorationGalleryItem
{
public:
    DecorationGalleryItem() = default;
    DecorationGalleryItem(const CString& name, const CString& gallery, const CString& entry, bool fromUser);

    // A list entry with that label and nothing to load behind it.
    static DecorationGalleryItem Temporary(const CString& label);

    const CString& GetName() const { return m_strName; }
    const CString& GetGallery() const { return m_strGallery; }
    const CString& GetEntry() const { return m_strEntry; }
    const CString& GetLabel() const { return m_strLabel; }
    bool IsFromUserFolder() const { return m_bFromUser; }
    bool IsTemporary() const { return m_strEntry.IsEmpty(); }

    // Category and design name as a label joins them.
    static CString MakeLabel(const CString& gallery, const CString& name);

private:
    CString m_strName;
    CString m_strGallery;
    CString m_strEntry;
    CString m_strLabel;
    bool m_bFromUser = false;
};
