#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"

class VCCmd;

namespace Story {

class CLogPos;
class CSelection;

// Turns keys into caret moves and text commands. Left and Right move to
// the caret place shown beside the caret (in right-to-left text that is
// the other way through the story), Home and End to the ends of the line,
// Backspace and Delete through the story's own order. Moves change the
// selection at once (in its layout where they need lines); edits answer
// the command for the caller to run on its stack. Keys are Qt key codes.
class CControllerKey : public Kernel::CRefCount
{
public:
    enum Modifier : int
    {
        Shift = 1,
        Ctrl = 2
    };

    virtual ~CControllerKey() = default;

    // False for a key this controller does not take; `command` is set for
    // an edit and left null for a move.
    virtual bool OnKey(int key, int modifiers, CSelection& selection, Kernel::CPtr<VCCmd>& command);
    // The command that types the character; null for a control character.
    virtual Kernel::CPtr<VCCmd> OnChar(char32_t c, CSelection& selection);

    // Overwrite mode (shown as a thick caret).
    bool IsOverwriteMode() const { return m_bOverwrite; }
    void SetOverwriteMode(bool overwrite) { m_bOverwrite = overwrite; }

    // Whether the paragraph of the position reads right to left.
    static bool IsRightToLeftParagraph(const CLogPos& pos);
    // The caret place shown beside the position, to the right or the
    // left, as the bidi algorithm orders the paragraph; at a paragraph's
    // edge the next place in the neighbouring paragraph that way.
    static CLogPos StepVisually(const CLogPos& pos, bool right);

private:
    // One logical position on, crossing paragraph ends; the same position
    // at either end of the story.
    static CLogPos Step(const CLogPos& pos, int direction);

    bool m_bOverwrite = false;
};

} // namespace Story
