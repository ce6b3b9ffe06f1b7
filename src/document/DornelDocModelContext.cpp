/*
 * Performs the derived-to-base pointer conversion where DornelDoc is fully defined.
 */
#include "document/DornelDocModelContext.h"

#include "document/DornelDoc.h"

IDornelDoc* ModelContext(DornelDoc* document)
{
    return document;
}
