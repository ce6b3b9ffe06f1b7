#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/story/cmds/CCmd.h"
#include "platform/story/cmds/CCmdRecorded.h"
#include "platform/story/selection/CSelecter.h"

namespace Story {

class CSelecter;

// Deletes the selection; an empty one loses count glyphs after the caret
// (before it for a negative count), or, with a selecter, the stretch from
// the caret to where the selecter leads, count times. The story's last
// paragraph end stays.
class CCmdDeleteText : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdDeleteText)

public:
    explicit CCmdDeleteText(int count = 1);
    explicit CCmdDeleteText(Kernel::CPtr<const CSelecter> selecter, int count = 1);

    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override;

protected:
    void Change(CSelection* selection) override;
    int GetChangeType() const override;

private:
    int m_nCount;
    Kernel::CPtr<const CSelecter> m_selecter;
};

} // namespace Story
