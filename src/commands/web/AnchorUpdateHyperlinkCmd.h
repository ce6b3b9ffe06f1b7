#pragma once

#include <vector>

#include "commands/DocumentCmd.h"
#include "platform/kernel/CPtr.h"

class DornelDoc;
class HyperlinkCmd;
class Spread;

namespace Story {
class CCmdApplyGlyphDelta;
} // namespace Story

// Removes every anchor link of the document, from objects and from text,
// that names one anchor which goes with its page or master page. The
// command that takes the page away runs Do, Undo and Redo itself.
class AnchorUpdateHyperlinkCmd : public DocumentCmd
{
public:
    // master: the anchor lived on the master spread of that spread number;
    // otherwise on the page spread of that index.
    AnchorUpdateHyperlinkCmd(DornelDoc* document, int spreadNumber, const CString& anchorName, bool master);
    ~AnchorUpdateHyperlinkCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Do() override;

    // One command for each text anchor, or each named object, on the spread,
    // in the order found, appended to the list.
    using List = std::vector<Kernel::CPtr<AnchorUpdateHyperlinkCmd>>;
    static void AppendForTextAnchors(DornelDoc* document, Spread* spread, bool master, List& commands);
    static void AppendForObjectAnchors(DornelDoc* document, Spread* spread, bool master, List& commands);

    // Whether a link's anchor text ("page#name") points at this anchor.
    bool Matches(const CString& linkAnchor) const;

    int GetObjectLinkCount() const { return static_cast<int>(m_ObjectLinkCmds.size()); }
    int GetTextLinkCount() const { return static_cast<int>(m_TextLinkCmds.size()); }

private:
    void CleanSpread(Spread* spread);

    int m_nSpreadNumber;
    bool m_bMaster;
    CString m_strAnchorName;
    CString m_strAnchorText;
    DornelDoc* m_pDocument;
    std::vector<Kernel::CPtr<HyperlinkCmd>> m_ObjectLinkCmds;
    std::vector<Kernel::CPtr<Story::CCmdApplyGlyphDelta>> m_TextLinkCmds;
};
