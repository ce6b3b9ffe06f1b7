#pragma once

// What a logo parameter's editor tells its owner: a parameter changed the
// logo, so previews redraw.
class CLogoParamsChildInterface
{
public:
    virtual ~CLogoParamsChildInterface() = default;
    virtual void ParamsChanged() = 0;
};
