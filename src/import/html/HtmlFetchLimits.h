#pragma once

#include <QtGlobal>

// What one import may fetch: a crawl ends at the page or run limit, and a
// page or file over its size is refused.
struct HtmlFetchLimits
{
    int pagesPerRun = 1000;
    qint64 bytesPerPage = 10LL * 1024 * 1024;
    qint64 bytesPerFile = 50LL * 1024 * 1024;
    qint64 bytesPerRun = 500LL * 1024 * 1024;
    int redirectsPerAddress = 5;
};
