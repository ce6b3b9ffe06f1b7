#pragma once

#include "commands/DocumentCmd.h"

class Bookmark;
class BookmarkManager;

// Base of the commands that change the document's bookmark tree: Do runs
// the subclass's Redo.
class BookmarkCmd : public DocumentCmd
{
public:
    BookmarkCmd(BookmarkManager* manager, Bookmark* bookmark) : m_pManager(manager), m_pBookmark(bookmark) {}

    CString GetDescription(int maxLength) const override;
    void Do() override;

    Bookmark* GetBookmark() const { return m_pBookmark; }
    bool IsUndone() const { return m_bUndone; }

protected:
    BookmarkManager* m_pManager;
    Bookmark* m_pBookmark;
    bool m_bUndone = false;
};
