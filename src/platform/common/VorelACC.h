#pragma once

#include "platform/mfc/CString.h"

// Keyboard-shortcut contexts: which context takes the keys now, and who
// hears the shortcuts of a context that carry a text (a text style's
// name, say). The key bindings themselves live with the windows; this part
// needs none, so the text commands below the windows can listen.
namespace VorelACC {

class Listener
{
public:
    virtual ~Listener() = default;
    // A shortcut of the context was pressed; text is what its entry carries.
    virtual void OnShortcut(int contextId, const CString& text) = 0;
};

// A listener is listed once per context however often it is added.
void AddListener(int contextId, Listener* listener);
void RemoveListener(int contextId, Listener* listener);
// Tells every listener of the context, in the order they were added; a
// listener may leave while it is told.
void RaiseShortcut(int contextId, const CString& text);
int GetListenerCount(int contextId);

// Selects the context that takes the keys; returns the one it replaces.
int SetContext(int contextId);
int GetContext();

} // namespace VorelACC
