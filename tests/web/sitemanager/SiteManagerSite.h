#pragma once

// A site built in code for the Site Manager tests: "Home", "About" with
// "Team" below it, an HTML page and an off-site link below "About", and
// "Deep" below the link; more plain pages on request. Every page is on the
// first master page. The user's registry lives in a temporary folder.
#include <QString>

#include "document/DornelDoc.h"
#include "support/TempDir.h"

class Spread;
class WebSiteDocPage;

class SiteManagerSite
{
public:
    explicit SiteManagerSite(int extraPages = 0);
    ~SiteManagerSite();
    SiteManagerSite(const SiteManagerSite&) = delete;
    SiteManagerSite& operator=(const SiteManagerSite&) = delete;

    DornelDoc& GetDocument() { return m_Document; }
    // The spread of the page with the name; null when none.
    Spread* SpreadNamed(const QString& name);
    WebSiteDocPage* NodeNamed(const QString& name);
    int UndoCount() const;

private:
    TempDir m_Dir;
    DornelDoc m_Document;
};
