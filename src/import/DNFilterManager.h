#pragma once

#include "model/IFilterManager.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/mfc/CRect.h"

#include <functional>
#include <memory>
#include <vector>

class DNFilter;
class DornelDoc;
class DrawObject;
class IDornelView;
struct CRuntimeClass;

namespace VorelGDI {
class CLtBitmap;
}

// The program's picture-filter manager: the graphics library's filters, and
// the import of picture files and picture data as document resources of
// the kind that holds them (bitmaps, EPS, metafiles).
class VCRegistry;

class DNFilterManager : public VorelGDI::FilterManager, public IFilterManager
{
public:
    // Registers the program's metafile filters, removes the library
    // filters the program does not offer, names the library's formats, and
    // reads the lists' settings from the user's registry.
    DNFilterManager();
    ~DNFilterManager() override;

    // Convert to Picture's file: the selection on the spread (its first
    // spread when none is given) written through the convert filter of that
    // id, or the current one for an empty id, which then becomes current.
    // False, and nothing written, for an id no convert filter has, an empty
    // selection or a file that cannot be written.
    bool ConvertSelection(Selection& selection, Spread* spread, const CString& path, const CString& filterGuid);

    // The program's side of a program filter (by id); null for a codec
    // filter.
    DNFilter* GetProgramFilter(const CString& guid) const;
    // The selected objects of the spread in stacking order; a selected
    // object inside another selected one is drawn with it.
    static std::vector<DrawObject*> StackedOnSpread(const Selection& selection, const Spread* spread);

    // The lists' settings under "GraphicConvertFilters",
    // "GraphicExportFilters" and "GraphicImportFilters": each filter's
    // export information and the current convert and export filters.
    // Loading takes all three or nothing: any damaged or out-of-range value
    // leaves every list as it was (false). Without a registry nothing
    // happens (false). Saving replaces the three keys.
    bool LoadFilterLists();
    bool SaveFilterLists();
    bool LoadFilterLists(const VCRegistry& registry);
    bool SaveFilterLists(VCRegistry& registry) const;

    // The filter Convert to Picture used last; the first convert filter
    // until then.
    const VorelGDI::ImportFilter* GetCurrentConvertFilter() const;
    void SetCurrentConvertFilter(const CString& guid);
    // The filter the last export used.
    const VorelGDI::ImportFilter* GetCurrentExportFilter() const;

    // The resource kind a picture of the filter (its id) with that many
    // frames becomes; null where the library's bitmap resource decides.
    const CRuntimeClass* CreateDocResource(const CString& filterGuid, int frameCount) const;

    // The program's filter ids.
    static constexpr const char* WmfFilterGuid = "{E04E5EB4-4350-4B0D-9E40-495B63BEAA79}";
    static constexpr const char* EmfFilterGuid = "{CA3B77FD-9D49-4FCD-A0B5-F33176FBDBD5}";
    static constexpr const char* RezFilterGuid = "{36281CFD-0532-473E-B472-1872C491C107}";
    static constexpr const char* GifFilterGuid = "{1F8A5601-7D4D-4CBD-9C82-1BC8D4EEB9A5}";

    // The store's resource of the same path, embedding and kind when it has
    // one (an embedded one only while the file is unchanged); otherwise a
    // new resource made from the file and added to the store. Null for a
    // file no filter imports or that cannot be read.
    // With place-as-raster on, a vector picture becomes an embedded
    // bitmap drawn from it at the export resolution, under the file's name.
    Kernel::CPtr<VorelGDI::DocResource> ImportResource(const CString& path, ResourceManager* resources,
                                                       bool embed) override;
    // EPS, WMF and EMF.
    bool CanConvertToRaster(const CString& extension) const override;
    void SetPlaceAsRaster(bool raster) override { m_bPlaceAsRaster = raster; }
    bool GetPlaceAsRaster() const override { return m_bPlaceAsRaster; }
    // A new embedded resource of the data, or the store's equal one. Null
    // for data no filter imports.
    Kernel::CPtr<VorelGDI::DocResource> ImportResourceFromMemory(const QByteArray& data,
                                                                 ResourceManager* resources) override;

    // The kind of resource the file or the data makes, null for none: a
    // picture an import filter reads (that filter in filter) makes a
    // BitmapResource, or an AnimatedGIFResource for a GIF of more than one
    // frame; EPS makes an EPSResource, WMF a MetafileResource and
    // EMF an EnhMetafileResource, known by their content.
    const CRuntimeClass* GetResourceClass(const CString& path, const VorelGDI::ImportFilter*& filter) const;
    const CRuntimeClass* GetResourceClassFromMemory(const QByteArray& data,
                                                    const VorelGDI::ImportFilter*& filter) const;

    // Exports are drawn at their filter's resolution, this many dots per
    // inch unless its export settings say otherwise.
    static constexpr int ExportResolution = 96;

