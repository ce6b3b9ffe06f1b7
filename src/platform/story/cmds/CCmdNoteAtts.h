#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CNoteAtts.h"
#include "platform/story/cmds/CCmdRecorded.h"

namespace Story {

// Sets the footnote or endnote settings of the style sheet (the kind is the
// settings' own).
class CCmdNoteAtts : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdNoteAtts)

public:
    explicit CCmdNoteAtts(const CNoteAtts& atts, CRoot* root = nullptr);

protected:
    void Change(CSelection* selection) override;

private:
    Kernel::CPtr<const CNoteAtts> m_atts;
};

} // namespace Story
