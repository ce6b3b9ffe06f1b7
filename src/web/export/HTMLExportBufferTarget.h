#pragma once

#include "web/export/HTMLExportTarget.h"

class HTMLAnnotationList;

// The output target of the HTML code editor: it appends the markup to the
// editor's text and keeps the editor's own list of code items, marking the
// text of each item (the first time it is written) with U+FFDF on both
// sides so that the editor can find the editable region.
class HTMLExportBufferTarget : public HTMLExportTarget
{
public:
    static constexpr char16_t kRegionMark = 0xFFDF;

    HTMLExportBufferTarget(CString& text, HTMLAnnotationList& items, bool markRegions, bool fillDefaults);

    void WriteCodeItem(const CString& prefix, const HTMLAnnotationElement* item, CObject* context,
                       const CString& suffix) override;
    void WriteLiteral(const CString& text) override;
    void WriteRaw(const char16_t* chars, int count) override;

private:
    CString& m_text;
    HTMLAnnotationList& m_items;
    bool m_bMarkRegions;
    bool m_bFillDefaults;
};
