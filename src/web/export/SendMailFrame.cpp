/*
 * Gives SendMailFrame its run-time class, with CObject as its base.
 */
#include "web/export/SendMailFrame.h"

IMPLEMENT_DYNCREATE(SendMailFrame, CObject)
