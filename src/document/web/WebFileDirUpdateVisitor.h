#pragma once

#include <set>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"

class DornelDoc;
class WebSiteDirectoryConnection;

namespace Story {
class CStory;
}

// Rewrites the saved folder path of every output file of the site whose
// path starts with a folder's old web path, when that folder gets a new
// name or another place: what was published into the folder follows it.
// The files of objects on non-printing layers follow too, so that none is
// left pointing at a folder that is gone.
class WebFileDirUpdateVisitor : public Visitor
{
public:
    // Paths in the saved form, such as "tzimages/old/".
    WebFileDirUpdateVisitor(DornelDoc& document, const CString& oldPath, const CString& newPath);
    ~WebFileDirUpdateVisitor() override = default;

    // The document's own files, the site tree, the pages, then every
    // object and the text links of its stories.
    void Run();

    int VisitDrawObject(DrawObject* object) override;
    int VisitTextObject(TextObject* object) override;

    // The output file's path, when it lies in the old folder. Every folder
    // reference of the walk arrives here.
    virtual void UpdateOutputFile(WebSiteDirectoryConnection& file) const;
    // How many output files were rewritten.
    int GetUpdatedCount() const { return m_nUpdated; }

protected:
    DornelDoc& GetDocument() const { return m_Document; }
    void CountUpdate() const { ++m_nUpdated; }

private:
    void UpdateTextLinks(Story::CStory& story);

    DornelDoc& m_Document;
    CString m_strOldPath;
    CString m_strNewPath;
    mutable int m_nUpdated = 0;
    std::set<const Story::CStory*> m_Stories;
};
