#pragma once

#include <QByteArray>

#include "platform/gdi/bitmaps/ExportInfo.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class COleDataSource;
class DornelDoc;
class DrawObject;
class IDornelView;
class Selection;
class Spread;

// A picture filter that draws program objects: what the metafile formats
// and the program's own metafile need that the picture codecs cannot do.
// The filter manager makes one for each program filter it registers.
class DNFilter
{
public:
    explicit DNFilter(const CString& guid) : m_strGuid(guid) {}
    virtual ~DNFilter() = default;
    DNFilter(const DNFilter&) = delete;
    DNFilter& operator=(const DNFilter&) = delete;

    const CString& GetGuid() const { return m_strGuid; }

    // The clipboard format this filter renders; 0 for none.
    virtual UINT GetClipboardFormat() const { return 0; }
    // One object written to the file, whole or not at all.
    virtual bool ExportObject(DornelDoc* document, DrawObject* object, const CString& path,
                              const VorelGDI::tagExportInfo& info);
    // The selection, or the spread's pages without one, as the picture's
    // bytes (what the clipboard is given).
    virtual bool ExportToMedium(DornelDoc* document, Selection* selection, Spread* spread, QByteArray& medium,
                                const VorelGDI::tagExportInfo& info);
    // The same written to the file, whole or not at all.
    virtual bool ExportToFile(DornelDoc* document, Selection* selection, Spread* spread, const CString& path,
                              const VorelGDI::tagExportInfo& info);

    // Export as Picture: the view's selection with selected-only set (on
    // its first spread), otherwise the view's current spread.
    bool ExportView(DornelDoc* document, IDornelView* view, const CString& path, const VorelGDI::tagExportInfo& info,
                    bool selectedOnly);
    // The selection's picture cached in the data source under the filter's
    // clipboard format; false for an empty selection or a failed export.
    bool CopyToClipboard(DornelDoc* document, Selection* selection, COleDataSource& source,
                         const VorelGDI::tagExportInfo& info);

protected:
    // The bytes written whole in place of the file; false leaves any old one.
    static bool WriteWhole(const CString& path, const QByteArray& bytes);

private:
    CString m_strGuid;
};
