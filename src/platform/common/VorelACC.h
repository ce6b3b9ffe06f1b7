#pragma once

#include <functional>
#include <vector>

#include <boost/ptr_container/ptr_vector.hpp>

#include "platform/common/ContextDef.h"
#include "platform/mfc/CString.h"

// Keyboard-shortcut contexts: which context takes the keys now, which
// command a key sends there, and who hears the shortcuts of a context that
// carry a text (a text style's name, say). Binding keys to a window lives
// with the windows (platform/ui); this part needs none, so the text
// commands below the windows can listen.
namespace VorelACC {

using Contexts = boost::ptr_vector<ContextDef>;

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

// The contexts whose keys are looked up; they stay the caller's. Null
// forgets them.
void SetContexts(Contexts* contexts);
ContextDef* FindContext(int contextId);
// The row a key gives in the current context, or in the context it falls
// back on when it does not bind the key; null when none does.
const AcceleratorDef* FindAccelerator(const Key& key);
// The keys of a command's rows in a context and in those it falls back on,
// the context's own first (what menus show; a key a nearer context gives
// another command is still listed).
std::vector<Key> KeysOfCommand(int contextId, int command);
// A group of the context was replaced: whoever shows keys is told.
void RefreshContext(ContextDef* context);
using RefreshHandler = std::function<void(ContextDef*)>;
void SetRefreshHandler(RefreshHandler handler);

} // namespace VorelACC
