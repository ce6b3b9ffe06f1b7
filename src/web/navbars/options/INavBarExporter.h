#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class WebEditCommand;
class WebExportInfo;
class WebExportWarningList;
namespace VorelGDI {
class DocResource;
}

// What publishing a navigation bar's options asks of the running export:
// its warnings, pictures and files written into the site, and the
// addresses under which the page and the site's CSS file reach them. The
// export engine implements it; options publish without one (no pictures,
// no files, no warnings).
class INavBarExporter
{
public:
    virtual ~INavBarExporter() = default;

    virtual WebExportWarningList& GetWarnings() = 0;

    // A picture written as an image file of the site with the export info,
    // at its own size or at width by height pixels when both are positive.
    // Answers the output path relative to the output folder, empty when it
    // could not be written; requested gets the file name asked for, renamed
    // whether the file took another one. Warnings carry a copy of the
    // command.
    virtual CString ExportPicture(VorelGDI::DocResource* picture, const WebExportInfo& info, int width, int height,
                                  const WebEditCommand* command, CString& requested, bool& renamed) = 0;
    // A file copied into the site as it is; its output path, empty without
    // one. A Flash movie marks the page as holding one.
    virtual CString ExportResourceFile(VorelGDI::DocResource* resource) = 0;
    // The address of an output path as the page being written reads it.
    virtual CString GetPageUrl(const CString& outputPath) = 0;
    // The address of an output path as the site's CSS file reads it, with
    // "/" separators.
    virtual CString GetCssFileUrl(const CString& outputPath) = 0;
};
