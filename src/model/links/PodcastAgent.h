#pragma once

// How a link to a feed subscribes to it: the feed's own address, or
// through a reader service. Any other number behaves as the first.
enum PodcastAgent
{
    RSSStandard = 0,
    GoogleReader = 1,
    MyYahoo = 2,
    ITunes = 3
};
