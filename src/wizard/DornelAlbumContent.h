#pragma once

#include "platform/mfc/Types.h"
#include "platform/ui/AlbumContentHelper.h"

// The content of the start-up pages' albums: the six detail labels of
// string 5511, and the default item sizes, read from the settings when the
// album keeps them and always written back when it goes.
class DornelAlbumContent : public VorelUiGdi::Album::AlbumContentHelper
{
public:
    static constexpr UINT kDetailLabels = 5511;

    DornelAlbumContent(bool persistent, int number);
    ~DornelAlbumContent() override;
};
