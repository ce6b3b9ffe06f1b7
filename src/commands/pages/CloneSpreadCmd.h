#pragma once

#include <memory>

#include "commands/DocumentCmd.h"
#include "commands/pages/PageNamesRecord.h"
#include "model/PagePosition.h"

class DornelDoc;
class Spread;
class TreeConnection;
class WebSiteDocPage;

// Appends a copy of a whole page spread: its page settings under a file
// name of its own, its site-tree title and values, code items, page size,
// layers, guides and objects.
class CloneSpreadCmd : public DocumentCmd
{
public:
    CloneSpreadCmd(DornelDoc* document, Spread* source);
    ~CloneSpreadCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Do() override;

    Spread* GetNewSpread() const { return m_pNewSpread; }

private:
    void CopyLayers();
    void SendHints(LONG pagesHint);

    bool m_bUndone = false;
    Spread* m_pSourceSpread;
    Spread* m_pNewSpread = nullptr;
    DornelDoc* m_pDocument;
    std::unique_ptr<TreeConnection> m_pNodeConnection;
    WebSiteDocPage* m_pNewNode = nullptr;
    PagePosition m_Position;
    // Facing pages: the blank page that completes a last spread left half
    // empty, so that the clone's spread keeps the pages in pairs.
    PagePosition m_FillerPosition;
    int m_nIndex = -1;
    PageNamesRecord m_NamesBefore;
    PageNamesRecord m_NamesAfter;
};
