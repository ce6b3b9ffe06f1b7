#pragma once

#include <QByteArray>

#include "platform/story/cmds/CCmdInsertStory.h"

// An AutoCorrect change that puts formatted text over the selection's
// range, from the bytes of a formatted replacement. Bytes no import form
// reads replace the range with nothing. Undo leaves the caret where it
// stood before the undo.
class CmdAtCorrectFormatted : public Story::CCmdInsertStory
{
    DECLARE_DYNAMIC(CmdAtCorrectFormatted)

public:
    explicit CmdAtCorrectFormatted(const QByteArray& formatted);

    CString GetDescription(int maxLength) const override;
    bool CanMerge(const VCCmd*) const override { return false; }
    // The copy carries no text.
    Story::CCmd* BaseClone() const override;
    void Unapply() override;
};
