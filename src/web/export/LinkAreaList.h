#pragma once

#include <memory>
#include <vector>

#include "web/export/LinkArea.h"

// The link areas and anchors of one flattened picture, with the link and
// anchor name that the whole picture takes.
class LinkAreaList
{
public:
    const std::vector<std::unique_ptr<LinkArea>>& GetAreas() const { return m_Areas; }
    bool IsEmpty() const { return m_Areas.empty() && !m_pWholeLink && m_AnchorName.IsEmpty(); }
    bool HasAreas() const { return !m_Areas.empty(); }

    // A polygon area; with whole set the link is the picture's own instead,
    // when it has none yet (a later whole-picture link is dropped).
    void AddArea(V2DPolyPolygon polygon, const Hyperlink* link, const CString& text,
                 std::unique_ptr<WebEditCommand> action, bool whole, const DrawObject* source = nullptr);
    void AddTextLinkArea(V2DPolyPolygon polygon, Kernel::CPtr<const Story::CHyperLinkAtt> link,
                         const CString& name, std::unique_ptr<WebEditCommand> action);
    // An anchor within a pixel of the picture's corner names the picture
    // while it has no name; any other is an anchor record.
    void AddAnchor(const CPoint& at, const CString& name);
    // Keeps only the areas and anchors whose bounds meet the rectangle
    // (picture pixels).
    void KeepWithin(const CRect& rect);

    const Hyperlink* GetWholeLink() const { return m_pWholeLink; }
    const CString& GetWholeText() const { return m_WholeText; }
    const WebEditCommand* GetWholeAction() const { return m_pWholeAction.get(); }
    const CString& GetAnchorName() const { return m_AnchorName; }

private:
    std::vector<std::unique_ptr<LinkArea>> m_Areas;
    const Hyperlink* m_pWholeLink = nullptr;
    CString m_WholeText;
    std::unique_ptr<WebEditCommand> m_pWholeAction;
    CString m_AnchorName;
};
