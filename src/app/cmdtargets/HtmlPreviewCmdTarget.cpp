#include "app/cmdtargets/HtmlPreviewCmdTarget.h"

IMPLEMENT_DYNCREATE(HtmlPreviewCmdTarget, VCBaseCommandTarget)
