#pragma once

#include "commands/DocumentCmd.h"

class CPageHint;
class Spread;

// Adds, deletes, edits or moves a page hint (a note pinned to a page). The
// command always owns the version of the hint that is out of the document.
class PageHintCmd : public DocumentCmd
{
public:
    enum Type
    {
        Add = 0,
        Delete = 1,
        Edit = 2,
        Move = 3
    };

    // Add and delete: the hint (an added one is the command's until Do).
    // Edit and move: the new version, for the spread's hint at the index.
    PageHintCmd(int type, Spread* spread, CPageHint* hint, int index);
    ~PageHintCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Do() override;

private:
    void Hint(LONG code, CPageHint* hint);
    void RedoChange();
    void UndoChange();
    void FollowSpread();

    int m_nType;
    CPageHint* m_pHint;
    CPageHint* m_pOldHint = nullptr;
    int m_nIndex;
    Spread* m_pSpread;
    bool m_bOpen;
    // Until Do runs the command stands as undone: an added hint or a new
    // version is still the command's.
    bool m_bUndone = true;
};
