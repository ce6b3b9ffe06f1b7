#pragma once

class ThemeGraphicObjectRolloverAuto;

// Whether an automatic rollover's link finds its page in the site tree:
// from the page it lies on, the previous or next page in navigation, the
// site's first page, the page above or the first page below.
namespace ThemeGraphicRolloverTargets {
// False with onPage false when the rollover lies on no site page.
bool HasTarget(ThemeGraphicObjectRolloverAuto& rollover, bool& onPage);
// Makes every automatic rollover ask HasTarget (once; later calls do nothing).
void Install();
}
