#pragma once

class DornelDoc;

// Regenerates every out-of-date theme-graphic object and navigation bar of
// the document in one step, showing "Refreshing objects" meanwhile (once,
// however the refreshes nest). Records no undo.
void RefreshThemeGraphics(DornelDoc* document);
