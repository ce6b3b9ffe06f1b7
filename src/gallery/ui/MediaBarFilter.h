#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/mfc/CString.h"

class IAlbumImage;
class ImageMetaFunctor;

// The media bar's search text as tests on album pictures: groups cut at
// commas, terms at spaces. A picture passes when it passes every test of
// some group; with no group every picture passes. Terms: ":rating<op><n>",
// ":exif…", ":xmp…", ":iptc…" (key "|" value), "^start", any other word
// contained; a lone ":" ends its group.
class MediaBarFilter
{
public:
    static constexpr char16_t kCommand = u':';

    MediaBarFilter();
    ~MediaBarFilter();
    MediaBarFilter(const MediaBarFilter&) = delete;
    MediaBarFilter& operator=(const MediaBarFilter&) = delete;

    // False, changing nothing, when the text is the one held (letter case
    // counts); otherwise it is parsed.
    bool SetFilterText(const CString& text);
    const CString& GetFilterText() const { return m_strFilterText; }
    void ParseFilter();
    void ClearFilter();
    bool Passes(IAlbumImage& image) const;
    bool HasGroups() const { return !m_groups.empty(); }
    const std::vector<std::vector<ImageMetaFunctor*>>& GetGroups() const { return m_groups; }

private:
    CString m_strFilterText;
    std::vector<std::vector<ImageMetaFunctor*>> m_groups;
    std::vector<std::unique_ptr<ImageMetaFunctor>> m_owned;
    // Words after the colon that name a test; nothing fills it yet.
    std::vector<std::pair<CString, ImageMetaFunctor*>> m_named;
};
