/*
 * Makes PasteboardSpread serializable, with Spread as its base, at versionable schema 9.
 */
#include "model/PasteboardSpread.h"

IMPLEMENT_SERIAL(PasteboardSpread, Spread, VERSIONABLE_SCHEMA | 9)
