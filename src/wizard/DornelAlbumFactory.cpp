/*
 * Makes the start-up pages' album content, passing on the factory's number and the caller's
 * persistence choice.
 */
#include "wizard/DornelAlbumFactory.h"

#include "wizard/DornelAlbumContent.h"

DornelAlbumFactory::~DornelAlbumFactory() = default;

std::unique_ptr<VorelUiGdi::Album::AlbumContentHelper> DornelAlbumFactory::CreateContent(bool persistent) const
{
    return std::make_unique<DornelAlbumContent>(persistent, GetNumber());
}
