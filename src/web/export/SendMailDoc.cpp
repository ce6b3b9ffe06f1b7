/*
 * Gives SendMailDoc its run-time class, with CDocument as its base.
 */
#include "web/export/SendMailDoc.h"

IMPLEMENT_DYNCREATE(SendMailDoc, CDocument)
