/*
 * Defines the run-time class record behind IsKindOf checks on edits.
 */
#include "platform/story/atts/CAttEdit.h"

namespace Story {

IMPLEMENT_DYNAMIC(CAttEdit, CAtt)

} // namespace Story
