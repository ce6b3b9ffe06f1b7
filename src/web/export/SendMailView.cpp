/*
 * Gives SendMailView its run-time class, with CObject as its base.
 */
#include "web/export/SendMailView.h"

IMPLEMENT_DYNCREATE(SendMailView, CObject)
