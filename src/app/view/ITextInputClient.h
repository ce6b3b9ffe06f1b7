#pragma once

#include <QString>

#include "platform/mfc/CRect.h"

// A tool through which the view's text input goes while the user edits
// text: the view asks it where the caret stands (for an input method's
// window) and hands it what an input method commits.
class ITextInputClient
{
public:
    virtual ~ITextInputClient() = default;

    // Whether text is being edited now.
    virtual bool IsTextInputActive() = 0;
    // The caret line as a rectangle in view paper units; false without a
    // caret.
    virtual bool GetInputCaretRect(CRect& paper) = 0;
    // Committed text: first the replacement range (characters from the
    // caret, negative before it) goes, then each character is typed.
    virtual void CommitInput(const QString& text, int replaceFrom, int replaceLength) = 0;
};
