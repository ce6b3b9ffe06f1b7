#pragma once

#include <QByteArray>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class ResourceManager;
class Selection;
class Spread;

namespace VorelGDI {
class DocResource;
}

// What the model asks of the program's picture-filter manager, which lives
// above it (the import filters). The application installs one through
// ModelServices.
class IFilterManager
{
public:
    virtual ~IFilterManager() = default;

    // A document resource for the picture in the file, embedded or linked,
    // reusing the resource the store already holds for that path; null when
    // the file is no picture a filter reads.
    virtual Kernel::CPtr<VorelGDI::DocResource> ImportResource(const CString& path,
                                                               ResourceManager* resources, bool embed) = 0;
    // A document resource for picture data held in memory (always embedded);
    // null when no filter reads it.
    virtual Kernel::CPtr<VorelGDI::DocResource> ImportResourceFromMemory(const QByteArray& data,
                                                                         ResourceManager* resources) = 0;

    // Exports the selected objects on the spread as one picture file through
    // the filter of that id (the current filter for an empty id); true on
    // success. A manager that exports nothing answers false.
    virtual bool ExportSelection(const Selection& selection, const Spread* spread, const CString& path,
                                 const CString& filterId)
    {
        (void)selection;
        (void)spread;
        (void)path;
        (void)filterId;
        return false;
    }
    // With the prompt on, an export first asks for the filter's save
    // options; commands that export on their own turn it off.
    virtual void SetSaveOptionsPrompt(bool prompt) { (void)prompt; }
    // Whether the picture export of a view writes its selection only.
    virtual void SetExportSelectedOnly(bool selectedOnly) { (void)selectedOnly; }
    // The file extension of the current export filter.
    virtual CString GetDefaultExtension() const { return CString(u"png"); }

    // Whether a picture of the extension (no dot) is drawn from shapes and
    // can be placed as a bitmap instead.
    virtual bool CanConvertToRaster(const CString& extension) const
    {
        (void)extension;
        return false;
    }
    // While on, ImportResource places such pictures as bitmaps.
    virtual void SetPlaceAsRaster(bool raster) { (void)raster; }
    virtual bool GetPlaceAsRaster() const { return false; }
};
