#pragma once

#include <vector>

#include "support/web/BrowserDom.h"

class Frame;
class Spread;
class TableObject;

// The lines of text as the text engine composed them, for comparing with
// the browser's: each baseline in pixels from the spread's first page's
// top, and the first and last characters that are not white space.
std::vector<BrowserTextLine> EditorLines(Frame& frame, const Spread& spread);
// The lines of the table's cells, row by row.
std::vector<BrowserTextLine> EditorLines(TableObject& table, const Spread& spread);
