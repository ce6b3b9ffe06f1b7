/*
 * Writes the program's own metafile by way of an enhanced one. FilterWMF records the drawing in
 * memory, OwnMetafile reads that recording back as a display list and writes it out over the area,
 * and the export methods store the bytes in a file or a medium. An empty byte array stands for
 * failure at each stage.
 */
#include "import/FilterREZ.h"

#include "import/FilterWMF.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/gdi/metafiles/MetafileDisplayList.h"
#include "platform/gdi/metafiles/MetafileReaders.h"
#include "platform/gdi/metafiles/SMetaFile.h"
#include "platform/geom/V2DLtGeneral.h"

namespace {

// The recorded drawing as the own metafile over the area; empty when
// nothing was recorded.
QByteArray OwnMetafile(const CRect& area, const QByteArray& recorded)
{
    // The area given to Write is in document units, not in the scaled units of the recording.
    VorelGDI::MetafileDisplayList list;
    QString error;
    if (recorded.isEmpty() || !VorelGDI::ReadEmf(recorded, list, error))
        return QByteArray();
    return VorelGDI::SMetaFile::Write(area, &list, QByteArray());
}

CRect AreaOf(Selection* selection, Spread* spread)
{
    // Must choose the same spread and bounds as FilterWMF::RecordSelection, or the area would not
    // match the drawing recorded.
    if (selection) {
        if (!spread)
            spread = selection->GetFirstSpread();
        return spread ? selection->GetBoundsOnSpreadEx(spread, V2DLtGeneral()) : CRect();
    }
    return spread ? spread->GetPagesRect() : CRect();
}

} // namespace

bool FilterREZ::ExportObject(DornelDoc* document, DrawObject* object, const CString& path,
                             const VorelGDI::tagExportInfo& info)
{
    if (!object)
        return false;
    // The recording is enhanced because ReadEmf has to read it back.
    return WriteWhole(path, OwnMetafile(object->GetWorldBBox(), FilterWMF::RecordObject(document, object, true, info)));
}

bool FilterREZ::ExportToMedium(DornelDoc* document, Selection* selection, Spread* spread, QByteArray& medium,
                               const VorelGDI::tagExportInfo& info)
{
    QByteArray bytes =
        OwnMetafile(AreaOf(selection, spread), FilterWMF::RecordSelection(document, selection, spread, true, info));
    // The caller's medium is replaced only on success.
    if (bytes.isEmpty())
        return false;
    medium = std::move(bytes);
    return true;
}

bool FilterREZ::ExportToFile(DornelDoc* document, Selection* selection, Spread* spread, const CString& path,
                             const VorelGDI::tagExportInfo& info)
{
    QByteArray bytes;
    // No file is touched when nothing was recorded.
    return ExportToMedium(document, selection, spread, bytes, info) && WriteWhole(path, bytes);
}
