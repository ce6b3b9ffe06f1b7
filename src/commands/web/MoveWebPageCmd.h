#pragma once

#include <memory>

#include "commands/web/WebPageCmd.h"

class TreeConnection;

// Moves a site-tree node (with its subtree) next to or under another node.
// A place inside the node's own subtree is refused before anything moves:
// the command then changes nothing.
class MoveWebPageCmd : public WebPageCmd
{
public:
    MoveWebPageCmd(DornelDoc& document, WebTree* node, WebTree* reference, bool asChild, bool atEnd);
    ~MoveWebPageCmd() override;

    // False when the reference is the node or lies below it.
    bool CanMove() const;

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void Hints();

    WebTree* m_pReference;
    bool m_bAsChild;
    bool m_bAtEnd;
    std::unique_ptr<TreeConnection> m_pConnection;
};
