/*
 * Defines the runtime class that SendMailTemplateFactory returns as frame class.
 */
#include "web/export/publish/SendMailFrame.h"

IMPLEMENT_DYNCREATE(SendMailFrame, CObject)
