#pragma once

#include <QUuid>

#include "model/webinfo/WebPathHelpers.h"
#include "platform/mfc/CString.h"

class IDornelDoc;
class WebSiteDirectory;
class WebExportInfo;
class WebPictureOptions;

namespace VorelGDI {
class DocResource;
}

// One picture's publishing settings, resolved from the site's defaults,
// the object's export settings and the picture's source file.
struct PictureOptions
{
    // The null GUID while no format is chosen.
    QUuid format;
    int jpegCompression = 0;
    // The site folder's web path; empty when the program chooses.
    CString folderPath;
    // Empty when the program makes the name.
    CString fileName;
    bool transparent = false;
    bool pngWorkaround = false;
    int resampleFilter = 0;

    // The site's defaults; no folder or name.
    static PictureOptions FromSite(const IDornelDoc* document);
    // The site's folder tree and file naming rules, for user-chosen files
    // and kept source names (none: no tree, no naming rules).
    struct Site
    {
        const WebSiteDirectory* root = nullptr;
        WebFileNameOptions naming;
    };

    // What the object's settings and the source file say (source name
    // empty when the picture has no file): see the definition for the order
    // in which they decide.
    static PictureOptions Resolve(const IDornelDoc* document, const WebExportInfo* info, const CString& sourceName,
                                  bool forceGif, bool keepFormat, bool noTransparency, const Site* site = nullptr);
    // The same with the file name of the resource (none: no source name).
    static PictureOptions Resolve(const IDornelDoc* document, const WebExportInfo* info,
                                  const VorelGDI::DocResource* resource, bool forceGif, bool keepFormat,
                                  bool noTransparency, const Site* site = nullptr);

    // The format a file name's extension names (gif, jpg, jpeg, png, any
    // case); the null GUID for any other.
    static QUuid FormatFromFileName(const CString& name);
};
