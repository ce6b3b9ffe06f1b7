/*
 * Keeps the settings of a slideshow gallery and turns them into the script options, image list and
 * markup that run it, on a published page or in a stand-alone preview. One attribute table drives
 * both the reset to defaults and the property exchange, and ApplyStyleDefaults then lays a style's
 * own values over the reset ones. The layout methods work from the gallery rectangle in the base
 * and the image rectangle here, so a change to the first has to be followed by the second. For
 * output, the image list is built first because its count feeds the options. Button files are
 * named by index and set number, and the copying, option writing and clean-up code all rely on
 * that same naming.
 */
#include "gallery/objects/PhotoGallery_Standard.h"

#include <algorithm>
#include <cmath>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "document/gallery/CGalleryManager.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/GalleryMarkup.h"
#include "gallery/objects/GalleryPropertyRows.h"
#include "gallery/objects/GallerySupportFolders.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "model/AttributeRows.h"
#include "model/Spread.h"
#include "platform/common/VCAssertFailed.h"
#include "platform/kernel/AttributeTable.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportPageScripts.h"
#include "web/export/HTMLExportTarget.h"

IMPLEMENT_SERIAL(PhotoGallery_Standard, PhotoGallery_Base, 0)

namespace {

// The id handed to GetSupportFileUrl for the picture that a published page names as blankSrc.
constexpr UINT kBlankImage = 3157;
// Divides a page width into the pixels that the script options use.
constexpr int kUnitsPerPixel = 750;

// The order is part of the contract: BuildOptions and WriteHtml pick buttons by fixed index, such
// as 0 and 5 for the ends of a horizontal strip and 6 and 7 for a vertical one. An index of 8 or
// more means the over-image of the same name, so moving an entry would put the wrong picture on a
// button.
const char16_t* const kButtonNames[PhotoGallery_Standard::kButtonCount / 2] = {
    u"rewind", u"previous", u"play", u"pause", u"next", u"forward", u"up", u"down"};

// Runs parallel to kToolTipNames. The last two texts belong to the thumbnail strip's own buttons,
// which is why Reverse and Forward appear twice.
const char16_t* const kToolTips[PhotoGallery_Standard::kToolTipCount] = {
    u"Reverse", u"Previous", u"Play", u"Pause", u"Next", u"Forward", u"Reverse", u"Forward"};

// Colours are kept as text in this 0x form. These constants serve both as table defaults and as
// the second argument of WebColour when the options are written.
const char16_t* const kBorderDefault = u"0x000000";
const char16_t* const kWhite = u"0xffffff";
const char16_t* const kBlack = u"0x000000";

// The option names of the six navigation buttons, then their over-images.
const char16_t* const kNavSources[6] = {u"rewindButtonSrc", u"prevButtonSrc",  u"playButtonSrc",
                                        u"pauseButtonSrc",  u"nextButtonSrc", u"forwardButtonSrc"};
// Must stay in step with kNavSources and with the first six entries of kButtonNames, because one
// loop index selects from all of them.
const char16_t* const kNavOverSources[6] = {u"rewindoverButtonSrc", u"prevoverButtonSrc",
                                            u"playoverButtonSrc",   u"pauseoverButtonSrc",
                                            u"nextoverButtonSrc",   u"forwardoverButtonSrc"};
// The final entry is written through OptionWriter::Last, so whatever stands last here closes the
// option list without a comma.
const char16_t* const kToolTipNames[PhotoGallery_Standard::kToolTipCount] = {
    u"strRewindToolTip", u"strPreviousToolTip", u"strPlayToolTip",       u"strPauseToolTip",
    u"strNextToolTip",   u"strForwardToolTip",  u"strThumbRewindToolTip", u"strThumbForwardToolTip"};

// The result goes into the script unquoted, so it has to be the lower-case JavaScript literal.
CString Bool(bool value)
{
    return CString(value ? u"true" : u"false");
}

// A failed copy is reported here and not returned to the caller, so CopyButtons carries on with
// the remaining files.
void ReportCopyFailure(const char* message)
{
    VCAssertFailed(message, "PhotoGalleryStandard", __FILE__, __LINE__);
}

// One option line of the plug-in call.
class OptionWriter
{
public:
    // Preview options sit one tab deeper than published ones, to line up with the lines
    // BuildPreviewHtml writes itself.
    explicit OptionWriter(bool preview) : m_indent(preview ? u"\t\t" : u"\t") {}
    void Number(const char16_t* name, int value) { Line(name, CString(QString::number(value))); }
    void Flag(const char16_t* name, bool value) { Line(name, Bool(value)); }
    // Adds the quotes and passes the value through ScriptText, so callers hand over plain text;
    // text escaped beforehand would be escaped twice.
    void Text(const char16_t* name, const CString& value) { Line(name, u"'" + GalleryMarkup::ScriptText(value) + u"'"); }
    // Writes the value as it stands, for script variable names and for numbers that are already
    // text. A caller that wants quotes here has to supply them.
    void Raw(const char16_t* name, const CString& value) { Line(name, value); }
    void Blank() { m_text += u"\r\n"; }
    // Ends the object literal: the other writers leave a comma after the value, this one does not.
    // It must be the final call before GetText.
    void Last(const char16_t* name, const CString& value)
    {
        m_text += m_indent + CString(name) + u": '" + GalleryMarkup::ScriptText(value) + u"'\r\n";
    }
    const CString& GetText() const { return m_text; }

private:
    void Line(const char16_t* name, const CString& value)
    {
        m_text += m_indent + CString(name) + u": " + value + u",\r\n";
    }
    CString m_indent;
    CString m_text;
};

} // namespace

