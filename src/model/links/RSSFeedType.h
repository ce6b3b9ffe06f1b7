#pragma once

// What a feed is: a plain RSS feed or a podcast.
enum RSSFeedType
{
    RSSFeedPlain = 0,
    PodCast = 1
};
