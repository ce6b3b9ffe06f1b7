/*
 * Creates the default album content and passes the factory's number to it; a derived factory can
 * override this.
 */
#include "platform/ui/AlbumFactory.h"

#include "platform/ui/AlbumContentHelper.h"

namespace VorelUiGdi::Album {

AlbumFactory::~AlbumFactory() = default;

std::unique_ptr<AlbumContentHelper> AlbumFactory::CreateContent(bool persistent) const
{
    return std::make_unique<AlbumContentHelper>(persistent, m_nNumber);
}

} // namespace VorelUiGdi::Album
