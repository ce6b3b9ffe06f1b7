/*
 * Defines the serialization support that CStringArray declares, under schema number 0.
 */
#include "platform/mfc/CStringArray.h"

IMPLEMENT_SERIAL(CStringArray, CObject, 0)
