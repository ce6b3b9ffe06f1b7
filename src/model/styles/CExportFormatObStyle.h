#pragma once

#include "platform/story/transfer/CExportFormat.h"

namespace Story {

// Copied text offered as an object style carrying its character and
// paragraph attributes, so that Paste Format gives other objects the
// text's look. The style is temporary: pasted, it belongs to no sheet.
class CExportFormatObStyle : public CExportFormat
{
    DECLARE_DYNAMIC(CExportFormatObStyle)

public:
    CExportFormatObStyle() = default;

    // Not from the string table.
    CString GetDescription() const override;
    // The object-style format the clipboard registered ("DN11 Object Style").
    CLIPFORMAT GetClipboardFormat() const override;
    bool Export(CSelection& selection) override;
    bool ExportRange(CLayout* layout, int from, int to) override;
    CExportFormat* Clone() const override { return new CExportFormatObStyle(*this); }
};

} // namespace Story
