#pragma once

#include "gallery/albums/CAlbum.h"

// The album that lives for one run of the program: always loaded, never
// written, its cache file deleted at the end.
class CTemporaryAlbum : public CAlbum
{
public:
    CTemporaryAlbum();
    ~CTemporaryAlbum() override;

    bool Load() override { return IsLoaded(); }
    bool Save() override { return false; }
};
