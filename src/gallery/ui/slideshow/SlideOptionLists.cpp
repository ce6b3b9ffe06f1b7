/*
 * Holds the choices of the slide show's option fields as fixed tables and hands them out through
 * one function per table. An entry pairs a string resource id for the visible text with the
 * keyword that stands for the choice in the template. The settings pages work with positions in
 * these tables, some of them as fixed numbers, so the order of the entries matters as much as
 * their content. The ids are not in order and cannot be used to work out a position.
 */
#include "gallery/ui/slideshow/SlideOptionLists.h"

namespace SlideOptionLists {

namespace {

constexpr Entry kStartUp[] = {
    {2790, u"Load Album"}, {2791, u"Load Album Then Wait"}, {2792, u"Open Gallery"}};
// Center comes first, ahead of the corners and edges. The timer page uses this table for both the
// timer and the downloader.
constexpr Entry kAlign[] = {{5365, u"Center"},      {5369, u"Top Left"},      {5368, u"Top Center"},
                            {5370, u"Top Right"},   {5366, u"Center Left"},   {5367, u"Center Right"},
                            {5363, u"Bottom Left"}, {5362, u"Bottom Center"}, {5364, u"Bottom Right"}};
constexpr Entry kSequence[] = {{5377, u"Sequential"}, {5376, u"Random"}};
// "Crop to Fit" is also the start of "Crop to Fit All", so keywords have to be compared whole.
constexpr Entry kScale[] = {{5374, u"None"},
                            {5371, u"Crop to Fit"},
                            {5372, u"Crop to Fit All"},
                            {5375, u"Proportional"},
                            {5373, u"Downscale Only"}};
// Hidden is entry 0 here, but 1 in kNavAppearance and kVisibility and 2 in kPreloader. A test for
// it cannot be carried over from one table to another.
constexpr Entry kCaptionAppearance[] = {{1449, u"Hidden"},
                                        {1452, u"Inline"},
                                        {1455, u"Overlay on Rollover"},
                                        {1456, u"Overlay on Rollover (if Available)"},
                                        {1453, u"Overlay Auto"},
                                        {1454, u"Overlay Auto (if Available)"}};
constexpr Entry kCaptionElements[] = {
    {1447, u"Header and Caption"}, {1448, u"Header Only"}, {1445, u"Caption Only"}};
// {imageNumber} occurs alone and again as part of a longer keyword, another case where only a
// whole match tells entries apart.
constexpr Entry kCaptionHeader[] = {{1440, u"{albumDescription}"},
                                    {1441, u"{albumTitle}"},
                                    {1450, u"{imageNumber}"},
                                    {1451, u"{imageNumber}/{imageCount}"},
                                    {0, u""}};
constexpr Entry kCaptionPosition[] = {{1458, u"Top"}, {1457, u"Bottom"}};
constexpr Entry kCaptionAlignment[] = {{1442, u"Center"}, {1443, u"Left"}, {1444, u"Right"}};
constexpr Entry kNavAppearance[] = {{3872, u"Always Visible"},
                                    {3873, u"Hidden"},
                                    {3874, u"Hidden When Gallery Open"},
                                    {3875, u"Visible on Rollover"}};
// Bottom comes first, the reverse of kCaptionPosition and kMediaBarPosition, so index 0 means a
// different edge here.
constexpr Entry kNavPosition[] = {{3939, u"Bottom"}, {3940, u"Top"}};
constexpr Entry kNavGradient[] = {{3936, u"Hidden"},       {3933, u"Concave Light"}, {3932, u"Concave Dark"},
                                  {3935, u"Glass Light"},  {3934, u"Glass Dark"},    {3938, u"Smooth Light"},
                                  {3937, u"Smooth Dark"}};
constexpr Entry kNavLinkType[] = {{3645, u"Thumbnails"}, {3644, u"Number"}};
// Shares three keywords with kScale but has its own text ids and order: "Crop to Fit" is entry 2
// here and entry 1 there.
constexpr Entry kNavPreviewScale[] = {{3642, u"None"}, {3643, u"Proportional"}, {3641, u"Crop to Fit"}};
constexpr Entry kAlbumPreviewStyle[] = {
    {2788, u"Inline Left"}, {2789, u"Inline Right"}, {2787, u"Fill"}, {2786, u"Banner"}};
// The transition page depends on these positions: 0 must stay None, and 4, 8, 9 and 10 must stay
// the styles with a direction. New styles can be added at the end without disturbing it.
constexpr Entry kTransitStyle[] = {{5899, u"None"},
                                   {5893, u"Blur"},
                                   {5894, u"Cross Fade"},
                                   {5897, u"Fade to Background"},
                                   {5895, u"Dissolve"},
                                   {5896, u"Drop"},
                                   {5898, u"Lens"},
                                   {5900, u"Photo Flash"},
                                   {5901, u"Push"},
                                   {5902, u"Wipe"},
                                   {5905, u"Wipe to Background"},
                                   {5904, u"Wipe and Fade to Background"}};
constexpr Entry kTransitDirection[] = {
    {5889, u"Left to Right"}, {5890, u"Right to Left"}, {5891, u"Top to Bottom"}, {5888, u"Bottom to Top"}};
// Visible has to stay entry 0, as the text and timer pages both test for that index to enable the
// fields that depend on it.
constexpr Entry kVisibility[] = {{3640, u"Visible"}, {3639, u"Hidden"}};
constexpr Entry kFeedbackPosition[] = {{2785, u"Inside Content Area"}, {2784, u"Inside Content"}};
// Beam has to stay entry 1 to match the timer page's kBeam, which serves as its default and its
// fallback. The names on the flyout button are taken from this table in the same order.
constexpr Entry kPreloader[] = {{2772, u"Bar"},  {2773, u"Beam"},        {2774, u"Hidden"}, {2775, u"Line"},
                                {2776, u"Pie"},  {2777, u"Pie Spinner"}, {2778, u"Spinner"}};
constexpr Entry kMediaBarAppearance[] = {
    {3741, u"Hidden"}, {3742, u"Always Visible"}, {3743, u"Visible on Rollover"}};
// The same ids and keywords as kCaptionPosition, kept as a separate table so that either can
// change alone.
constexpr Entry kMediaBarPosition[] = {{1458, u"Top"}, {1457, u"Bottom"}};

} // namespace

// The arrays behind these functions have static storage, so their entries and keywords stay valid
// for the whole run of the program.
List StartUp() { return kStartUp; }
List ContentAlign() { return kAlign; }
List ContentSequence() { return kSequence; }
List ContentScale() { return kScale; }
List CaptionAppearance() { return kCaptionAppearance; }
List CaptionElements() { return kCaptionElements; }
List CaptionHeader() { return kCaptionHeader; }
List CaptionPosition() { return kCaptionPosition; }
List CaptionAlignment() { return kCaptionAlignment; }
List NavAppearance() { return kNavAppearance; }
List NavPosition() { return kNavPosition; }
List NavGradient() { return kNavGradient; }
List NavLinkType() { return kNavLinkType; }
List NavPreviewScale() { return kNavPreviewScale; }
List AlbumPreviewStyle() { return kAlbumPreviewStyle; }
List TransitStyle() { return kTransitStyle; }
List TransitDirection() { return kTransitDirection; }
List Visibility() { return kVisibility; }
List FeedbackPosition() { return kFeedbackPosition; }
List Preloader() { return kPreloader; }
List MediaBarAppearance() { return kMediaBarAppearance; }
List MediaBarPosition() { return kMediaBarPosition; }

} // namespace SlideOptionLists
