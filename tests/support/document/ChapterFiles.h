#pragma once

#include <QString>

// A chapter file as far as a book reads it: a package whose summary holds
// the page count and the page-number format.
void WriteChapterFile(const QString& path, int pages, int first = 1, bool continues = true);
// The same as a compound file's summary stream.
void WriteCompoundChapterFile(const QString& path, int pages, int first = 1, bool continues = true);
