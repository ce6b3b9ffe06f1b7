#pragma once

class CWnd;

// Offers to trust a published folder for the Flash player when a page
// there plays a Flash file and links outside the site. The program has no
// Flash player settings to change, so nothing is offered.
class FlashSecurityManager
{
public:
    static FlashSecurityManager& Get();
    void OfferTrust(CWnd* window) { (void)window; }
};
