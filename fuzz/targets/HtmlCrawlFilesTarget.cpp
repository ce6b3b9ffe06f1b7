// The files a site crawl reads besides pages: the sitemap, whose entries
// must all stay on the site named.

#include "FuzzSupport.h"

#include <QByteArray>
#include <QUrl>

#include <cstdlib>

#include "import/html/HtmlSiteLinks.h"
#include "import/html/WebImportHtmlSiteCrawl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString source = QStringLiteral("http://example.com/site/index.html");
    HtmlSiteLinks site;
    site.AddRoot(source);
    for (const QString& address : WebImportHtmlSiteCrawl::ReadSitemap(xml, source))
        if (!site.OnSite(address))
            std::abort();
    return 0;
}
