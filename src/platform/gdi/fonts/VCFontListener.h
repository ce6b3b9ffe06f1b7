#pragma once

// Told by the font collections when the lists of fonts change. Each
// listener stays registered (VCFontCollections::AddListener) until it
// removes itself.
class VCFontListener
{
public:
    virtual ~VCFontListener() = default;

    // The installed fonts or their web export treatment changed.
    virtual void OnFontsUpdated() {}
    // The recently used fonts changed.
    virtual void OnMRUUpdated() {}
    virtual void OnWebsafeUpdated() {}
    virtual void OnFavouritesUpdated() {}
};
