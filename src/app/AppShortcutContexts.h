#pragma once

class CMainFrame;

// Builds the keyboard-shortcut contexts once, gives them their texts, keys
// and the preview browsers' group, binds them to the main window and
// selects the page view's context. Returns the context it replaced.
int InitShortcutContexts(CMainFrame& frame);
