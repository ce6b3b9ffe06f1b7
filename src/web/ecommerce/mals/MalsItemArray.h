#pragma once

#include "web/ecommerce/ECommItemArray.h"
#include "web/ecommerce/mals/MalsItem.h"

// The products of a Mal's button; navigation reaches 30, loading 100.
class MalsItemArray : public ECommItemArray<MalsItem>
{
};
