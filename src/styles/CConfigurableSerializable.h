#pragma once

#include "styles/CConfigurable.h"

// A configurable object with an archive form of its own.
class CConfigurableSerializable : public CConfigurable
{
protected:
    CConfigurableSerializable() = default;
    CConfigurableSerializable(const CConfigurableSerializable&) = default;
    CConfigurableSerializable& operator=(const CConfigurableSerializable&) = default;
};
