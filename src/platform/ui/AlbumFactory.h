#pragma once

#include <memory>

#include "platform/kernel/CRefCount.h"

namespace VorelUiGdi::Album {

class AlbumContentHelper;

// Makes the parts an album window is built from. The program derives from
// it to give the album its own content (labels, remembered sizes).
class AlbumFactory : public Kernel::CRefCount
{
public:
    explicit AlbumFactory(int number) : m_nNumber(number) {}
    ~AlbumFactory() override;

    int GetNumber() const { return m_nNumber; }
    // persistent: the content keeps its sizes between runs.
    virtual std::unique_ptr<AlbumContentHelper> CreateContent(bool persistent) const;

private:
    int m_nNumber;
};

} // namespace VorelUiGdi::Album
