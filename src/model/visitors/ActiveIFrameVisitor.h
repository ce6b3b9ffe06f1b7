#pragma once

#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"

class DrawObject;

// Collects, over a whole document, the inline frames and site-search
// objects placed on each page, with the names of their pages. Neither kind
// of object exists in this program yet, so the lists stay empty; the walk
// and the page names are in place for them.
class ActiveIFrameVisitor : public Visitor
{
public:
    struct Entry
    {
        DrawObject* Object = nullptr;
        CString PageName;
    };

    ActiveIFrameVisitor(int flags, int options) : m_nFlags(flags), m_nOptions(options) {}

    int VisitDocumentSpread(Spread* spread) override;
    int VisitDrawObject(DrawObject* object) override;

    const std::vector<Entry>& GetFrames() const { return m_Frames; }
    const std::vector<Entry>& GetSearchObjects() const { return m_SearchObjects; }

private:
    int m_nFlags;
    int m_nOptions;
    CString m_strPageName;
    std::vector<Entry> m_Frames;
    std::vector<Entry> m_SearchObjects;
};
