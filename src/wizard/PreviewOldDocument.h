#pragma once

#include <QString>

// Writes a preview picture of a document of an older form to the file;
// false when there is none. The older forms are not read yet, so there is
// never one.
bool PreviewOldDocument(const QString& document, const QString& pictureFile);
