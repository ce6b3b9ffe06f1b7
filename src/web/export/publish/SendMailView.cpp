/*
 * Supplies the run-time class record through which SendMailView objects are created dynamically.
 */
#include "web/export/publish/SendMailView.h"

IMPLEMENT_DYNCREATE(SendMailView, CObject)
