#include "web/export/HTMLExportBufferTarget.h"

#include "model/webinfo/HTMLAnnotationElement.h"
#include "model/webinfo/HTMLAnnotationList.h"

HTMLExportBufferTarget::HTMLExportBufferTarget(CString& text, HTMLAnnotationList& items, bool markRegions,
                                               bool fillDefaults)
    : HTMLExportTarget(true, kDefaultWidth), m_text(text), m_items(items), m_bMarkRegions(markRegions),
      m_bFillDefaults(fillDefaults)
{
}

void HTMLExportBufferTarget::WriteRaw(const char16_t* chars, int count)
{
    m_text += CString(chars, count);
}

void HTMLExportBufferTarget::WriteLiteral(const CString& text)
{
    // Write never formats, so the text arrives unchanged.
    Write(text);
}

void HTMLExportBufferTarget::WriteCodeItem(const CString& prefix, const HTMLAnnotationElement* item, CObject*,
                                           const CString& suffix)
{
    if (!item)
        return;
    const int indent = GetIndent();
    SetIndent(0);
    Write(prefix);
    const bool held = m_items.FindEntry(item->GetOwner(), item->GetPlacementId()) != nullptr;
    CString text = item->GetText();
    if (text.IsEmpty() && m_bFillDefaults && !held)
        text = item->GetDefaultText();
    if (!held)
        m_items.AddElement(item->GetOwner(), item->GetPlacementId(), item->GetText());
    if (!m_bMarkRegions || held) {
        Write(text);
    } else {
        CString marked;
        marked += kRegionMark;
        marked += text;
        marked += kRegionMark;
        Write(marked);
    }
    Write(suffix);
    SetIndent(indent);
}
