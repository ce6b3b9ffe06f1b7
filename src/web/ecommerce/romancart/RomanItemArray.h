#pragma once

#include "web/ecommerce/ECommItemArray.h"
#include "web/ecommerce/romancart/RomanItem.h"

// The items of a RomanCart button, up to 100.
class RomanItemArray : public ECommItemArray<RomanItem>
{
};
