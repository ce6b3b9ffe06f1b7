#pragma once

#include <functional>

// Calls a pair of functions around each time the UI thread sleeps waiting
// for events: only the sleep itself, never the handling of what woke it.
// The dispatcher's own signals cannot say that: the glib dispatcher says it
// is about to block before it handles the events of the pass as well.
namespace UiEventWait {

// On the UI thread, once its event dispatcher exists. False (and nothing
// installed) when the dispatcher does not wait through glib.
bool Install(std::function<void()> beforeWait, std::function<void()> afterWait);
void Uninstall();

} // namespace UiEventWait
