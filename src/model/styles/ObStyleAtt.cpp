#include "model/styles/ObStyleAtt.h"

IMPLEMENT_DYNAMIC(ObStyleAtt, VCObject)
