#include "tools/place/MergeHTMLFragmentTool.h"

#include "web/ecommerce/MergeHTMLFragment.h"

IMPLEMENT_DYNCREATE(MergeHTMLFragmentTool, HTMLFragmentTool)

void MergeHTMLFragmentTool::Activate()
{
    // The placement tool's own activation: the fragment tool's would hand
    // over a plain fragment.
    PlacementTool::Activate();
    SetPlacementObject(new MergeHTMLFragment);
}
