#pragma once

#include "model/links/IRSSFeedExporter.h"

class HTMLExport;

// The site export as the feed files see it: links resolved as the pages
// resolve them, each file written into the output folder and counted with
// the pages.
class HTMLExportFeedFiles : public IRSSFeedExporter
{
public:
    explicit HTMLExportFeedFiles(HTMLExport& exporter) : m_exporter(exporter) {}

    CString ResolveFeedAddress(const Hyperlink& link, WebEditCommand& action) override;
    CString GetFeedOutputPath(const RSSFeed& feed) override;
    void WriteFeedFile(const CString& sitePath, const QByteArray& utf8) override;

private:
    HTMLExport& m_exporter;
};
