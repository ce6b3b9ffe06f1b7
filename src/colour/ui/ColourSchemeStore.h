#pragma once

class ColourScheme;

// What the scheme designer's tabs may do with the designer: set and read
// the scheme being designed, and its modified flag.
class ColourSchemeStore
{
public:
    virtual ~ColourSchemeStore() = default;
    virtual void SetScheme(ColourScheme* scheme) = 0;
    virtual ColourScheme* GetScheme() = 0;
    virtual void SetModified(bool modified) = 0;
    virtual bool IsModified() = 0;
};
