#pragma once

#include "commands/DocumentCmd.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class DornelDoc;
class WebTree;

// One undoable change of a site-tree node's navigation settings: each
// setter records a value and marks it; Do, Undo and Redo exchange the
// marked values with the node's. Subclasses add settings of their node
// kind and exchange them after these.
class WebTreeCmd : public DocumentCmd
{
public:
    enum ChangeBit : BYTE
    {
        InNavigation = 0x1,
        Separators = 0x2,
        NavDescription = 0x4,
    };

    WebTreeCmd(DornelDoc& document, WebTree& node);
    ~WebTreeCmd() override;

    void SetInNavigation(bool in);
    void SetSeparators(bool before, bool after);
    void SetNavDescription(const CString& description);

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;
    // A caller drops a command without changes instead of running it.
    virtual bool HasChanges() const;

protected:
    // Exchanges the marked values; answers whether the navigation bars
    // must be told (the node's navigation flag changed).
    virtual bool Exchange();

    DornelDoc& GetDocument() const { return m_Document; }
    WebTree& GetNode() const { return m_Node; }

private:
    DornelDoc& m_Document;
    WebTree& m_Node;
    BYTE m_nChanges = 0;
    bool m_bInNavigation = false;
    bool m_bSeparatorBefore = false;
    bool m_bSeparatorAfter = false;
    CString m_strNavDescription;
};
