#pragma once

#include <memory>

#include "platform/ui/AlbumFactory.h"

// The album parts of the program's start-up pages: the album's content is
// a DornelAlbumContent, with the labels and item sizes of these pages.
class DornelAlbumFactory : public VorelUiGdi::Album::AlbumFactory
{
public:
    explicit DornelAlbumFactory(int number) : AlbumFactory(number) {}
    ~DornelAlbumFactory() override;

    std::unique_ptr<VorelUiGdi::Album::AlbumContentHelper> CreateContent(bool persistent) const override;
};
