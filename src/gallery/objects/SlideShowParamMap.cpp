/*
 * Converts a slideshow player's settings text into a template whose attribute values are bracketed
 * placeholders, and answers lookups on the tables behind that. ConvertSettingsText finds the
 * nativeParams element, walks the quoted attributes from there to the end of the text, trims each
 * name and asks FindRow for its placeholder. Placeholders carry a key, and the colour functions
 * translate between such keys and slot numbers and format a colour's value. The tables are
 * constant and nothing else is shared between calls.
 */
#include "gallery/objects/SlideShowParamMap.h"

#include <array>

namespace SlideShowParams {

namespace {

// Pairs an attribute name with its placeholder, whose parts are a key, a label and a value. Where
// the value is %s the setting's own text is put in; the mediaPlayer rows hold a fixed value
// instead, which replaces whatever the text had. Attribute names must be unique, since the first
// match wins, but keys may repeat: albumRolloverColor and galleryNavRolloverColor both use
// ALBUMCELL_ROLLCOL and so stand for one setting. The search is linear, so the order of rows is
// free.
const Row kRows[] = {
    {"albumBackgroundColor", "[{ALBUMCELL_BKGRNDCOL|Album Background Colour|%s||}]"},
    {"albumDescColor", "[{ALBM_DESCCOL|Album Description Colour|%s||}]"},
    {"albumDescSize", "[{ALBM_TEXTSIZE|Album Text Size|%s||}]"},
    {"albumPreviewSize", "[{ALBM_PREVIEWSIZE|Album Preview Size|%s||}]"},
    {"albumPreviewStrokeColor", "[{ALBM_PREVSTROKCOL|Album Preview Stroke Colour|%s||}]"},
    {"albumPreviewStrokeWeight", "[{ALBM_PREVSTROKEWEIGHT|Album Preview Stroke Weight|%s||}]"},
    {"albumPreviewStyle", "[{ALBM_PREVSTYLE|Album Preview Style|%s||}]"},
    {"albumRolloverColor", "[{ALBUMCELL_ROLLCOL|Album Rollover Colour|%s||}]"},
    {"albumStrokeAppearance", "[{ALBUMCELL_STROKEVIS|Album Stroke Appearance|%s||}]"},
    {"albumStrokeColor", "[{ALBUMCELL_STROKECOL|Album Stroke Colour|%s||}]"},
    {"albumTitleColor", "[{ALBM_TITLECOL|Album Title Colour|%s||}]"},
    {"albumTitleSize", "[{ALBM_TITLETEXTSIZE|Album Title Text Size|%s||}]"},
    {"audioAutoStart", "[{AUDIO_AUTOSTART|Audio Auto Start|%s||}]"},
    {"audioLoop", "[{AUDIO_LOOP|Audio Loop|%s||}]"},
    {"audioPause", "[{AUDIO_PAUSE|Audio Pause|%s||}]"},
    {"audioVolume", "[{VOLUME|Audio Volume|%s||}]"},
    {"captionAppearance", "[{CAPTION_APPEARANCE|Caption Appearance|%s||}]"},
    {"captionBackgroundAlpha", "[{CAPTION_TRANSPARENCY|Caption Transparency|%s||}]"},
    {"captionBackgroundColor", "[{CAPTION_BKGRNDCOL|Caption Background Colour|%s||}]"},
    {"captionElements", "[{CAPTION_ELEMENTS|Caption Elements|%s||}]"},
    {"captionHeaderBackgroundAlpha", "[{HEADER_TRANSPARENCY|Header Transparency|%s||}]"},
    {"captionHeaderText", "[{CAPTION_HEADER|Caption Header Text|%s||}]"},
    {"captionPosition", "[{CAPTION_POSITION|Caption Position|%s||}]"},
    {"captionTextAlignment", "[{CAPTION_ALIGNMENT|Caption Alignment|%s||}]"},
    {"captionTextColor", "[{CAPTION_TEXTCOL|Caption Text Colour|%s||}]"},
    {"captionTextSize", "[{CAPTION_TEXTSIZE|Caption Text Size|%s||}]"},
    {"contentAlign", "[{CONTENT_ALIGN|Content Alignment|%s||}]"},
    {"contentAreaBackgroundColor", "[{CONTENT_BKGRNDCOL|Content Background Colour|%s||}]"},
    {"contentAreaStrokeAppearance", "[{CONTENT_SHOWSTROKE|Content Show Stroke|%s||}]"},
    {"contentAreaStrokeColor", "[{CONTENT_STROKECOL|Content Stroke Colour|%s||}]"},
    {"contentFrameColor", "[{CONTENT_FRAMECOL|Content Frame Colour|%s||}]"},
    {"contentFramePadding", "[{CONTENT_FRAMEPAD|Content Frame Padding|%s||}]"},
    {"contentOrder", "[{CONTENT_SEQUENCE|Content Sequence|%s||}]"},
    {"contentScale", "[{CONTENT_SCALE|Content Scale|%s||}]"},
    {"feedbackBackgroundColor", "[{FEEDBACK_BKGRNDCOL|Feedback Background Colour|%s||}]"},
    {"feedbackHighlightColor", "[{FEEDBACK_ACTIVECOL|Feedback Active Colour|%s||}]"},
    {"feedbackPreloaderAlign", "[{FEEDBACK_PRELOADALIGN|Feedback Preloader Alignment|%s||}]"},
    {"feedbackPreloaderAppearance", "[{FEEDBACK_PRELOADAPPRNCE|Feedback Prealoader Appearance|%s||}]"},
    {"feedbackPreloaderPosition", "[{FEEDBACK_PRELOADPOS|Feedback Preloader Position|%s||}]"},
    {"feedbackPreloaderTextSize", "[{FEEDBACK_TEXTSIZE|Feedback Prealoader Text Size|%s||}]"},
    {"feedbackTimerAlign", "[{FEEDBACK_TIMERALIGN|Feedback Timer Alignment|%s||}]"},
    {"feedbackTimerAppearance", "[{FEEDBACK_TIMERAPPRNCE|Feedback Timer Appearance|%s||}]"},
    {"feedbackTimerPosition", "[{FEEDBACK_TIMERPOS|Feedback Timer Position|%s||}]"},
    {"galleryAppearance", "[{GALLRY_APPRNCE|Gallery Appearance|%s||}]"},
    {"galleryBackgroundColor", "[{GALLERY_BKGRNDCOL|Gallery Background Colour|%s||}]"},
    {"galleryColumns", "[{ALBM_COLS|Album Columns|%s||}]"},
    {"galleryRows", "[{ALBM_ROWS|Album Rows|%s||}]"},
    {"galleryNavActiveColor", "[{ALBM_NAVACTIVECOL|Album Nav Active Colour|%s||}]"},
    {"galleryNavAppearance", "[{GALLRY_NAVAPPRNCE|Gallery Navigatio Appearance|%s||}]"},
    {"galleryNavInactiveColor", "[{ALBM_NAVINACTIVECOL|Album Nav Inactive Colour|%s||}]"},
    {"galleryNavRolloverColor", "[{ALBUMCELL_ROLLCOL|Album Rollover Colour|%s||}]"},
    {"galleryNavStrokeAppearance", "[{ALBUMCELL_STROKEVIS|Album Stroke Appearance|%s||}]"},
    {"galleryNavStrokeColor", "[{ALBUMCELL_STROKECOL|Album Stroke Colour|%s||}]"},
    {"galleryNavTextColor", "[{ALBM_NAVTEXTCOL|Album Nav Text Colour|%s||}]"},
    {"galleryNavTextSize", "[{ALBM_TEXTSIZE|Album Text Size|%s||}]"},
    {"mediaPlayerAppearance", "[{MEDBAR_APPRNCE|Media Bar Appearance|Visible on Rollover||}]"},
    {"mediaPlayerBackgroundAlpha", "[{MEDBAR_TRANPRNCY|Media Bar Transparency|0.25||}]"},
    {"mediaPlayerBackgroundColor", "[{MEDBAR_BKGRND_COL|Media Bar Background Colour|0x000000||}]"},
    {"mediaPlayerBufferColor", "[{MEDBAR_BUFFR_COL|Media Bar Buffer Colour|0x000000||}]"},
    {"mediaPlayerButtonColor", "[{MEDBAR_BUTTN_COL|Media Bar Button Colour|0xFFFFFF||}]"},
    {"mediaPlayerElapsedBackgroundColor", "[{MEDBAR_ELPSEBKGRND_COL|Media Bar Elapsed Background Colour|0xFFFFFF||}]"},
    {"mediaPlayerElapsedTextColor", "[{MEDBAR_ELPSETEXT_COL|Media Bar Elapsed Text Colour|0x000000||}]"},
    {"mediaPlayerPosition", "[{MEDBAR_POSITION|Media Bar Position|Bottom||}]"},
    {"mediaPlayerProgressColor", "[{MEDBAR_PROG_COL|Media Bar Progress Colour|0xCCCCCC||}]"},
    {"mediaPlayerScale", "[{MEDBAR_SCALE|Media Bar Scale|0.8||}]"},
    {"mediaPlayerTextColor", "[{MEDBAR_TEXT_COL|Media Bar Text Colour|0x999999||}]"},
    {"mediaPlayerTextSize", "[{MEDBAR_TEXTSIZE|Media Bar Text Size|9||}]"},
    {"mediaPlayerVolumeBackgroundColor", "[{MEDBAR_VOLBKGRND_COL|Media Bar Volume Background Colour|0x000000||}]"},
    {"mediaPlayerVolumeHighlightColor", "[{MEDBAR_VOLHIGH_COL|Media Bar Volume Highlight Colour|0xCCCCCC||}]"},
    {"navAppearance", "[{NAV_APPEARANCE|NavBar Appearance Colour|%s||}]"},
    {"navBackgroundColor", "[{NAVBAR_BKGRNDCOL|NavBar Background Colour|%s||}]"},
    {"navButtonColor", "[{NAVBAR_BTNCOL|NavBar Button Colour|%s||}]"},
    {"navButtonsAppearance", "[{NAVBTNS_APPEARANCE|NavBar Buttons Appearance|%s||}]"},
    {"navGradientAppearance", "[{NAV_GRADIENT|NavBar Gradient Appearance|%s||}]"},
    {"navLinkAppearance", "[{NAV_LINKTYPE|Nav Link Type|%s||}]"},
    {"navLinkCurrentColor", "[{NAVBAR_LINKCURRNTCOL|NavBar Link Current Colour|%s||}]"},
    {"navLinkPreviewAppearance", "[{NAV_PREVAPPERANCE|Nav Preview Appearance|%s||}]"},
    {"navLinkPreviewBackgroundColor", "[{NAV_PREVIEWCOL|Nav Preview Colour|%s||}]"},
    {"navLinkPreviewScale", "[{NAV_PREVSCALE|Nav Preview Scale|%s||}]"},
    {"navLinkPreviewSize", "[{NAV_PREVIEWSIZE|Nav Preview Size|%s||}]"},
    {"navLinksBackgroundColor", "[{NAVBAR_LNKBKGRNDCOL|NavBar Link Background Colour|%s||}]"},
    {"navLinkSpacing", "[{NAV_LINKSPACING|Nav Link Spacing|%s||}]"},
    {"navNumberLinkColor", "[{NAVBAR_LNKCOL|Nav Link Background Colour|%s||}]"},
    {"navNumberLinkSize", "[{NAV_NUMLINKSIZE|Nav Number Link Size|%s||}]"},
    {"navPosition", "[{NAV_POSITION|NavBar Position|%s||}]"},
    {"navThumbLinkBackgroundColor", "[{NAVBAR_LNKCOL|Nav Link Background Colour|%s||}]"},
    {"navThumbLinkSize", "[{NAV_THUMBSIZE|Nav Thumbnail Size|%s||}]"},
    {"startup", "[{STARTUP|Start up|%s||}]"},
    {"textStrings", "[{TEXTSTRINGS|Text strings|%s||}]"},
    {"toolAppearanceNav", "[{TOOLTIP_APPRNCE|Tool Tip Appearance|%s||}]"},
    {"toolColor", "[{TOOLTIP_COL|Tool Tip Colour|%s||}]"},
    {"toolLabels", "[{TOOLTIP_LABELS|Tooltip Labels|%s||}]"},
    {"toolTextColor", "[{TOOLTIPTEXT_COL|Tool Tip Text Colour|%s||}]"},
    {"toolTextSize", "[{TOOLTIP_TEXTSIZE|Tool Tip Text Size|%s||}]"},
    {"transitionLength", "[{TRANSIT_LENGTH|Transit Length|%s||}]"},
    {"transitionPause", "[{TRANSIT_PAUSE|Transit Pause|%s||}]"},
    {"transitionDirection", "[{TRANSIT_DIRECTION|Transit Direction|%s||}]"},
    {"transitionStyle", "[{TRANSIT_STYLE|Transit Style|%s||}]"},
    {"typeface", "[{TYPEFACE|Typeface|%s||}]"},
    {"xmlFilePath", "[{IMAGEFILE|Image File|%s||}]"},
};

// A key's place in this list is its slot number, so CONTENT_BKGRNDCOL is 0 and CAPTION_BKGRNDCOL
// is 3; inserting or moving a key renumbers those behind it. The list has to fill kColourSlots,
// because a shorter one still compiles and leaves null entries that GetColourSlot would then
// compare with.
const char16_t* const kColourKeys[kColourSlots] = {
    u"CONTENT_BKGRNDCOL", u"CONTENT_STROKECOL", u"CONTENT_FRAMECOL", u"CAPTION_BKGRNDCOL", u"CAPTION_TEXTCOL", u"NAVBAR_BKGRNDCOL", u"NAVBAR_LNKBKGRNDCOL", u"NAVBAR_BTNCOL", u"NAVBAR_LNKCOL", u"NAVBAR_LINKCURRNTCOL", u"NAV_PREVIEWCOL", u"GALLERY_BKGRNDCOL", u"ALBUMCELL_BKGRNDCOL", u"ALBUMCELL_ROLLCOL", u"ALBUMCELL_STROKECOL", u"ALBM_TITLECOL", u"ALBM_DESCCOL", u"ALBM_PREVSTROKCOL", u"ALBM_NAVACTIVECOL", u"ALBM_NAVINACTIVECOL", u"ALBM_NAVTEXTCOL", u"FEEDBACK_ACTIVECOL", u"TOOLTIP_COL", u"TOOLTIPTEXT_COL", u"MEDBAR_BKGRND_COL", u"MEDBAR_BUTTN_COL", u"MEDBAR_PROG_COL", u"MEDBAR_BUFFR_COL", u"MEDBAR_VOLBKGRND_COL", u"MEDBAR_VOLHIGH_COL", u"MEDBAR_ELPSEBKGRND_COL", u"MEDBAR_ELPSETEXT_COL", u"MEDBAR_TEXT_COL"};

bool IsTrimmed(char c)
{
    return c == '\r' || c == '\t' || c == '\n' || c == '"' || c == ' ';
}

// Strips blanks, tabs, line ends and quotes from both ends, since the bytes between one value and
// the next equals sign include the separators. A line break, a tab, galleryRows and a blank come
// out as galleryRows. Characters inside the name stay, and a name made of trimmed characters alone
// comes out empty.
QByteArray TrimName(const QByteArray& name)
{
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && IsTrimmed(name[begin]))
        ++begin;
    while (end > begin && IsTrimmed(name[end - 1]))
        --end;
    return name.mid(begin, end - begin);
}

} // namespace

