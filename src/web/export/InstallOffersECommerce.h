#pragma once

// Whether the installation offers e-commerce ("Misc" "EcommEnableType" of
// the install settings, on when unset).
bool InstallOffersECommerce();
