/*
 * Names the album from a string resource and deletes its cache file on destruction.
 */
#include "gallery/albums/CTemporaryAlbum.h"

#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_TEMPORARY_ALBUM = 5660;
}

CTemporaryAlbum::CTemporaryAlbum()
{
    SetName(LoadResString(IDS_TEMPORARY_ALBUM));
}

CTemporaryAlbum::~CTemporaryAlbum()
{
    DeleteCacheFile();
}