// The span views the static table, so it stays valid for the whole run and nobody has to free it.
std::span<const Row> GetMap()
{
    return kRows;
}

// Compares the whole name, case included, so the caller trims it first. The result points into the
// static table, or is null for an unknown name.
const Row* FindRow(const QByteArray& attribute)
{
    for (const Row& row : kRows)
        if (attribute == row.attribute)
            return &row;
    return nullptr;
}

// Any slot outside the list, the -1 of GetColourSlot included, gives null, so callers have to
// check before using the result.
const char16_t* GetColourKey(int slot)
{
    return slot >= 0 && slot < kColourSlots ? kColourKeys[slot] : nullptr;
}

// The reverse of GetColourKey: an exact comparison with the keys in slot order. Attributes that
// share a key share its slot too, and a key not in the list gives -1.
int GetColourSlot(const CString& key)
{
    for (int slot = 0; slot < kColourSlots; ++slot)
        if (key == CString(kColourKeys[slot]))
            return slot;
    return -1;
}

// Gives 0x and six lower-case hexadecimal digits; 255, 128, 0 becomes 0xff8000.
CString FormatColour(int red, int green, int blue)
{
    // The mask keeps the low byte, so a part always fills exactly two digits: 256 is written as
    // 00, where the unmasked number would take three digits and shift the rest.
    return CString(QStringLiteral("0x%1%2%3")
                       .arg(red & 0xFF, 2, 16, QLatin1Char('0'))
                       .arg(green & 0xFF, 2, 16, QLatin1Char('0'))
                       .arg(blue & 0xFF, 2, 16, QLatin1Char('0')));
}

