#pragma once

#include "model/webinfo/WebFileVisitor.h"
#include "platform/mfc/CString.h"

class DornelDoc;
class Hyperlink;
class WebSiteDirectoryConnection;

// Rewrites the saved folder path of every output file of the site whose
// path starts with a folder's old web path, when that folder gets a new
// name or another place: what was published into the folder follows it.
// It walks every spread, the files of objects on non-printing layers and
// settings the site does not use at the moment too, so that none is left
// pointing at a folder that is gone. What objects and assets of the
// libraries above keep themselves arrives through IWebFolderReferences.
class WebFileDirUpdateVisitor : public WebFileVisitor
{
public:
    // Paths in the saved form, such as "tzimages/old/".
    WebFileDirUpdateVisitor(DornelDoc& document, const CString& oldPath, const CString& newPath);
    ~WebFileDirUpdateVisitor() override = default;

    int Run() override;

    void AddOutputFile(WebSiteDirectoryConnection* outputFile, WebFileTreeItem* item) override;
    void AddExportInfoFile(WebExportInfo* exportInfo, WebFileTreeItem* item) override;
    // Text link attributes are shared values: a changed copy goes onto the
    // link's run.
    void VisitTextLink(const Story::CLogPos& start, const Story::CLogPos& end,
                       const HyperLinkAttProxy& link) override;

    void AddPageHtmlFile(Spread* page) override;
    void AddPageSound(Spread* page) override;
    void AddPageRedirect(Spread* page) override;
    void AddFavIcon() override;
    void AddSiteResources() override;
    void AddSitemap() override;
    // Each feed's file and the file links of its channels and items.
    void AddRSSFeeds() override;
    void AddOffsitePage(WebTreeExternalLink* node) override;
    void AddObjectPicture(DrawObject* object, VorelGDI::DocResource* resource) override;
    // The object's link, its numbered links (a marquee's lines) and the
    // places its own class keeps.
    void AddObjectLinkFiles(DrawObject* object) override;
    void AddDocAssets() override;
    void AddHtmlCodeResources(DrawObject* object, HTMLAnnotationListOwner* owner) override;
    // An object in text: its settings, its HTML code's files and its link.
    void AddGlyphObjectFiles(const Story::CLogPos& position) override;

    // The output file's path, when it lies in the old folder. Every folder
    // reference of the walk arrives here.
    virtual void UpdateOutputFile(WebSiteDirectoryConnection& file) const;
    // A link's output file is read and given back: the link keeps its own.
    void UpdateLinkFile(Hyperlink* link) const;
    // How many output files were rewritten.
    int GetUpdatedCount() const { return m_nUpdated; }

protected:
    DornelDoc& GetDocument() const { return m_Document; }
    void CountUpdate() const { ++m_nUpdated; }

private:
    DornelDoc& m_Document;
    CString m_strOldPath;
    CString m_strNewPath;
    mutable int m_nUpdated = 0;
};
