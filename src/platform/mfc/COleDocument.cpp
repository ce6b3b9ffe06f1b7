/*
 * Supplies the runtime class information for COleDocument, with CDocument as its base.
 */
#include "platform/mfc/COleDocument.h"

IMPLEMENT_DYNAMIC(COleDocument, CDocument)