// Edits a copy of the text in place, moving forward one attribute at a time. The status tells the
// outcomes apart, and the converted text is handed over only when the walk reaches the end; one
// unreadable attribute rejects the whole text.
Conversion ConvertSettingsText(const QByteArray& bytes)
{
    Conversion result;
    QByteArray text = bytes;
    const qsizetype first = text.indexOf('<');
    // Drops whatever stands before the first angle bracket, so the converted text begins with
    // markup. Without a bracket the text becomes empty and the next search fails.
    text = first < 0 ? QByteArray() : text.mid(first);
    const qsizetype element = text.indexOf("<nativeParams");
    // With no such element the result goes back as it was constructed, its status untouched.
    if (element < 0)
        return result;
    // sizeof counts the terminating zero, hence the minus one; the first name is looked for
    // directly behind the 13 characters of the tag's start.
    qsizetype nameStart = element + qsizetype(sizeof("<nativeParams")) - 1;
    qsizetype equals = text.indexOf('=', nameStart);
    while (equals >= 0) {
        const QByteArray name = TrimName(text.mid(nameStart, equals - nameStart));
        const qsizetype open = text.indexOf('"', equals + 1);
        // A missing opening quote is carried over as a missing closing one, so the check on close
        // below covers both.
        const qsizetype close = open < 0 ? -1 : text.indexOf('"', open + 1);
        const QByteArray value = close < 0 ? QByteArray() : text.mid(open + 1, close - open - 1);
        // An equals sign inside a value is taken as a sign of a lost quote: in a="x b="y" the
        // value of a would run up to the second quote and read x b=. Empty and blank values are
        // refused as well. The name goes into the result so that the caller can report which
        // attribute stopped the conversion.
        if (close < 0 || value.trimmed().isEmpty() || value.contains('=')) {
            result.status = Conversion::BadAttribute;
            result.attribute = name;
            result.text.clear();
            return result;
        }
        qsizetype after = close + 1;
        const Row* row = FindRow(name);
        // Unknown attributes pass through unchanged. A value that already starts as a placeholder
        // is left alone too, so converting a converted text does not wrap its placeholders a
        // second time.
        if (row && !value.startsWith("[{")) {
            QByteArray placeholder(row->placeholder);
            // Found and replaced by position, not through a format function, so percent signs in
            // the value are plain text. audioVolume with 0.8 becomes [{VOLUME|Audio
            // Volume|0.8||}], while a row without the mark keeps its fixed value.
            const qsizetype slot = placeholder.indexOf("%s");
            if (slot >= 0)
                placeholder.replace(slot, 2, value);
            // The text changes length here, so close no longer fits and the next start is counted
            // from open, which lies before the change. With open at 13 and a placeholder of 29
            // characters, the closing quote is at 43, the blank at 44 and the next name at 45.
            text.replace(open + 1, value.size(), placeholder);
            // The player's files put a blank between attributes: a
            // replaced value's next name starts behind it.
            after = open + 1 + placeholder.size() + 2;
        }
        nameStart = after;
        // Searches the edited text, starting behind the placeholder just written, so an inserted
        // value is never read again as an attribute.
        equals = text.indexOf('=', nameStart);
    }
    // Reached as well when no attribute matched a row; the text is then the input from its first
    // angle bracket on.
    result.status = Conversion::Converted;
    result.text = text;
    return result;
}

} // namespace SlideShowParams