// Built once, on the first call, and chained to the base table. ApplyStyleDefaults resets through
// it and ExchangeProperties reads and writes through it, so a new setting without a row here would
// be missed by both. The defaults in the rows are only a starting point, as several are replaced
// per gallery type.
const AttributeTable<PhotoGallery_Standard>& PhotoGallery_Standard::GetAttributeTable()
{
    using namespace Attr;
    using GalleryRows::AlwaysBool;
    using Self = PhotoGallery_Standard;
    constexpr unsigned kFlags = Property | Copied;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(PhotoGallery_Standard), &PhotoGallery_Base::GetAttributeTable(),
        Field(&Self::m_imageRect, u"ImageRect", Rect{}, CRect(), kFlags),
        Field(&Self::m_showThumbs, u"ShowThumbs", AlwaysBool{}, true, kFlags),
        Field(&Self::m_thumbStyle, u"ThumbStyle", AlwaysInt{}, 1, kFlags),
        Field(&Self::m_thumbPos, u"ThumbPos", AlwaysInt{}, 0, kFlags),
        Field(&Self::m_thumbLeft, u"ThumbLeft", AlwaysInt{}, 30, kFlags),
        Field(&Self::m_thumbTop, u"ThumbTop", AlwaysInt{}, 0, kFlags),
        Field(&Self::m_thumbOpac, u"ThumbOpac", AlwaysInt{}, 5, kFlags),
        Field(&Self::m_totalThumbs, u"TotalThumbs", AlwaysInt{}, 5, kFlags),
        Field(&Self::m_thumbSize, u"ThumbSize", AlwaysInt{}, 40, kFlags),
        Field(&Self::m_thumbSpace, u"ThumbSpace", AlwaysInt{}, 10, kFlags),
        Field(&Self::m_showThumbBorder, u"ShowThumbBorder", AlwaysBool{}, true, kFlags),
        Field(&Self::m_thumbBorderCol, u"ThumbBorderCol", AlwaysString{}, CString(kBorderDefault), kFlags),
        Field(&Self::m_thumbHoverCol, u"ThumbHoverCol", AlwaysString{}, CString(kWhite), kFlags),
        Field(&Self::m_thumbActiveCol, u"ThumbActiveCol", AlwaysString{}, CString(kWhite), kFlags),
        Field(&Self::m_thumbBorderWidth, u"ThumbBorderWidth", AlwaysInt{}, 2, kFlags),
        Field(&Self::m_showThumbButtons, u"ShowThumbButtons", AlwaysBool{}, true, kFlags),
        Field(&Self::m_thumbButtonIndent, u"ThumbButtonIndent", AlwaysInt{}, 50, kFlags),
        Field(&Self::m_ctrlPanelPos, u"CtrlPanelPos", AlwaysInt{}, 0, kFlags),
        Field(&Self::m_ctrlPanelTop, u"CtrlPanelTop", AlwaysInt{}, 10, kFlags),
        Field(&Self::m_navBarAtTop, u"NavBarAtTop", AlwaysBool{}, true, kFlags),
        Field(&Self::m_showNavBar, u"ShowNavBar", AlwaysBool{}, true, kFlags),
        Field(&Self::m_navBarAlign, u"NavBarAlign", AlwaysInt{}, 0, kFlags),
        Field(&Self::m_showNavBarCol, u"ShowNavBarCol", AlwaysBool{}, false, kFlags),
        Field(&Self::m_navBarCol, u"NavBarCol", AlwaysString{}, CString(kWhite), kFlags),
        Field(&Self::m_navBarOpac, u"NavBarOpac", AlwaysInt{}, 7, kFlags),
        Field(&Self::m_showCaption, u"ShowCaption", AlwaysBool{}, true, kFlags),
        Field(&Self::m_showCaptionCol, u"ShowCaptionCol", AlwaysBool{}, true, kFlags),
        Field(&Self::m_captionOpac, u"CaptionOpac", AlwaysInt{}, 6, kFlags),
        Field(&Self::m_captionCol, u"CaptionCol", AlwaysString{}, CString(kWhite), kFlags),
        Field(&Self::m_captionTextCol, u"CaptionTextCol", AlwaysString{}, CString(kBlack), kFlags),
        Field(&Self::m_captionFont, u"CaptionFont", AlwaysString{}, CString(u"Courier New"), kFlags),
        Field(&Self::m_captionBold, u"CaptionBold", AlwaysBool{}, false, kFlags),
        Field(&Self::m_captionFontSize, u"CaptionFontSize", AlwaysInt{}, 12, kFlags),
        Field(&Self::m_captionAlign, u"CaptionAlign", AlwaysInt{}, 0, kFlags),
        Field(&Self::m_showCaptionCount, u"ShowCaptionCount", AlwaysBool{}, true, kFlags),
        Field(&Self::m_transitionStyle, u"TransitionStyle", AlwaysInt{}, 1, kFlags),
        Field(&Self::m_staticTime, u"StaticTime", AlwaysInt{}, 2000, kFlags),
        Field(&Self::m_transitTime, u"TransitTime", AlwaysInt{}, 500, kFlags),
        Field(&Self::m_autoPlay, u"AutoPlay", AlwaysBool{}, false, kFlags),
        Field(&Self::m_preloaderStyle, u"PreloaderStyle", AlwaysInt{}, 0, kFlags),
        Field(&Self::m_buttonStyle, u"ButtonStyle", AlwaysInt{}, 0, kFlags));
    return table;
}

PhotoGallery_Standard::PhotoGallery_Standard()
{
    // The tool tips have no row in the attribute table, so the reset in ApplyStyleDefaults does
    // not supply them and they are filled in here.
    for (int i = 0; i < kToolTipCount; ++i)
        m_toolTips[std::size_t(i)] = CString(kToolTips[i]);
    // During construction this virtual call resolves to this class's own version. With the default
    // 390 by 310 rectangle, type 0 gives a thumbnail top of 205 and a control panel top of 260.
    ApplyStyleDefaults(0);
}

