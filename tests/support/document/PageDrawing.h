#pragma once

#include <QImage>

class Spread;

// The spread's first page as the editor draws it into an image at 96 dpi:
// paper and objects with their master pages, without the marks only the
// screen shows (guides, selection).
QImage DrawFirstPageAsEditor(Spread& spread);