    // Draws the selected objects on the spread, in their stacking order,
    // over the box of their visible bounds at the export resolution
    // (transparent where nothing is drawn) and writes the picture as a file
    // of the filter's type (an extension such as "png"; the current filter
    // for an empty id). The filter used becomes the current one. False,
    // and no file, when nothing is selected there, the picture would be
    // too large, no writer takes the type or the file cannot be written.
    bool ExportSelection(const Selection& selection, const Spread* spread, const CString& path,
                         const CString& filterId) override;
    // The objects drawn in that order over the box (spread units) at the
    // export resolution, each pixel covering its share of the box; null
    // when the picture would be empty or too large.
    static Kernel::CPtr<VorelGDI::CLtBitmap> DrawObjects(const std::vector<DrawObject*>& objects,
                                                         const CRect& box, int resolution = ExportResolution);
    // With the prompt on, exports through a program filter ask for its
    // options first; Export as Picture keeps what was accepted, the export
    // of one object uses it once.
    void SetSaveOptionsPrompt(bool prompt) override { m_bSaveOptionsPrompt = prompt; }
    bool GetSaveOptionsPrompt() const { return m_bSaveOptionsPrompt; }
    // Whether Export as Picture writes the view's selection rather than
    // its current spread.
    void SetExportSelectedOnly(bool selectedOnly) override { m_bExportSelectedOnly = selectedOnly; }
    bool GetExportSelectedOnly() const { return m_bExportSelectedOnly; }

    enum class ExportResult
    {
        Written,
        // No export filter has the file's extension; nothing was tried.
        NoFilter,
        // Nothing to draw, or the picture too large to be drawn.
        NoPicture,
        // The filter could not encode it or the file could not be written.
        WriteFailed,
        // The export options were asked for and cancelled.
        Cancelled,
    };
    // What asks for a program filter's export options (mode 1 for the
    // metafiles, 0 for the program's own), installed by the application:
    // true on OK with the options in info. Without one, exports ask nothing.
    using SaveOptionsAsker =
        std::function<bool(const VorelGDI::ImportFilter& filter, VorelGDI::tagExportInfo& info, int mode)>;
    static void SetSaveOptionsAsker(SaveOptionsAsker asker);
    // Whether the filter has an options dialog to show (a program filter
    // while an asker is installed).
    bool HasSaveOptions(const VorelGDI::ImportFilter& filter) const;
    // The filter's options dialog whatever the prompt: true on OK with the
    // options in info; false when cancelled or there is none.
    bool ShowSaveOptions(const VorelGDI::ImportFilter& filter, VorelGDI::tagExportInfo& info) const;
    // Export as Picture: the view's selection (with selected-only set and
    // something selected) or its current spread's pages with their
    // backgrounds, at the export resolution, written through the export
    // filter of the file's extension. The file is written whole or not at
    // all, so an existing one survives a failure.
    ExportResult ExportView(DornelDoc* document, IDornelView* view, const CString& path);
    // One object as a picture file of the export filter its extension
    // names, over the object's box at the export resolution: a bitmap
    // picture's own bitmap as it is, anything else drawn. Written whole or
    // not at all.
    ExportResult SaveToFile(DornelDoc* document, DrawObject* object, const CString& path);
    // The resource manager's picture export: asks where ("Export as
    // Picture", from the folder the last one used), gives a name whose
    // extension names an export filter that filter's own extension, and
    // writes the object, showing why when nothing could be written. True
    // when the file was written.
    bool ExportWithDialog(DornelDoc* document, DrawObject* object, const CString& proposed);
    CString GetDefaultExtension() const override { return m_strCurrentFilter; }
    // The filter the next export without a filter id uses.
    void SetCurrentFilter(const CString& extension) { m_strCurrentFilter = extension; }

private:
    // The filter's export information, asked for when the prompt is on;
    // false when the asking was cancelled.
    bool AskSaveOptions(const VorelGDI::ImportFilter& filter, VorelGDI::tagExportInfo& info) const;
    // The resource kind of raster data read by the filter.
    const CRuntimeClass* RasterClass(const VorelGDI::ImportFilter* filter, const QByteArray& bytes) const;
    // The vector picture drawn into a new bitmap resource; null when it
    // cannot be drawn.
    Kernel::CPtr<VorelGDI::DocResource> Rasterise(const CString& path, const CRuntimeClass* kind,
                                                  ResourceManager* resources) const;

    CString m_strCurrentFilter{u"png"};
    CString m_strCurrentConvertFilter;
    std::vector<std::unique_ptr<DNFilter>> m_programFilters;
    bool m_bPlaceAsRaster = false;
    bool m_bSaveOptionsPrompt = true;
    bool m_bExportSelectedOnly = false;
};

// The program's single filter manager; null while the application has made
// none.
DNFilterManager* GetFilterManager();
