#pragma once

class CMainFrame;
class QMenu;

// The palette submenu as it opens: the palette folder's files in place of
// its placeholder (built once, and again after a palette is saved), each
// loading itself into the active site; the site's own file checked.
void FillPaletteMenu(QMenu& menu, CMainFrame& frame);
