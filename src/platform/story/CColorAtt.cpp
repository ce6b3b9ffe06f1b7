/*
 * Supplies the run-time class data that makes CColorAtt a dynamic kind of CAtt.
 */
#include "platform/story/CColorAtt.h"

namespace Story {

IMPLEMENT_DYNAMIC(CColorAtt, CAtt)

} // namespace Story
