#pragma once

#include <memory>

#include "commands/SelectionCmd.h"
#include "platform/mfc/CString.h"

class AnchorInfo;
class HyperlinkUpdateVisitor;

// Makes the single selected object a named anchor, renames its anchor or
// removes it, and keeps the links that point at the anchor in step. Sends
// no hints.
class ObjectAnchorCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(ObjectAnchorCmd)

public:
    enum IdChange
    {
        KeepId = 0,
        NameBecomesId = 1,
        ClearId = 2
    };

    // Renames the anchor.
    explicit ObjectAnchorCmd(const CString& name);
    // Makes the object an anchor: the name also becomes its exported id.
    ObjectAnchorCmd(const CString& name, int unused);
    // Renames and gives the object the anchor settings, which the command
    // takes.
    ObjectAnchorCmd(const CString& name, AnchorInfo* info);
    // Removes the anchor and the exported id; the links to it are cleared
    // or, with convertToPageLinks, turned into links to its page. Integer
    // flags, so that a name, a pointer or (0, 0) picks one form only.
    ObjectAnchorCmd(int removeLinks, int convertToPageLinks);
    ~ObjectAnchorCmd() override;

    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // After each step, the name that was replaced.
    const CString& GetName() const { return m_strName; }

private:
    // Gives the object the other id state and exchanges name and settings.
    void Swap();

    CString m_strName;
    std::unique_ptr<AnchorInfo> m_pAnchorInfo;
    bool m_bSwapsAnchorInfo = false;
    bool m_bRemoval = false;
    bool m_bRemoveLinks = false;
    bool m_bConvertToPageLinks = false;
    int m_nIdChange = KeepId;
    std::unique_ptr<HyperlinkUpdateVisitor> m_pLinkUpdater;
    // The exported id and its write flag the other state has: an Undo
    // gives back the object's own, not a guess from the anchor name.
    CString m_strOtherId;
    LONG m_nOtherWriteId = 0;
    bool m_bApplied = false;
};
