#pragma once

#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"

class DornelDoc;
class IFrameObject;

// The inline frames of the site's pages (each given an HTML id when it has
// none) and, on request, the names of the frames that links open in: the
// hyperlink dialog fills its target list from it.
class WebHyperlinkTargetVisitor : public Visitor
{
public:
    // Without a spread every page spread is visited, each with its masters.
    WebHyperlinkTargetVisitor(DornelDoc* document, Spread* spread, bool collectNames);

    // Walks what the constructor named.
    void Run();
    int VisitDrawObject(DrawObject* object) override;
    int VisitIFrameObject(IFrameObject* frame) override;
    int VisitWebFormObject(WebFormObject* form) override;

    const std::vector<IFrameObject*>& GetFrames() const { return m_Frames; }
    const std::vector<CString>& GetTargetNames() const { return m_Names; }
    // Adds the name unless it is empty or listed.
    void AddTargetName(const CString& name);

private:
    void VisitPageSpread(Spread* spread);
    void CollectLinkTargets();

    DornelDoc* m_pDocument;
    Spread* m_pSpread;
    bool m_bCollectNames;
    std::vector<IFrameObject*> m_Frames;
    std::vector<CString> m_Names;
};
