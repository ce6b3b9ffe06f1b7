/*
 * Measures one site page by really exporting it, then passes the exporter's byte and file counts
 * to the estimation dialog. The node becomes either a one-entry page list or a one-entry HTML-page
 * list, and the export goes to a temporary folder that lasts until the dialog is closed.
 */
#include "web/publish/ui/EstimateDownloadTime.h"

#include <QTemporaryDir>

#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTreeHtmlPage.h"
#include "platform/mfc/CException.h"
#include "web/export/HTMLExport.h"
#include "web/export/SitePageIndex.h"
#include "web/publish/ui/DownloadEstimationDlg.h"

bool EstimateDownloadTime(DornelDoc* document, WebTree* node, QWidget* parent)
{
    if (!document || !node)
        return false;
    std::vector<int> pages;
    std::vector<WebTreeHtmlPage*> items;
    if (const auto* page = dynamic_cast<WebSiteDocPage*>(node))
    {
        // The exporter takes page indices, not nodes; a page the document does not list ends the
        // call before anything is written.
        const int index = PageIndexOfSitePage(*document, page);
        if (index < 0)
            return false;
        pages.push_back(index);
    }
    else if (auto* item = dynamic_cast<WebTreeHtmlPage*>(node))
        items.push_back(item);
    else
        return false;

    // A folder of its own: the preview folder may already hold the page,
    // and only what this export writes is counted.
    QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    HTMLExport exporter(document, pages, items);
    exporter.SetMode(HTMLExport::ModePreviewPages);
    HTMLExportRequest request;
    // The folder is handed over with a closing slash, which QTemporaryDir::path() does not add.
    request.OutputFolder = CString(folder.path() + QLatin1Char('/'));
    try
    {
        if (!exporter.ExportSite(request))
            return false;
    }
    catch (const CException&)
    {
        return false;
    }
    // The counts are read only after ExportSite has succeeded.
    DownloadEstimationDlg dialog(node->GetTitle(), static_cast<std::uint64_t>(exporter.GetWrittenByteCount()),
                                 exporter.GetWrittenFileCount(), parent);
    dialog.DoModal();
    // The dialog's own result is ignored: true means that the estimate was shown.
    return true;
}
