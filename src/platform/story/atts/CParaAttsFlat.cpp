#include "platform/story/atts/CParaAttsFlat.h"

namespace Story {

IMPLEMENT_SERIAL(CParaAttsFlat, VCObject, 0)

} // namespace Story
