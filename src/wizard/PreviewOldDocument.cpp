/*
 * Answers false for any document and ignores both paths.
 */
#include "wizard/PreviewOldDocument.h"

bool PreviewOldDocument(const QString&, const QString&)
{
    return false;
}