QStringList PhotoGallery_Standard::ButtonSetNames()
{
    return {QStringLiteral("Silhouette"), QStringLiteral("Cobalt"),      QStringLiteral("Emerald"),
            QStringLiteral("Tangerine"),  QStringLiteral("Scarlet"),     QStringLiteral("Wimbledon"),
            QStringLiteral("Ash"),        QStringLiteral("Sky"),         QStringLiteral("Strawberry"),
            QStringLiteral("Clementine"), QStringLiteral("Beetle Juice"), QStringLiteral("Aquamarine"),
            QStringLiteral("Onyx"),       QStringLiteral("Quartz"),      QStringLiteral("Mediterranean")};
}

// The kind varies slowest and the shade fastest, so a name's position is three times its kind plus
// its shade: "Flower gray" is 3 * 1 + 1 = 4.
QStringList PhotoGallery_Standard::PreloaderNames()
{
    QStringList names;
    for (const char* kind : {"Marble", "Flower", "Juggler", "Mysteron", "Barber"})
        for (const char* shade : {"black", "gray", "white"})
            names << QStringLiteral("%1 %2").arg(QLatin1String(kind), QLatin1String(shade));
    return names;
}

// Indexes in the lower half give the normal picture and those in the upper half its over-image.
// Index 9 with set 4 wraps to name 1 and yields "tzgallery_previous_over_4.png". Copying, option
// writing and release all go through here, so the names in the page and on disk agree.
CString PhotoGallery_Standard::ButtonFileName(int index, int set)
{
    const int name = index % (kButtonCount / 2);
    const QString over = index >= kButtonCount / 2 ? QStringLiteral("_over") : QString();
    return CString(QStringLiteral("tzgallery_%1%2_%3.png").arg(QString::fromUtf16(kButtonNames[name]), over).arg(set));
}

CString PhotoGallery_Standard::LoadingFileName(int animation)
{
    return CString(QStringLiteral("tzgallery_loading_%1.gif").arg(animation));
}

// Expects the base rectangle to be changed already and gets the old one as an argument. Only the
// right and bottom edges move, by the difference and not in proportion: an image spanning 63 to
// 390 in a gallery widened from 390 to 500 then spans 63 to 500.
void PhotoGallery_Standard::FollowGalleryResize(const CRect& before)
{
    m_imageRect.right += GetWidth() - before.Width();
    m_imageRect.bottom += GetHeight() - before.Height();
}

void PhotoGallery_Standard::CopyBase(const PhotoGallery_Base& other)
{
    // Taken before the base call, which overwrites the rectangle; afterwards the size difference
    // could no longer be worked out.
    const CRect before = GetGalleryRect();
    PhotoGallery_Base::CopyBase(other);
    FollowGalleryResize(before);
}

