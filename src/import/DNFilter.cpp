/*
 * Holds the shared half of a program filter: the three export virtuals fail by default, and
 * ExportView and CopyToClipboard settle what is exported before calling them. A filter overrides
 * the ones it supports.
 */
#include "import/DNFilter.h"

#include <QSaveFile>

#include "model/IDornelView.h"
#include "model/Selection.h"
#include "platform/common/clipboard/COleDataSource.h"

bool DNFilter::ExportObject(DornelDoc*, DrawObject*, const CString&, const VorelGDI::tagExportInfo&)
{
    return false;
}

bool DNFilter::ExportToMedium(DornelDoc*, Selection*, Spread*, QByteArray&, const VorelGDI::tagExportInfo&)
{
    return false;
}

bool DNFilter::ExportToFile(DornelDoc*, Selection*, Spread*, const CString&, const VorelGDI::tagExportInfo&)
{
    return false;
}

bool DNFilter::ExportView(DornelDoc* document, IDornelView* view, const CString& path,
                          const VorelGDI::tagExportInfo& info, bool selectedOnly)
{
    if (!document || !view)
        return false;
    Selection* selection = view->GetSelection();
    if (selectedOnly && selection && selection->GetCount() > 0) {
        Spread* spread = selection->GetFirstSpread();
        // A selection without a first spread fails here; it does not fall back to the current
        // spread.
        return spread && ExportToFile(document, selection, spread, path, info);
    }
    Spread* spread = view->GetCurrentSpread();
    return spread && ExportToFile(document, nullptr, spread, path, info);
}

bool DNFilter::CopyToClipboard(DornelDoc* document, Selection* selection, COleDataSource& source,
                               const VorelGDI::tagExportInfo& info)
{
    if (!selection || selection->GetCount() == 0)
        return false;
    QByteArray medium;
    if (!ExportToMedium(document, selection, nullptr, medium, info))
        return false;
    source.CacheGlobalData(CLIPFORMAT(GetClipboardFormat()), medium);
    return true;
}

bool DNFilter::WriteWhole(const CString& path, const QByteArray& bytes)
{
    QSaveFile file(path.ToQString());
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a short
    // write leaves the old file alone. Empty bytes fail before anything is opened.
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
