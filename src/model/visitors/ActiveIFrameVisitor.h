#pragma once

#include <vector>

#include <QString>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"

class DrawObject;

// Collects, page by page over a whole document, the site-search results
// objects (collect flag) with the page each shows on, its name as the user
// sees it and the object's HTML id. Objects of a master spread count on
// every page that uses the master. With the collect flag clear it lists
// instead the active inline frames, the ones links may open their pages in.
class ActiveIFrameVisitor : public Visitor
{
public:
    struct Entry
    {
        int PageIndex = -1;
        CString PageName;
        DrawObject* Object = nullptr;
        CString FrameName;
        // "page : frame", as the lists of targets show an entry.
        QString Label() const;
    };

    ActiveIFrameVisitor(int collectSearchObjects, int skipInlineFrames)
        : m_bCollectSearchObjects(collectSearchObjects != 0), m_bSkipInlineFrames(skipInlineFrames != 0)
    {
    }

    // The application setting "Web UI Show Pages As Filenames": pages are
    // then named by their output paths.
    void SetShowPagesAsFilenames(bool on) { m_bShowPagesAsFilenames = on; }

    int VisitDocument(IDornelDoc* document) override;
    int VisitIFrameObject(IFrameObject* frame) override;
    int VisitSiteSearchObject(SiteSearchObject* object) override;

    const std::vector<Entry>& GetFrames() const { return m_Frames; }
    const std::vector<Entry>& GetSearchObjects() const { return m_SearchObjects; }

private:
    // The object on the current page, with the page's name and its id; an
    // object on no page is left out.
    void Record(DrawObject* object, std::vector<Entry>& into) const;

    bool m_bCollectSearchObjects;
    bool m_bSkipInlineFrames;
    bool m_bShowPagesAsFilenames = false;
    Spread* m_pCurrentSpread = nullptr;
    std::vector<Entry> m_Frames;
    std::vector<Entry> m_SearchObjects;
};
