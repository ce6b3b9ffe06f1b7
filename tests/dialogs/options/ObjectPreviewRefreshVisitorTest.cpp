/*
 * Sends a visitor with different switches over movies whose previews are up to date, and tells
 * from the preview's state afterwards whether the visitor asked for a new one.
 */
#include <gtest/gtest.h>

#include "dialogs/options/ObjectPreviewRefreshVisitor.h"
#include "model/resources/ResourceHelpers.h"
#include "web/objects/VideoObject.h"

namespace {

// A movie played inline or shown as its picture, its preview made.
std::unique_ptr<VideoObject> Movie(int displayType)
{
    auto movie = std::make_unique<VideoObject>();
    movie->SetDisplayType(displayType);
    movie->UpdatePreview(96, true);
    EXPECT_TRUE(movie->IsPreviewUpToDate());
    return movie;
}

} // namespace

TEST(ObjectPreviewRefreshVisitor, OnlyMoviesPlayedInlineFollowTheFlashSwitch)
{
    struct Case
    {
        bool hosted;
        bool flash;
        bool navBars;
        int displayType;
        bool refreshed;
    };
    // The last row sets the other two switches and leaves flash off, so even an inline movie keeps
    // its preview.
    const Case cases[] = {
        {false, true, false, MediaInline, true},
        {false, true, false, MediaInlineStartOnLoad, true},
        // Shown as a picture: nothing live to make again.
        {false, true, false, MediaPicture, false},
        {true, false, true, MediaInline, false},
    };
    for (const Case& row : cases) {
        const std::unique_ptr<VideoObject> movie = Movie(row.displayType);
        ObjectPreviewRefreshVisitor visitor(row.hosted, row.flash, row.navBars);
        EXPECT_EQ(movie->Accept(&visitor), 0);
        // A refresh shows as a preview that is no longer up to date, hence the negation.
        EXPECT_EQ(movie->IsPreviewUpToDate(), !row.refreshed) << row.displayType << row.flash;
    }
}
