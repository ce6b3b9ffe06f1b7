/*
 * Gives the abstract text colour its MFC run-time class information.
 */
#include "platform/story/atts/CColorAtt.h"

namespace Story {

IMPLEMENT_DYNAMIC(CColorAtt, CAtt)

} // namespace Story
