#pragma once

#include "platform/story/cmds/CCmdRecorded.h"

namespace Story {

class CStyleSheet;

// Base of the commands that change the style sheet: the sheet and the
// attributes of all text of the root are kept from before and after, so
// that undo and redo give both back exactly. The root is the one given,
// else the selection's.
class CCmdStyleSheetChange : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdStyleSheetChange)

protected:
    explicit CCmdStyleSheetChange(CRoot* root) { SetRoot(root); }
    void Change(CSelection* selection) override;
    int GetChangeType() const override;
    // Changes the sheet; errors are the sheet's and change nothing.
    virtual void ChangeSheet(CStyleSheet& sheet, CSelection* selection) = 0;
};

} // namespace Story
