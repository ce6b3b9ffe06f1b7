/*
 * Defines the runtime class through which SendMailDoc objects are created dynamically.
 */
#include "web/export/publish/SendMailDoc.h"

IMPLEMENT_DYNCREATE(SendMailDoc, CDocument)
