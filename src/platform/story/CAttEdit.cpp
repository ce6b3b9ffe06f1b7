#include "platform/story/CAttEdit.h"

namespace Story {

IMPLEMENT_DYNAMIC(CAttEdit, CAtt)

} // namespace Story