// Resets all table settings and then applies the ones particular to the gallery type. Position and
// size of the gallery survive, while earlier changes to table settings are lost. An unknown type
// keeps the table defaults with a full-size image and a thumbnail top 110 pixels above the bottom
// edge.
void PhotoGallery_Standard::ApplyStyleDefaults(int galleryType)
{
    // The reset runs over a table chained to the base's, so the rectangle is saved first and put
    // back before the width and height are read from it.
    const CRect gallery = GetGalleryRect();
    Attributes::Reset(GetAttributeTable(), *this);
    SetGalleryRect(gallery);
    const int w = GetWidth();
    const int h = GetHeight();
    m_imageRect = CRect(0, 0, w, h);
    m_thumbTop = h - 110;
    switch (galleryType) {
    case 0:
        m_thumbTop = h - 105;
        m_ctrlPanelTop = h - 50;
        m_navBarOpac = 10;
        m_captionOpac = 10;
        m_captionFont = u"Arial";
        m_showNavBar = false;
        m_thumbButtonIndent = 30;
        m_buttonStyle = 6;
        m_showCaption = false;
        break;
    case 1:
        m_staticTime = 1000;
        m_showThumbs = false;
        m_showNavBar = false;
        m_showCaption = false;
        m_autoPlay = true;
        m_preloaderStyle = 1;
        break;
    case 2:
        m_showThumbs = false;
        m_ctrlPanelPos = 2;
        m_navBarCol = u"0x000000";
        m_navBarOpac = 8;
        m_navBarAlign = 1;
        m_transitionStyle = 2;
        m_preloaderStyle = 2;
        break;
    case 3:
        // Leaves a 63 pixel column on the left for the vertical strip: thumbnails start at 10 and,
        // at the default size of 40 with a 2 pixel border on both sides, end at 54.
        m_imageRect = CRect(63, 0, w, h);
        m_thumbStyle = 3;
        m_thumbPos = 1;
        m_thumbLeft = 10;
        m_totalThumbs = 4;
        m_thumbSpace = 15;
        m_thumbBorderCol = u"0xbf0000";
        m_thumbHoverCol = u"0x6d0000";
        m_thumbActiveCol = u"0xbf0000";
        m_navBarCol = u"0xbf0000";
        m_navBarOpac = 8;
        m_captionOpac = 7;
        m_captionCol = u"0xbf0000";
        m_captionTextCol = u"0xffffff";
        m_captionFont = u"Arial";
        m_captionFontSize = 10;
        m_captionBold = true;
        m_transitionStyle = 3;
        m_buttonStyle = 4;
        m_navBarAtTop = false;
        m_showThumbButtons = false;
        break;
    case 4:
        m_thumbStyle = 4;
        m_thumbPos = 1;
        // The strip stands near the right edge, over the image, which keeps the full width in this
        // style. A 390 pixel gallery puts it at 325.
        m_thumbLeft = w - 65;
        m_thumbHoverCol = u"0xffff8e";
        m_thumbActiveCol = u"0xffee00";
        m_ctrlPanelPos = 2;
        m_navBarAtTop = false;
        m_navBarAlign = 1;
        m_navBarCol = u"0xffffB8";
        m_captionTextCol = u"0xeae597";
        m_captionFont = u"Arial";
        m_captionAlign = 1;
        m_captionBold = true;
        m_transitionStyle = 5;
        m_buttonStyle = 5;
        m_showNavBar = false;
        m_showCaptionCol = false;
        m_thumbButtonIndent = 5;
        break;
    case 5:
        m_thumbStyle = 0;
        m_thumbBorderCol = u"0xffffff";
        m_thumbTop = 5;
        m_thumbSpace = 5;
        m_thumbHoverCol = u"0x000000";
        m_transitionStyle = 0;
        m_thumbBorderWidth = 1;
        m_ctrlPanelPos = 4;
        m_ctrlPanelTop = 50;
        m_showThumbButtons = false;
        m_showCaption = false;
        break;
    case 6:
        m_autoPlay = true;
        m_thumbTop = h - 105;
        m_navBarAtTop = false;
        m_ctrlPanelPos = 1;
        m_showThumbButtons = false;
        m_showCaptionCount = false;
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- layout

int PhotoGallery_Standard::StripLength() const
{
    // Any thumbnail position other than 0 means a vertical strip, measured by height. The limits
    // below and FitThumbs build on this, so they follow the strip's direction by themselves.
    return m_thumbPos != 0 ? GetHeight() : GetWidth();
}

// One slot more than there are thumbnails, which leaves room beside them for the strip's buttons
// and margins. The sum is unsigned, so the largest int does not overflow, and the one count that
// wraps to zero is replaced by 1.
unsigned PhotoGallery_Standard::ThumbSlots() const
{
    // A stored count is outside input: a count of -1 must not divide by zero.
    const unsigned count = unsigned(m_totalThumbs) + 1u;
    return count != 0 ? count : 1u;
}

// An even share of the strip, held between 20 and 150. Five thumbnails on a 390 pixel strip make
// six slots of 65.
int PhotoGallery_Standard::GetMaxThumbSize() const
{
    const unsigned per = unsigned(StripLength()) / ThumbSlots();
    return std::clamp(int(per), 20, 150);
}

int PhotoGallery_Standard::GetMaxThumbSpace() const
{
    // What the slot has left after the thumbnail itself: with slots of 65 and thumbnails of 40,
    // the limit is 25.
    const int difference = int(unsigned(StripLength()) / ThumbSlots()) - m_thumbSize;
    return difference < 0 ? 50 : std::min(difference, 50);
}

int PhotoGallery_Standard::GetHalfStrip() const
{
    return int(unsigned(StripLength()) / 2u);
}

bool PhotoGallery_Standard::IsOpacityThumbStyle() const
{
    return m_thumbStyle >= 4 && m_thumbStyle <= 6;
}

// Sets aside 20 pixels and divides the rest by 20, the smallest size GetMaxThumbSize offers: a 390
// pixel strip allows 370 / 20 = 18.
int PhotoGallery_Standard::GetMaxThumbCount() const
{
    return int(unsigned(StripLength() - 20) / 20u);
}

int PhotoGallery_Standard::GetMaxThumbLeft() const
{
    // The border adds its width on both sides, so a thumbnail of 40 with a border of 2 takes 44.
    // Styles 1 to 3 give up a further thumbnail size: in a 390 pixel gallery the limit is 390 - 40
    // - 44 = 306, against 350 for the other styles.
    const int box = m_showThumbBorder ? m_thumbSize + 2 * m_thumbBorderWidth : m_thumbSize;
    return m_thumbStyle >= 1 && m_thumbStyle <= 3 ? GetWidth() - m_thumbSize - box : GetWidth() - m_thumbSize;
}

int PhotoGallery_Standard::GetMaxThumbTop() const
{
    const int box = m_showThumbBorder ? m_thumbSize + 2 * m_thumbBorderWidth : m_thumbSize;
    return m_thumbStyle >= 1 && m_thumbStyle <= 3 ? GetHeight() - m_thumbSize - box : GetHeight() - box;
}

int PhotoGallery_Standard::GetMaxCtrlPanelTop() const
{
    return GetHeight() - 10;
}

// The width the image leaves unused: 390 - 327 = 63 for the style with the side column. An image
// wider than the gallery gives 0, not a negative value.
int PhotoGallery_Standard::GetFreeWidth() const
{
    return std::max(0, GetWidth() - m_imageRect.Width());
}

int PhotoGallery_Standard::GetFreeHeight() const
{
    return std::max(0, GetHeight() - m_imageRect.Height());
}

// Shrinks the strip in a fixed order: spacing first, then size, then count. Mode 0 may use all
// three steps, mode 1 stops after the size, and higher modes touch the spacing alone. The result
// is false when nothing had to be done; true means the strip was too long, not that the permitted
// steps were enough.
bool PhotoGallery_Standard::FitThumbs(int mode)
{
    // Without thumbnails there is nothing to fit; sums of stored sizes are
    // taken wide, as a damaged file may hold any of them.
    if (m_totalThumbs < 1)
        return false;
    const long long count = m_totalThumbs;
    const long long length = StripLength();
    // There is one gap fewer than there are thumbnails. Five of 40 with gaps of 10 need 4 * 10 + 5
    // * 40 = 240.
    const long long needed = (count - 1) * m_thumbSpace + count * m_thumbSize;
    // One thumbnail size is kept free on top of the strip itself, so the 240 above fit a length of
    // 390, which offers 350, but not a length of 200, which offers 160.
    if (length - m_thumbSize >= needed)
        return false;
    long long excess = needed + m_thumbSize - length;
    // With a length of 200 the excess is 240 + 40 - 200 = 80. The gaps can give 40, so the spacing
    // drops from 10 to 0 and 40 remain for the next step. The count check also keeps the division
    // by count - 1 from dividing by zero.
    if (excess > 0 && m_thumbSpace != 0 && count > 1) {
        const long long cut = std::min(excess, m_thumbSpace * (count - 1));
        m_thumbSpace -= int(cut / (count - 1));
        excess -= cut;
    }
    // Sizes do not go below 20. The remaining 40 spread over five thumbnails take 8 from each, so
    // 40 becomes 32 and no thumbnail has to be dropped.
    if (mode <= 1 && excess > 0 && m_thumbSize > 20) {
        const long long cut = std::min(excess, (m_thumbSize - 20LL) * count);
        m_thumbSize -= int(cut / count);
        excess -= cut;
    }
    // The last resort removes whole thumbnails. The test on the count keeps at least one and also
    // ends the loop when a stored size of zero or less would never use up the excess.
    if (mode == 0)
        while (m_totalThumbs > 1 && excess > 0) {
            --m_totalThumbs;
            excess -= m_thumbSize;
        }
    return true;
}

// The two widths are the image's, not the gallery's. A positive offset grows in the same ratio as
// the image and is then limited so that the right edge stays inside the gallery, which must have
// its new width by now. An offset of 0 or less is kept as it is.
void PhotoGallery_Standard::ScaleImageLeft(int oldWidth, int newWidth)
{
    int left = m_imageRect.left;
    if (left > 0 && oldWidth > 0) {
        left = int(double(newWidth) / double(oldWidth) * left);
        left = left < 0 ? 0 : std::min(left, GetWidth() - newWidth);
    }
    m_imageRect.left = left;
    m_imageRect.right = left + newWidth;
}

// The vertical counterpart of ScaleImageLeft, with the same dependence on the gallery's new height
// being set beforehand.
void PhotoGallery_Standard::ScaleImageTop(int oldHeight, int newHeight)
{
    int top = m_imageRect.top;
    if (top > 0 && oldHeight > 0) {
        top = int(double(newHeight) / double(oldHeight) * top);
        top = top < 0 ? 0 : std::min(top, GetHeight() - newHeight);
    }
    m_imageRect.top = top;
    m_imageRect.bottom = top + newHeight;
}

namespace {
// The image's new extent when the gallery's goes from old to new.
int ScaledExtent(int image, int oldExtent, int newExtent)
{
    // Growth by a single pixel is added directly, because scaling would round it away: an image of
    // 200 in a gallery going from 390 to 391 scales to 200.5, which is cut to 200, whereas this
    // gives 201. Repeated one-pixel steps would otherwise leave the image behind.
    if (newExtent == oldExtent + 1)
        return std::min(newExtent, image + 1);
    // Without a usable old extent there is no ratio, so the image fills the gallery.
    if (oldExtent <= 0)
        return newExtent;
    return std::min(newExtent, int(double(newExtent) / double(oldExtent) * image));
}
} // namespace

void PhotoGallery_Standard::SetGalleryWidth(int oldWidth, int newWidth)
{
    // Comes first because ScaleImageLeft limits the offset by GetWidth(). Going from 390 to 780
    // turns an image of 327 at offset 63 into one of 654 at offset 126, which ends exactly at the
    // new edge.
    PhotoGallery_Base::SetGalleryWidth(oldWidth, newWidth);
    const int oldImage = m_imageRect.Width();
    ScaleImageLeft(oldImage, ScaledExtent(oldImage, oldWidth, newWidth));
}

void PhotoGallery_Standard::SetGalleryHeight(int oldHeight, int newHeight)
{
    PhotoGallery_Base::SetGalleryHeight(oldHeight, newHeight);
    const int oldImage = m_imageRect.Height();
    ScaleImageTop(oldImage, ScaledExtent(oldImage, oldHeight, newHeight));
}

// ---------------------------------------------------------------- writing

CString PhotoGallery_Standard::BuildImageArray(const PhotoGalleryObject& gallery, const CString& id,
                                               const CString& prefix, const CString& indent, bool preview,
                                               int& count) const
{
    CString text;
    // Set before the early return, so a gallery without an image set reports zero entries and not
    // whatever the caller's variable held.
    count = 0;
    const CGalleryObject* set = gallery.GetImageSet();
    if (!set)
        return text;
    const bool limited = preview && gallery.IsPreviewLimited();
    for (const CGalleryImage* image : set->GetImagesInOrder()) {
        if (!image)
            continue;
        // Ends the whole loop, not just this entry, which relies on the images arriving in order.
        // It is tested before the cache check, so images skipped below still use up positions
        // within the limit.
        if (limited && image->GetPosition() > 10)
            break;
        if (!image->IsCached() || image->HasNoExportName())
            continue;
        const CSize size = image->GetExportSize();
        // The script's own counter is incremented in each line, so nImgNum ends up equal to the
        // count returned here. The caption is turned into entities first and escaped for the
        // script last, since the script string is the outer layer and is read first.
        text += indent +
                CString(QStringLiteral("tz_imgArray_%1[nImgNum_%1++] = new tz_galleryimage(\"%2\", %3, %4, \"%5\", "
                                       "\"%6\");\r\n")
                            .arg(id.ToQString(),
                                 GalleryMarkup::ScriptText(prefix + image->GetExportFileName()).ToQString())
                            .arg(size.cx)
                            .arg(size.cy)
                            .arg(GalleryMarkup::ScriptText(prefix + image->GetThumbFileName()).ToQString(),
                                 GalleryMarkup::ScriptText(GalleryMarkup::CaptionEntities(image->GetCaption()))
                                     .ToQString()));
        ++count;
    }
    return text;
}

// Writes the options for both outputs. The preview's order and a few values differ, and its first
// entries, the image array, the total and the zero offset, come from BuildPreviewHtml, so they are
// left out here.
CString PhotoGallery_Standard::BuildOptions(const CString& id, const CString& prefix, const CString& blankSrc,
                                            int count, bool pageCentred, int pageWidth, bool preview) const
{
    OptionWriter out(preview);
    const CRect& g = GetGalleryRect();
    if (!preview) {
        out.Raw(u"imageArray", u"tz_imgArray_" + id);
        out.Raw(u"nTotalImages", u"nImgNum_" + id);
        out.Number(u"nGalleryLeft", g.left);
        out.Number(u"nGalleryTop", g.top);
    }
    out.Number(u"nGalleryWidth", g.Width());
    out.Number(u"nGalleryHeight", g.Height());
    if (preview)
        out.Blank();
    out.Number(u"nImageDivLeft", m_imageRect.left);
    out.Number(u"nImageDivTop", m_imageRect.top);
    out.Number(u"nImageDivWidth", m_imageRect.Width());
    out.Number(u"nImageDivHeight", m_imageRect.Height());
    if (preview)
        out.Blank();
    out.Number(u"nControlBarStyle", m_ctrlPanelPos);
    out.Number(u"nControlBarExternalTop", m_ctrlPanelTop);
    if (preview)
        out.Blank();
    out.Flag(u"bNavBarOnTop", m_navBarAtTop);
    out.Flag(u"bShowNavBar", m_showNavBar);
    out.Number(u"nNavBarAlignment", m_navBarAlign);
    // With the background switched off, the stored colour and opacity stay untouched in the object
    // and fixed values go out in their place.
    if (m_showNavBarCol) {
        out.Text(u"strNavBarColour", GalleryMarkup::WebColour(m_navBarCol, kWhite));
        out.Raw(u"nNavBarOpacity", GalleryMarkup::Tenths(m_navBarOpac));
    } else {
        out.Text(u"strNavBarColour", CString(u"none"));
        out.Raw(u"nNavBarOpacity", CString(u"1.0"));
    }
    out.Number(u"nNavBarIconWidth", 24);
    out.Number(u"nNavBarIconHeight", 24);
    if (preview)
        out.Blank();
    out.Flag(u"bShowCaption", m_showCaption);
    out.Flag(u"bCaptionCount", m_showCaptionCount);
    if (m_showCaptionCol) {
        out.Text(u"strCaptionColour", GalleryMarkup::WebColour(m_captionCol, kWhite));
        out.Raw(u"nCaptionOpacity", GalleryMarkup::Tenths(m_captionOpac));
    } else {
        out.Text(u"strCaptionColour", CString(u"none"));
        out.Raw(u"nCaptionOpacity", CString(preview ? u"'1.0'" : u"1.0"));
    }
    out.Text(u"strCaptionTextColour", GalleryMarkup::WebColour(m_captionTextCol, kBlack));
    out.Number(u"nCaptionFontSize", m_captionFontSize);
    // Picks a fallback that does not repeat the chosen font: "Arial" becomes "Arial,Times New
    // Roman,_sans" and "Courier New" becomes "Courier New,Arial,_sans".
    const bool arial = m_captionFont.ToQString().contains(QStringLiteral("Arial"));
    out.Text(u"strCaptionFontType", m_captionFont + (arial ? u",Times New Roman,_sans" : u",Arial,_sans"));
    // Only 1 and 2 select a side; 0 and any other stored number mean centred.
    out.Text(u"strCaptionAlign", CString(m_captionAlign == 1 ? u"left" : m_captionAlign == 2 ? u"right" : u"center"));
    out.Text(u"strCaptionFontWeight", CString(m_captionBold ? u"bold" : u"normal"));
    if (preview)
        out.Blank();
    out.Flag(u"bShowThumbnails", m_showThumbs);
    out.Number(u"nThumbStyle", m_thumbStyle);
    out.Number(u"nThumbPosition", m_thumbPos);
    out.Number(u"nThumbLeft", m_thumbLeft);
    out.Number(u"nThumbTop", m_thumbTop);
    out.Raw(u"nThumbOpacity", GalleryMarkup::Tenths(m_thumbOpac));
    // The strip is not told to show more thumbnails than there are images: a setting of 5 with 3
    // images written gives 3.
    out.Number(u"nTotalThumbs", std::min(m_totalThumbs, count));
    out.Number(u"nThumbSize", m_thumbSize);
    out.Number(u"nThumbSpacing", m_thumbSpace);
    out.Flag(u"bThumbBorder", m_showThumbBorder);
    out.Text(u"strThumbBorderColour", GalleryMarkup::WebColour(m_thumbBorderCol, kBorderDefault));
    out.Text(u"strThumbBorderHoverColour", GalleryMarkup::WebColour(m_thumbHoverCol, kWhite));
    out.Text(u"strThumbBorderActiveColour", GalleryMarkup::WebColour(m_thumbActiveCol, kWhite));
    if (preview)
        out.Number(u"nColBorderWidth", m_thumbBorderWidth);
    out.Flag(u"bShowThumbnailArrows", m_showThumbButtons);
    out.Number(u"nThumbButtonSize", 24);
    out.Number(u"nThumbButtonIndent", m_thumbButtonIndent);
    if (preview)
        out.Blank();
    else
        out.Number(u"nColBorderWidth", m_thumbBorderWidth);
    out.Number(u"nTransitionStyle", m_transitionStyle);
    out.Number(u"nStaticTime", m_staticTime);
    out.Number(u"nTransitTime", m_transitTime);
    out.Flag(u"bAutoplay", m_autoPlay);
    // A preview names its pictures as set 0 and animation 0 whatever the style is. CopyButtons
    // stores the chosen style's pictures under those same names, so the two have to change
    // together.
    const int set = preview ? 0 : m_buttonStyle;
    const CString loading = prefix + LoadingFileName(preview ? 0 : m_preloaderStyle);
    if (preview) {
        out.Text(u"blankSrc", blankSrc);
        out.Text(u"loadingButtonSrc", loading);
        out.Number(u"loadingButtonSize", 38);
        // The preview writes fixed page values here; the pageCentred and pageWidth arguments count
        // only for a published page.
        out.Flag(u"bPageCentred", false);
        out.Number(u"nPageWidth", 750);
        out.Number(u"nZIndex", 1);
        out.Blank();
    } else {
        out.Number(u"loadingButtonSize", 38);
        out.Flag(u"bPageCentred", pageCentred);
        out.Number(u"nPageWidth", pageWidth);
        out.Number(u"nZIndex", 100);
        out.Text(u"loadingButtonSrc", loading);
        out.Text(u"blankSrc", blankSrc);
    }
    // A horizontal strip borrows the rewind and forward pictures, 0 and 5, while a vertical one
    // uses up and down, 6 and 7. The over-images further down are the same indexes plus 8.
    const bool horizontal = m_thumbPos == 0;
    for (int i = 0; i < 6; ++i)
        out.Text(kNavSources[i], prefix + ButtonFileName(i, set));
    out.Text(u"thumbRewindButtonSrc", prefix + ButtonFileName(horizontal ? 0 : 6, set));
    out.Text(u"thumbForwardButtonSrc", prefix + ButtonFileName(horizontal ? 5 : 7, set));
    if (preview)
        out.Blank();
    for (int i = 0; i < 6; ++i)
        out.Text(kNavOverSources[i], prefix + ButtonFileName(8 + i, set));
    out.Text(u"thumboverRewindButtonSrc", prefix + ButtonFileName(horizontal ? 8 : 14, set));
    out.Text(u"thumboverForwardButtonSrc", prefix + ButtonFileName(horizontal ? 13 : 15, set));
    if (preview)
        out.Blank();
    for (int i = 0; i < kToolTipCount - 1; ++i)
        out.Text(kToolTipNames[i], m_toolTips[std::size_t(i)]);
    out.Last(kToolTipNames[kToolTipCount - 1], m_toolTips[kToolTipCount - 1]);
    return out.GetText();
}

// Copies the chosen buttons and, regardless of that choice, the loading animation. The chosen
// array uses the index order of ButtonFileName. The written callback gets the path of each file
// whose copy succeeded and may be empty.
void PhotoGallery_Standard::CopyButtons(const CString& folder, bool previewNames, bool onlyMissing,
                                        const std::array<bool, kButtonCount>& chosen,
                                        const std::function<void(const CString&)>& written) const
{
    const QDir target(folder.ToQString());
    // Affects the target name alone. The pictures are read from the actual style's folder under
    // that style's number.
    const int nameSet = previewNames ? 0 : m_buttonStyle;
    const CString source = GetGalleryButtonsDir(m_buttonStyle);
    for (int i = 0; i < kButtonCount; ++i) {
        if (!chosen[std::size_t(i)])
            continue;
        const CString to(target.filePath(ButtonFileName(i, nameSet).ToQString()));
        // The folder and the name are joined without a separator, so the folder has to end in one.
        // With no folder the source stays empty, as a bare file name would be looked up in the
        // working directory.
        const CString from = source.IsEmpty() ? CString() : source + ButtonFileName(i, m_buttonStyle);
        if (!GalleryMarkup::CopyFile(from, to, onlyMissing))
            ReportCopyFailure("Button File failed to copy");
        else if (written)
            written(to);
    }
    const CString to(target.filePath(LoadingFileName(previewNames ? 0 : m_preloaderStyle).ToQString()));
    if (!GalleryMarkup::CopyFile(GetGalleryPreloaderFile(m_preloaderStyle), to, onlyMissing))
        ReportCopyFailure("Preloader File failed to copy");
    else if (written)
        written(to);
}

void PhotoGallery_Standard::WriteHtml(PhotoGalleryObject& gallery, HTMLExport& exporter, HTMLExportVisitor&)
{
    // Has to come before anything reads the gallery rectangle, which goes into both the options
    // and the div below.
    gallery.SyncStyleToBounds();
    exporter.UseGalleryScript();
    const CString blank = exporter.GetSupportFileUrl(kBlankImage);
    // The same id forms the script variable names, the selector in the ready code and the id of
    // the div; a difference in any of them would leave the gallery without its images or its
    // place.
    const CString id = GalleryMarkup::ScriptId(gallery.GetObjectID());
    const CString prefix = GalleryMarkup::ImagesPrefix(exporter);
    if (HTMLExportTarget* head = exporter.GetPageTarget()) {
        int count = 0;
        // Must run before the buttons are chosen and the options built, as both depend on the
        // count it returns.
        const CString images = BuildImageArray(gallery, id, prefix, CString(), false, count);
        head->Write(u"\r\n<script type=\"text/javascript\">\r\n" +
                    CString(QStringLiteral("var nImgNum_%1 = 0;\r\ntz_imgArray_%1 = new Array();\r\n").arg(id.ToQString())) +
                    images + u"</script>\r\n");
        // Only the buttons the strip and the bar can show.
        const bool all = count > m_totalThumbs;
        std::array<bool, kButtonCount> chosen{};
        for (int i = 0; i < kButtonCount; ++i) {
            const int name = i % (kButtonCount / 2);
            // With more images than thumbnails the strip has to scroll, so rewind and forward are
            // needed too, and up and down as well for a vertical strip. Otherwise names 1 to 4,
            // previous to next, are enough. The remainder above makes an over-image follow its
            // normal picture.
            chosen[std::size_t(i)] = all ? (m_thumbPos != 0 || (name != 6 && name != 7)) : (name >= 1 && name <= 4);
        }
        const CString& imagesFolder = exporter.GetCurrentPath(HTMLExport::PathImagesAbsolute);
        // Each file copied is recorded twice, once as written by the export and once as belonging
        // to the current page.
        CopyButtons(imagesFolder, false, false, chosen, [&](const CString& path) {
            exporter.AddWrittenFile(path);
            exporter.AddPageFile(path);
        });
        bool centred = false;
        int pageWidth = 0;
        if (Spread* page = exporter.GetCurrentPage()) {
            // Export mode 7 is treated as not centred even when the page is. Without a current
            // page the values above stand: not centred, width 0.
            centred = page->IsCentred() && exporter.GetMode() != 7;
            // Rounds to the nearest pixel, halves upwards: 1125 units are 1.5 pixels and give 2.
            pageWidth = int(std::floor(double(page->GetFirstPageSize().cx) / kUnitsPerPixel + 0.5));
        }
        // Goes into the ready code and not straight into the head, because the div it selects is
        // written to the body and does not exist while the head's script runs.
        exporter.GetPageScripts().documentReadyCode +=
            u"\r\n$('#tz_gallery_" + id + u"').tzgallery({\r\n" +
            BuildOptions(id, prefix, blank, count, centred, pageWidth, false) + u"});\r\n";
    }
    if (HTMLExportTarget* body = exporter.GetBodyTarget()) {
        const CRect& g = GetGalleryRect();
        // The div stays empty for the script to fill. It repeats the position and size given in
        // the options, so both must come from the same rectangle.
        body->Write(CString(QStringLiteral("<div id=\"tz_gallery_%1\" style=\"position:absolute; left:%2; top:%3; "
                                           "width:%4; height:%5; overflow:hidden;\"></div>\r\n")
                                .arg(id.ToQString())
                                .arg(g.left)
                                .arg(g.top)
                                .arg(g.Width())
                                .arg(g.Height())));
    }
}

// Builds a complete page around a single gallery, so the id is simply 1 and the gallery sits at
// the top left corner. All names are written without a folder, which means the scripts and
// pictures have to lie beside the page.
QByteArray PhotoGallery_Standard::BuildPreviewHtml(const PhotoGalleryObject& gallery, bool scrolling,
                                                   bool black) const
{
    CString text = u"<html>\r\n<head>\r\n<title>Tessary Gallery Preview</title>\r\n\r\n";
    for (const char16_t* script : {u"jquery.js", u"jquery.timers.js", u"jquery.tzgallery.js"})
        text += u"<script src=\"" + CString(script) + u"\" type=\"text/javascript\"></script>\r\n";
    text += u"<script type=\"text/javascript\">\r\n\r\n"
            u"\t// Initialise gallery image array ---------------------------------\r\n"
            u"\tvar nImgNum_1 = 0;\r\n\ttz_imgArray_1 = new Array();\r\n";
    int count = 0;
    text += BuildImageArray(gallery, CString(u"1"), CString(), CString(u"\t"), true, count);
    text += u"\r\n\t// Run once when document ready ---------------------------------\r\n"
            u"\t$(document).ready(function() {\r\n\r\n"
            u"\t// Run gallery ---------------------------------\r\n"
            u"\t$('#tz_gallery_1').tzgallery({\r\n\r\n"
            u"\t\timageArray: tz_imgArray_1,\r\n\t\tnTotalImages: nImgNum_1,\r\n\r\n"
            u"\t\tnGalleryLeft: 0,\r\n\t\tnGalleryTop: 0,\r\n";
    text += BuildOptions(CString(u"1"), CString(), CString(u"blank.gif"), count, false, 750, true);
    text += u"\t});\r\n\t})\r\n\r\n</script>\r\n</head>\r\n\r\n";
    text += CString(QStringLiteral("<body bgcolor=\"%1\"%2>\r\n")
                        .arg(black ? QStringLiteral("#000000") : QStringLiteral("#ffffff"),
                             scrolling ? QString() : QStringLiteral(" scroll=\"no\"")));
    text += CString(QStringLiteral("<div id=\"tz_gallery_1\" style=\"position:absolute; top:0; left:0; width:%1; "
                                   "height:%2; overflow:hidden;\"></div>\r\n")
                        .arg(GetWidth())
                        .arg(GetHeight()));
    text += u"</body>\r\n\r\n</html>\r\n\r\n";
    return text.ToQString().toUtf8();
}

// Overwrites what is there, as the file names stay the same when the button style changes and an
// old picture would otherwise remain.
void PhotoGallery_Standard::CopyPreviewButtons(const CString& folder) const
{
    std::array<bool, kButtonCount> all;
    all.fill(true);
    CopyButtons(folder, true, false, all, {});
}

// Differs from CopyPreviewButtons in asking for existing files to be left alone.
void PhotoGallery_Standard::CopyMissingPreviewButtons(const CString& folder) const
{
    std::array<bool, kButtonCount> all;
    all.fill(true);
    CopyButtons(folder, true, true, all, {});
}

void PhotoGallery_Standard::ReleasePreviewButtons(const CGalleryObject& set, CGalleryManager* manager,
                                                  bool keep) const
{
    // An empty path would make QDir stand for the working directory, and the files would then be
    // looked for and deleted there.
    if (set.GetExportPath().IsEmpty())
        return;
    const QDir folder(set.GetExportPath().ToQString());
    std::vector<CString> names;
    // Lists the names that CopyPreviewButtons creates, set 0 and animation 0, not those of the
    // current style.
    for (int i = 0; i < kButtonCount; ++i)
        names.push_back(ButtonFileName(i, 0));
    names.push_back(LoadingFileName(0));
    for (const CString& name : names) {
        // The keep flag matters only with a manager; without one the file is removed at once.
        const CString path(folder.filePath(name.ToQString()));
        if (manager)
            manager->RegisterFile(path, keep);
        else
            QFile::remove(path.ToQString());
    }
}

bool PhotoGallery_Standard::ExchangeProperties(PropertyExchange& ex)
{
    const bool base = PhotoGallery_Base::ExchangeProperties(ex);
    // The exchange stands on the left of the && so that it runs even when the base part has
    // failed; the result is true only if both succeed.
    return Attributes::Exchange(GetAttributeTable(), ex, *this) && base;
}
