#pragma once

#include <QString>

#include <algorithm>
#include <thread>
#include <vector>

#include "document/DornelDoc.h"
#include "model/webinfo/WebExportWarningList.h"
#include "web/export/HTMLExport.h"

// Publishes every page of the site into the folder, as Publish to Disk
// Folder does, with page writers on every core (at least one a page).
inline bool PublishSiteOnAllCores(DornelDoc& document, const QString& folder)
{
    std::vector<int> pages;
    for (int page = 0; page < document.GetNumPages(); ++page)
        pages.push_back(page);
    HTMLExport exporter(&document, pages, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    exporter.SetThreadCount(std::max<int>(int(pages.size()), int(std::thread::hardware_concurrency())));
    HTMLExportRequest request;
    request.OutputFolder = CString(folder);
    return exporter.ExportSite(request);
}

// Publishes every page with one page writer, as the tests that read the
// export's warnings need; the warnings are copied into the list when given.
inline bool PublishSiteWithWarnings(DornelDoc& document, const QString& folder, WebExportWarningList* warnings)
{
    std::vector<int> pages;
    for (int page = 0; page < document.GetNumPages(); ++page)
        pages.push_back(page);
    HTMLExport exporter(&document, pages, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    exporter.SetThreadCount(1);
    HTMLExportRequest request;
    request.OutputFolder = CString(folder);
    const bool done = exporter.ExportSite(request);
    if (warnings)
        for (const WebExportWarning& warning : exporter.GetWarnings())
            warnings->AddWarning(warning.GetKind(), warning.GetText());
    return done;
}
