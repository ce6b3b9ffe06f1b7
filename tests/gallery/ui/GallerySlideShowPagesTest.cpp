// The slide show's settings page, offscreen, on a style folder of the
// test's own: each key shown by its kind's rule, what the controls store,
// the tab set, the enabling rules, styles and settings files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include "gallery/FlashGalleryFixture.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/ui/dialogs/CGalleryFlyoutButton.h"
#include "gallery/ui/dialogs/CGalleryTextLabelDlg.h"
#include "gallery/ui/slideshow/CGalleryPreviewSlideShowDlg.h"
#include "gallery/ui/slideshow/CGallerySlideExportTab.h"
#include "gallery/ui/slideshow/CGallerySlideHyperlinkTab.h"
#include "gallery/ui/slideshow/CGallerySlideTabBase.h"
#include "gallery/ui/slideshow/CGallerySlideTabCtrl.h"
#include "gallery/ui/slideshow/CGallerySlideTextTab.h"
#include "gallery/ui/slideshow/GalleryColourButton.h"
#include "model/Hyperlink.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/ui/VUIEditableListCtrl.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/story/CFontPreviewCombo.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "support/GermanLocale.h"
#include "support/web/AttackStrings.h"

namespace {

using Tab = CGallerySlideTabCtrl;

// Every key the pages edit, with values that sit at the edges of their
// rules.
const char* const kFullStyle = R"(<?xml version="1.0" encoding="UTF-8"?>
<nativeParams
 xmlFilePath="[{IMAGEFILE|Image File|images.xml||}]"
 startup="[{STARTUP|Start up|Load Album Then Wait||}]"
 galleryAppearance="[{GALLRY_APPRNCE|Gallery Appearance|Hidden||}]"
 contentAlign="[{CONTENT_ALIGN|Alignment|Top Center||}]"
 contentOrder="[{CONTENT_SEQUENCE|Order|Random||}]"
 contentScale="[{CONTENT_SCALE|Scale|Crop to Fit All||}]"
 contentAreaBackgroundColor="[{CONTENT_BKGRNDCOL|Background|0xFF8000||}]"
 contentAreaStrokeAppearance="[{CONTENT_SHOWSTROKE|Stroke|Hidden||}]"
 contentAreaStrokeColor="[{CONTENT_STROKECOL|Stroke colour|0x000000||}]"
 contentFrameColor="[{CONTENT_FRAMECOL|Frame colour|0xffffff||}]"
 contentFramePadding="[{CONTENT_FRAMEPAD|Padding|12||}]"
 captionAppearance="[{CAPTION_APPEARANCE|Caption|Overlay Auto||}]"
 captionElements="[{CAPTION_ELEMENTS|Elements|Header Only||}]"
 captionHeaderText="[{CAPTION_HEADER|Header|{imageNumber}/{imageCount}||}]"
 captionPosition="[{CAPTION_POSITION|Position|Bottom||}]"
 captionTextAlignment="[{CAPTION_ALIGNMENT|Alignment|Left||}]"
 captionBackgroundColor="[{CAPTION_BKGRNDCOL|Caption background|0x333333||}]"
 captionTextColor="[{CAPTION_TEXTCOL|Caption text|0xeeeeee||}]"
 captionTextSize="[{CAPTION_TEXTSIZE|Caption size|11||}]"
 captionHeaderBackgroundAlpha="[{HEADER_TRANSPARENCY|Header alpha|0.5||}]"
 captionBackgroundAlpha="[{CAPTION_TRANSPARENCY|Caption alpha|0.29||}]"
 navAppearance="[{NAV_APPEARANCE|Nav|Hidden When Gallery Open||}]"
 navPosition="[{NAV_POSITION|Nav position|Top||}]"
 navGradientAppearance="[{NAV_GRADIENT|Gradient|Glass Dark||}]"
 navBackgroundColor="[{NAVBAR_BKGRNDCOL|Nav background|0x111111||}]"
 navLinksBackgroundColor="[{NAVBAR_LNKBKGRNDCOL|Links background|0x222222||}]"
 navButtonColor="[{NAVBAR_BTNCOL|Buttons|0x444444||}]"
 navButtonsAppearance="[{NAVBTNS_APPEARANCE|Buttons shown|Hide Gallery Button||}]"
 navLinkAppearance="[{NAV_LINKTYPE|Link type|Number||}]"
 navLinkColor="[{NAVBAR_LNKCOL|Link|0x555555||}]"
 navLinkCurrentColor="[{NAVBAR_LINKCURRNTCOL|Current link|0x666666||}]"
 navThumbLinkSize="[{NAV_THUMBSIZE|Thumb size|100,60||}]"
 navNumberLinkSize="[{NAV_NUMLINKSIZE|Number size|14||}]"
 navLinkSpacing="[{NAV_LINKSPACING|Spacing|5||}]"
 navLinkPreviewAppearance="[{NAV_PREVAPPERANCE|Hover|Visible||}]"
 navLinkPreviewScale="[{NAV_PREVSCALE|Hover scale|Proportional||}]"
 navLinkPreviewSize="[{NAV_PREVIEWSIZE|Hover size|150,100||}]"
 navLinkPreviewBackgroundColor="[{NAV_PREVIEWCOL|Hover border|0x777777||}]"
 galleryBackgroundColor="[{GALLERY_BKGRNDCOL|Albums background|0x888888||}]"
 albumBackgroundColor="[{ALBUMCELL_BKGRNDCOL|Cell|0x999999||}]"
 albumRolloverColor="[{ALBUMCELL_ROLLCOL|Rollover|0xaaaaaa||}]"
 albumStrokeAppearance="[{ALBUMCELL_STROKEVIS|Cell stroke|Visible||}]"
 albumStrokeColor="[{ALBUMCELL_STROKECOL|Cell stroke colour|0xbbbbbb||}]"
 albumTitleColor="[{ALBM_TITLECOL|Title|0xcccccc||}]"
 albumDescColor="[{ALBM_DESCCOL|Description|0xdddddd||}]"
 albumDescSize="[{ALBM_TEXTSIZE|Text size|8||}]"
 albumTitleSize="[{ALBM_TITLETEXTSIZE|Title size|9||}]"
 galleryRows="[{ALBM_ROWS|Rows|3||}]"
 galleryColumns="[{ALBM_COLS|Columns|9||}]"
 albumPreviewStyle="[{ALBM_PREVSTYLE|Preview style|Banner||}]"
 albumPreviewSize="[{ALBM_PREVIEWSIZE|Preview size|60,100||}]"
 albumPreviewStrokeWeight="[{ALBM_PREVSTROKEWEIGHT|Preview stroke|2||}]"
 albumPreviewStrokeColor="[{ALBM_PREVSTROKCOL|Preview stroke colour|0x010203||}]"
 galleryNavActiveColor="[{ALBM_NAVACTIVECOL|Active|0x040506||}]"
 galleryNavInactiveColor="[{ALBM_NAVINACTIVECOL|Inactive|0x070809||}]"
 galleryNavTextColor="[{ALBM_NAVTEXTCOL|Nav text|0x0a0b0c||}]"
 transitionStyle="[{TRANSIT_STYLE|Transition|Push||}]"
 transitionDirection="[{TRANSIT_DIRECTION|Direction|Bottom to Top||}]"
 transitionLength="[{TRANSIT_LENGTH|Length|12||}]"
 transitionPause="[{TRANSIT_PAUSE|Pause|0||}]"
 feedbackTimerColor="[{FEEDBACK_ACTIVECOL|Timer|0x0d0e0f||}]"
 feedbackTimerAppearance="[{FEEDBACK_TIMERAPPRNCE|Timer shown|Hidden||}]"
 feedbackTimerPosition="[{FEEDBACK_TIMERPOS|Timer place|Inside Content||}]"
 feedbackTimerAlign="[{FEEDBACK_TIMERALIGN|Timer align|Bottom Center||}]"
 feedbackPreloaderAppearance="[{FEEDBACK_PRELOADAPPRNCE|Downloader|pie spinner||}]"
 feedbackPreloaderTextSize="[{FEEDBACK_TEXTSIZE|Downloader size|12||}]"
 feedbackPreloaderPosition="[{FEEDBACK_PRELOADPOS|Downloader place|Inside Content Area||}]"
 feedbackPreloaderAlign="[{FEEDBACK_PRELOADALIGN|Downloader align|Center||}]"
 typeface="[{TYPEFACE|Typeface|DejaVu Sans,Arial,_sans||}]"
 textStrings="[{TEXTSTRINGS|Labels|||}]"
 toolTipAppearance="[{TOOLTIP_APPRNCE|Tooltips|Visible||}]"
 toolTipLabels="[{TOOLTIP_LABELS|Tooltip labels|Back,Next &amp; on||}]"
 toolTipColor="[{TOOLTIP_COL|Tooltip|0x101112||}]"
 toolTipTextColor="[{TOOLTIPTEXT_COL|Tooltip text|0x131415||}]"
 toolTipTextSize="[{TOOLTIP_TEXTSIZE|Tooltip size|10||}]"
 audioAutoStart="[{AUDIO_AUTOSTART|Audio Auto Start|On||}]"
 audioPause="[{AUDIO_PAUSE|Audio pause|off||}]"
 audioLoop="[{AUDIO_LOOP|Audio loop|ON||}]"
 audioVolume="[{VOLUME|Audio Volume|0.35||}]"
 mediaPlayerAppearance="[{MEDBAR_APPRNCE|Audio bar|Always Visible||}]"
 mediaPlayerPosition="[{MEDBAR_POSITION|Audio bar place|Top||}]"
 mediaPlayerBackgroundAlpha="[{MEDBAR_TRANPRNCY|Audio bar alpha|0.25||}]"
 mediaPlayerScale="[{MEDBAR_SCALE|Audio bar scale|0.8||}]"
 mediaPlayerTextSize="[{MEDBAR_TEXTSIZE|Audio bar size|9||}]"
/>
)";

// A second style, of other colours.
const char* const kPlainStyle = R"(<?xml version="1.0" encoding="UTF-8"?>
<nativeParams
 xmlFilePath="[{IMAGEFILE|Image File|images.xml||}]"
 contentAreaBackgroundColor="[{CONTENT_BKGRNDCOL|Background|0x000080||}]"
 transitionStyle="[{TRANSIT_STYLE|Transition|None||}]"
/>
)";

// Creates the file or replaces its content; the file is closed when the function ends. The folder
// has to exist already. A failed open is recorded as a fatal failure, but the assertion leaves
// only this helper.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A slide show gallery on a style folder of its own, with helpers that reach the page's controls
// by number. The order of the members matters: styles is built before registry, whose set-up asks
// it for a path, and both come before the gallery. The page is made only by Open, so a test can
// prepare the gallery first.
struct SlidePages
{
    SlidePages()
        : registry([this](VCRegistry& install) {
              install.Set(u"Directories", u"GalleryDirSlideShowPro", styles.File(QStringLiteral("styles")));
          })
    {
        // The flags belong to the class, not to one page, so they would carry over from one test
        // to the next in the same process.
        CGalleryPreviewSlideShowDlg::SetProgramFlags(false, false);
        // The folder is made first because QFile does not create missing folders.
        QDir().mkpath(styles.File(QStringLiteral("styles")));
        // The two files become the two entries of the style strip: Full is 0 and Plain is 1.
        WriteFile(styles.File(QStringLiteral("styles/Full.xml")), kFullStyle);
        WriteFile(styles.File(QStringLiteral("styles/Plain.xml")), kPlainStyle);
        QFile::copy(FlashGalleryFolders::Data(QStringLiteral("slideshow/slideshowpro.swf")),
                    styles.File(QStringLiteral("styles/slideshowpro.swf")));
        gallery.GetGalleryObject()->Init(nullptr);
        // Loads the style by its name without the extension. This needs both the registry entry
        // and the files written above.
        gallery.LoadTemplate(CString(u"Full"), nullptr, true);
    }
    ~SlidePages()
    {
        // The page goes first, while the gallery it points to is still alive, and the flags are
        // cleared once no page is left to use them.
        page.reset();
        CGalleryPreviewSlideShowDlg::SetProgramFlags(false, false);
    }

    // Opens a page on the gallery, replacing one already open. The gallery and the class's flags
    // stay, so a test can call this twice to see what outlives a page. Pointers and references
    // into the former page are dead afterwards and have to be fetched again.
    void Open()
    {
        page = std::make_unique<CGalleryPreviewSlideShowDlg>(nullptr, &gallery);
        page->resize(900, 700);
        page->InitDialog();
        page->show();
        QApplication::processEvents();
    }

    CGallerySlideTabBase* Page(Tab::Page which) const { return page->GetTabCtrl()->GetPage(which); }
    // Controls carry their number as object name. The same number can be used on more than one
    // page, as 26182 is on NavBar2 and Album2, so the search starts from the given page. A control
    // of another class counts as not found and is reported with its number.
    template <typename T> T* Find(Tab::Page which, UINT id) const
    {
        T* found = Page(which)->findChild<T*>(QString::number(id));
        EXPECT_NE(found, nullptr) << "control " << id;
        return found;
    }
    QString Shown(Tab::Page which, UINT id) const
    {
        QWidget* control = Page(which)->findChild<QWidget*>(QString::number(id));
        if (auto* combo = qobject_cast<QComboBox*>(control))
            return combo->currentIndex() < 0 ? QStringLiteral("<none>") : combo->currentText();
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            return edit->text();
        if (auto* box = qobject_cast<QCheckBox*>(control))
            return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
        if (auto* flyout = qobject_cast<CGalleryFlyoutButton*>(control))
            return flyout->text();
        return QStringLiteral("<missing>");
    }
    void Choose(Tab::Page which, UINT id, int index) const
    {
        QComboBox* combo = Find<QComboBox>(which, id);
        combo->setCurrentIndex(index);
        // Changing the index from code does not emit activated, which Qt keeps for a choice made
        // by the user, so it is sent by hand.
        emit combo->activated(index);
    }
    void Type(Tab::Page which, UINT id, const QString& text) const { Find<QLineEdit>(which, id)->setText(text); }
    // Gives the text as the template stores it, with its entities still in place.
    QString Value(const char16_t* key) const { return gallery.GetParamTemplate().GetValue(CString(key)).ToQString(); }
    // The page writes this file into the export folder when it stores, so tests use its presence
    // as a sign that something was written.
    QString ParamFile() const
    {
        return (gallery.GetGalleryObject()->GetExportFolder() + u"params.xml").ToQString();
    }

    TempDir styles;
    ScopedRegistryFiles registry;
    GalleryCacheRoot root;
    FlashSlideGalleryObject gallery;
    std::unique_ptr<CGalleryPreviewSlideShowDlg> page;
};

// One line of the table below: the page, the control's number, and the text that SlidePages::Shown
// has to give for it.
struct Shown
{
    Tab::Page page;
    UINT id;
    const char* text;
};

} // namespace

TEST(GallerySlideShowPages, EachKeyIsShownByItsControlsRule)
{
    SlidePages fixture;
    fixture.Open();
    // Some values change on their way to the control. Transparencies are shown in hundredths, so
    // 0.5 gives 50, but volume and bar scale in tenths, so 0.35 gives 3 and 0.8 gives 8. Numbers
    // out of range give a default: the transition length 12 shows as 2 and the pause 0 as 4. On
    // and off are read in any letter case, and of the typeface list only the first name is shown.
    const Shown rows[] = {
        {Tab::Gallery, 26810, "Gallery screen no play"},
        // Exact lists: "Top Center" is not taken for "Center".
        {Tab::Gallery, 26590, "Top center"},
        {Tab::Gallery, 26602, "Random"},
        {Tab::Gallery, 26600, "Crop to fit all"},
        {Tab::Gallery, 26605, "unchecked"},
        {Tab::Gallery, 26596, "12"},
        {Tab::Caption, 24318, "Overlay auto"},
        {Tab::Caption, 24322, "Header only"},
        {Tab::Caption, 24324, "Image progress (eg 3/20)"},
        {Tab::Caption, 24326, "Bottom"},
        {Tab::Caption, 24316, "Left"},
        {Tab::Caption, 24330, "11"},
        {Tab::Caption, 25110, "50"},
        // 0.29 in hundredths is 29, not the 28 a bare truncation gives.
        {Tab::Caption, 24333, "29"},
        {Tab::NavBar1, 25771, "Hidden in album"},
        {Tab::NavBar1, 25769, "Top"},
        {Tab::NavBar1, 25768, "Glass Dark"},
        {Tab::NavBar1, 25728, "checked"},
        {Tab::NavBar1, 25730, "checked"},
        {Tab::NavBar1, 25727, "unchecked"},
        {Tab::NavBar1, 25729, "checked"},
        {Tab::NavBar2, 25776, "Number"},
        // 100,60: both outside 10 to 50, both the default.
        {Tab::NavBar2, 25420, "20"},
        {Tab::NavBar2, 25417, "20"},
        {Tab::NavBar2, 25409, "14"},
        {Tab::NavBar2, 25414, "5"},
        {Tab::NavBar2, 26158, "checked"},
        {Tab::NavBar2, 26175, "Proportional"},
        {Tab::NavBar2, 26182, "150"},
        {Tab::NavBar2, 26171, "100"},
        {Tab::Album1, 24361, "checked"},
        {Tab::Album1, 27040, "8"},
        {Tab::Album2, 24053, "3"},
        {Tab::Album2, 24050, "2"},
        {Tab::Album2, 26180, "Banner"},
        {Tab::Album2, 26182, "60"},
        {Tab::Album2, 26171, "100"},
        {Tab::Album2, 26179, "checked"},
        {Tab::Transition, 27127, "Push"},
        {Tab::Transition, 27118, "Bottom to Top"},
        {Tab::Transition, 27124, "2"},
        {Tab::Transition, 27121, "4"},
        {Tab::Timers, 24925, "Hidden"},
        {Tab::Timers, 24927, "Inside picture"},
        {Tab::Timers, 24923, "Bottom Center"},
        {Tab::Timers, 24915, "Pie Spinner"},
        {Tab::Timers, 24920, "12"},
        {Tab::Text, 27163, "DejaVu Sans"},
        {Tab::Text, 27086, "Visible"},
        {Tab::Text, 27097, "10"},
        {Tab::Audio, 24105, "checked"},
        {Tab::Audio, 24107, "unchecked"},
        {Tab::Audio, 24106, "checked"},
        {Tab::Audio, 24108, "3"},
        {Tab::AudioBar, 25577, "Always visible"},
        {Tab::AudioBar, 25589, "Top"},
        {Tab::AudioBar, 25574, "25"},
        {Tab::AudioBar, 25593, "8"},
        {Tab::AudioBar, 25598, "9"},
    };
    for (const Shown& row : rows)
        EXPECT_EQ(fixture.Shown(row.page, row.id), QString::fromUtf8(row.text)) << "control " << row.id;
    // The background 0xFF8000: red 255, green 128, blue 0.
    const COLORREF background = fixture.Find<GalleryColourButton>(Tab::Gallery, 26592)->GetColour();
    EXPECT_EQ(VorelGDI::GetRedOf(background), 255);
    EXPECT_EQ(VorelGDI::GetGreenOf(background), 128);
    EXPECT_EQ(VorelGDI::GetBlueOf(background), 0);
    // These two are asked of the gallery itself, which has to apply the same limits as the
    // controls: 3 rows are kept, 9 columns are not.
    EXPECT_EQ(fixture.gallery.GetRows(), 3);
    EXPECT_EQ(fixture.gallery.GetColumns(), 2) << "9 columns are outside 1 to 5";
    // Labels the template leaves empty read as the default nine; the
    // tooltips show as the user reads them.
    auto* text = static_cast<CGallerySlideTextTab*>(fixture.Page(Tab::Text));
    // The text is one list parted by commas, nine labels in a fixed order.
    EXPECT_EQ(text->GetLabelText().ToQString(),
              QStringLiteral("Previous Screen,Next Screen,Screen,of,No caption,No title,Playing,Paused,Click play to "
                             "start audio"));
    EXPECT_EQ(fixture.Value(u"TEXTSTRINGS"), QString()) << "written back only when the page stores";
    // The stored text has &amp; here; the page decodes it for display.
    EXPECT_EQ(text->GetTooltipText().ToQString(), QStringLiteral("Back,Next & on"));
}

TEST(GallerySlideShowPages, KeywordsMatchEqualOrContainedAsEachListAsks)
{
    using Lists = CGallerySlideTabBase;
    // One call of FindKeyword: the list, the value to look up, the index to give when nothing
    // matches, whether the whole value must match, and the index expected.
    struct Row
    {
        SlideOptionLists::List list;
        const char16_t* value;
        int fallback;
        bool exact;
        int expected;
    };
    // Letter case does not count, so "bottom center" finds entry 7. "Middle" is not in its list
    // and gives the fallback 0, as "stretch" gives 4. By containment "glass dark (new)" finds
    // entry 4, where an exact match would have given the fallback 3.
    const Row rows[] = {
        {SlideOptionLists::ContentAlign(), u"Top Center", 0, true, 2},
        {SlideOptionLists::ContentAlign(), u"bottom center", 0, true, 7},
        {SlideOptionLists::ContentAlign(), u"Middle", 0, true, 0},
        {SlideOptionLists::ContentScale(), u"Crop to Fit All", 4, true, 2},
        {SlideOptionLists::ContentScale(), u"stretch", 4, true, 4},
        {SlideOptionLists::NavAppearance(), u"Hidden When Gallery Open", 0, true, 2},
        // Containment: the first keyword held by the value wins.
        {SlideOptionLists::CaptionAlignment(), u"Text Right", 0, false, 2},
        {SlideOptionLists::NavGradient(), u"glass dark (new)", 3, false, 4},
        // A list whose keywords hold one another matches exactly, marked
        // so or not.
        {SlideOptionLists::StartUp(), u"Load Album Then Wait", 0, false, 1},
        {SlideOptionLists::StartUp(), u"Load Album", 0, false, 0},
        {SlideOptionLists::TransitStyle(), u"Wipe to Background", 2, false, 10},
        {SlideOptionLists::TransitStyle(), u"Wipe and Fade to Background", 2, false, 11},
        {SlideOptionLists::TransitStyle(), u"Spiral", 2, false, 2},
        {SlideOptionLists::CaptionHeader(), u"", 3, true, 4},
        {SlideOptionLists::NavLinkType(), u"THUMBNAILS", 0, false, 0},
    };
    // FindKeyword is called on the class, so no page has to be open.
    for (const Row& row : rows)
        EXPECT_EQ(Lists::FindKeyword(CString(row.value), row.list, row.fallback, row.exact), row.expected)
            << QString::fromUtf16(row.value).toStdString();
}

TEST(GallerySlideShowPages, ControlsStoreTheirKeysTextAndTheSameTextStoresNothing)
{
    // German writes a decimal comma. The locale is set before the pages are built and, being
    // declared first, is put back after they are gone.
    GermanLocale german;
    SlidePages fixture;
    fixture.Open();
    // Events left from opening are handled before the file is removed, so that a late write cannot
    // bring it back and spoil the check below.
    QApplication::processEvents();
    QFile::remove(fixture.ParamFile());
    // The same text again is no change: nothing is written.
    fixture.Type(Tab::Caption, 24330, QStringLiteral("11"));
    EXPECT_FALSE(QFile::exists(fixture.ParamFile()));

    // Typing alone has to store: no button is pressed and no store is called. The neighbour on the
    // page goes from 0.29 to 29 and back to 0.29, so no hundredth is lost on the round trip.
    fixture.Type(Tab::Caption, 25110, QStringLiteral("33"));
    EXPECT_EQ(fixture.Value(u"HEADER_TRANSPARENCY"), QStringLiteral("0.33")) << "a point whatever the locale";
    EXPECT_EQ(fixture.Value(u"CAPTION_TRANSPARENCY"), QStringLiteral("0.29"));
    EXPECT_TRUE(QFile::exists(fixture.ParamFile()));
    EXPECT_EQ(XmlLintErrors(fixture.ParamFile()), QString());

    // Only the text size is typed, but the title size follows one step above it: 8 and 9 in the
    // style become 12 and 13.
    fixture.Type(Tab::Album1, 27040, QStringLiteral("12"));
    EXPECT_EQ(fixture.Value(u"ALBM_TEXTSIZE"), QStringLiteral("12"));
    EXPECT_EQ(fixture.Value(u"ALBM_TITLETEXTSIZE"), QStringLiteral("13"));

    // Any change on the page stores every key of it.
    fixture.Find<QCheckBox>(Tab::Audio, 24107)->click();
    // Clicking the pause box rewrites the volume too. The control holds tenths, so the style's
    // 0.35 was shown as 3 and comes back as 0.3.
    EXPECT_EQ(fixture.Value(u"VOLUME"), QStringLiteral("0.3"));
    // The click turns the style's "off" into "On". The loop was not touched, yet its "ON" is
    // rewritten in the page's own spelling.
    EXPECT_EQ(fixture.Value(u"AUDIO_PAUSE"), QStringLiteral("On"));
    EXPECT_EQ(fixture.Value(u"AUDIO_LOOP"), QStringLiteral("On"));

    // The scale is typed in tenths but written with two decimals, 5 as 0.50. The transparency
    // beside it is in hundredths, 25 as 0.25.
    fixture.Type(Tab::AudioBar, 25593, QStringLiteral("5"));
    EXPECT_EQ(fixture.Value(u"MEDBAR_SCALE"), QStringLiteral("0.50"));
    EXPECT_EQ(fixture.Value(u"MEDBAR_TRANPRNCY"), QStringLiteral("0.25"));

    // Changing the spacing also stores the thumbnail size as it is shown. The 100,60 of the style
    // was out of range, so its replacement 20,20 is now written for good, while 150,100 was in
    // range and stays.
    fixture.Type(Tab::NavBar2, 25414, QStringLiteral("6"));
    EXPECT_EQ(fixture.Value(u"NAV_THUMBSIZE"), QStringLiteral("20,20"));
    EXPECT_EQ(fixture.Value(u"NAV_PREVIEWSIZE"), QStringLiteral("150,100"));
    EXPECT_EQ(fixture.Value(u"NAV_PREVAPPERANCE"), QStringLiteral("Visible"));

    // Only the padding is typed. The colour is still written again, now with lower case digits.
    fixture.Type(Tab::Gallery, 26596, QStringLiteral("3"));
    EXPECT_EQ(fixture.Value(u"CONTENT_BKGRNDCOL"), QStringLiteral("0xff8000"));
    EXPECT_EQ(fixture.Value(u"CONTENT_ALIGN"), QStringLiteral("Top Center"));
    EXPECT_EQ(fixture.Value(u"CONTENT_SHOWSTROKE"), QStringLiteral("Hidden"));

    // Entry 0 is Inline Left. The 9 columns have been replaced by the default 2. The stroke weight
    // is shown as a check box, so the style's 2 comes back as plain 1.
    fixture.Choose(Tab::Album2, 26180, 0);
    EXPECT_EQ(fixture.Value(u"ALBM_PREVSTYLE"), QStringLiteral("Inline Left"));
    EXPECT_EQ(fixture.Value(u"ALBM_COLS"), QStringLiteral("2"));
    EXPECT_EQ(fixture.Value(u"ALBM_PREVSTROKEWEIGHT"), QStringLiteral("1"));

    // The font: another face is followed by Arial's fallbacks.
    CFontPreviewCombo* font = fixture.Find<CFontPreviewCombo>(Tab::Text, CGallerySlideTextTab::IDC_FONT);
    // Gives -1 where the face is not installed, and the assertion then ends the test.
    const int serif = font->findText(QStringLiteral("DejaVu Serif"));
    ASSERT_GE(serif, 0);
    // Here the index is changed without sending activated, so the change of index alone has to
    // make the page store.
    font->setCurrentIndex(serif);
    EXPECT_EQ(fixture.Value(u"TYPEFACE"), QStringLiteral("DejaVu Serif,Arial,_sans"));
    // The labels were empty in the style. The store caused by the font writes the default nine
    // into the template.
    EXPECT_EQ(fixture.Value(u"TEXTSTRINGS"),
              QStringLiteral("Previous Screen,Next Screen,Screen,of,No caption,No title,Playing,Paused,Click play to "
                             "start audio"));
    EXPECT_EQ(fixture.Value(u"TOOLTIP_LABELS"), QStringLiteral("Back,Next &amp; on")) << "kept as it was";
}

TEST(GallerySlideShowPages, TheButtonSetIsOneKeywordOfTheFourBoxes)
{
    SlidePages fixture;
    fixture.Open();
    // The states of the four boxes and the one keyword that has to stand for them. The first box
    // shows or hides the whole set of buttons.
    struct Row
    {
        bool buttons, play, album, maximize;
        const char* keyword;
    };
    // With the first box off the other three do not matter, which the first two rows show from
    // both ends. With it on, the eight rows cover each combination of the three.
    const Row rows[] = {
        {false, true, true, true, "Hidden"},
        {false, false, false, false, "Hidden"},
        {true, true, true, true, "All Visible"},
        {true, true, true, false, "Hide Full Screen Button"},
        {true, true, false, true, "Hide Gallery Button"},
        {true, true, false, false, "Hide Gallery and Full Screen Buttons"},
        {true, false, true, true, "Hide Display Mode Button"},
        {true, false, true, false, "Hide Display Mode and Full Screen Buttons"},
        {true, false, false, true, "Hide Display Mode and Gallery Button"},
        {true, false, false, false, "Hide Display Mode and Gallery and Full Screen Buttons"},
    };
    for (const Row& row : rows) {
        fixture.Find<QCheckBox>(Tab::NavBar1, 25728)->setChecked(row.buttons);
        fixture.Find<QCheckBox>(Tab::NavBar1, 25730)->setChecked(row.play);
        fixture.Find<QCheckBox>(Tab::NavBar1, 25727)->setChecked(row.album);
        fixture.Find<QCheckBox>(Tab::NavBar1, 25729)->setChecked(row.maximize);
        // Stores by an explicit call once all four boxes are set, so the keyword reflects the
        // complete row and not a state halfway through it.
        fixture.Page(Tab::NavBar1)->StoreToParameters();
        EXPECT_EQ(fixture.Value(u"NAVBTNS_APPEARANCE"), QString::fromUtf8(row.keyword));
        // Read back, the set shows the same boxes, but for a hidden bar,
        // which leaves the other three as they were shown: checked.
        fixture.Page(Tab::NavBar1)->LoadFromParameters();
        EXPECT_EQ(fixture.Find<QCheckBox>(Tab::NavBar1, 25728)->isChecked(), row.buttons);
        // In the second row all boxes are off, so "Hidden" is stored, and loading it has to turn
        // play back on: false || !false is true. With the buttons shown the box must return just
        // as it was set.
        EXPECT_EQ(fixture.Find<QCheckBox>(Tab::NavBar1, 25730)->isChecked(), row.play || !row.buttons);
        EXPECT_EQ(fixture.Find<QCheckBox>(Tab::NavBar1, 25727)->isChecked(), row.album || !row.buttons);
        EXPECT_EQ(fixture.Find<QCheckBox>(Tab::NavBar1, 25729)->isChecked(), row.maximize || !row.buttons);
    }
}

TEST(GallerySlideShowPages, TheAdvancedAndAudioPagesJoinTheTabsWhenOffered)
{
    SlidePages fixture;
    fixture.Open();
    // This reference belongs to the page now open and must not be used after the second Open
    // below.
    CGallerySlideTabCtrl& tabs = *fixture.page->GetTabCtrl();
    EXPECT_EQ(tabs.GetTabCount(), 7);
    EXPECT_EQ(tabs.GetTabBar()->tabText(6), QStringLiteral("Hyperlinks"));
    // Changing this setting updates the tabs at once, adding four. A change made in the gallery is
    // noticed only when RefreshTabSet is called.
    fixture.page->SetShowAdvanced(true);
    ASSERT_EQ(tabs.GetTabCount(), 11);
    EXPECT_EQ(tabs.GetTabBar()->tabText(10), QStringLiteral("General"));
    // Music in an album counts only while albums are on.
    CGalleryObject& images = *fixture.gallery.GetGalleryObject();
    // The album takes a music file even while albums are off, and the count has to stay at 11.
    images.GetAlbum(0).SetFile(CString(u"song.mp3"));
    fixture.page->RefreshTabSet();
    EXPECT_EQ(tabs.GetTabCount(), 11);
    images.EnableAlbums(true);
    fixture.page->RefreshTabSet();
    // With albums on, the two audio pages join at the end: 11 + 2 = 13.
    ASSERT_EQ(tabs.GetTabCount(), 13);
    EXPECT_EQ(tabs.GetTabBar()->tabText(12), QStringLiteral("Audio Bar"));
    // The choice outlives the page: the next one offers the same tabs.
    fixture.Open();
    // Asked of the new page, since tabs refers to the one that Open replaced.
    EXPECT_EQ(fixture.page->GetTabCtrl()->GetTabCount(), 13);
    fixture.page->SetShowAdvanced(false);
    // Down from 13 to 7, not to 9: the audio pages leave together with the advanced ones, although
    // the album still has its music.
    EXPECT_EQ(fixture.page->GetTabCtrl()->GetTabCount(), 7);
    // A tab shows its own page in the area under the tabs.
    fixture.page->GetTabCtrl()->GetTabBar()->setCurrentIndex(Tab::Hyperlinks);
    // The page's number was used as the index in the tab bar, so the order of the tabs has to
    // follow the order of the Page values.
    EXPECT_TRUE(fixture.Page(Tab::Hyperlinks)->isVisible());
    EXPECT_FALSE(fixture.Page(Tab::Gallery)->isVisible());
}

TEST(GallerySlideShowPages, ControlsOpenAndCloseWithTheChoicesTheyDependOn)
{
    SlidePages fixture;
    fixture.Open();
    // isEnabled() is also false when a parent is disabled, so this sees a control as closed
    // whether it was closed itself or with its whole page.
    const auto enabled = [&fixture](Tab::Page page, UINT id) {
        return fixture.Page(page)->findChild<QWidget*>(QString::number(id))->isEnabled();
    };
    // Transition: Push moves in a direction, Blur does not; None has no
    // length but still a pause.
    EXPECT_TRUE(enabled(Tab::Transition, 27118));
    // Entry 1 is Blur, which closes the direction and leaves the length open. Entry 0 below is
    // None, which closes the length as well.
    fixture.Choose(Tab::Transition, 27127, 1);
    EXPECT_FALSE(enabled(Tab::Transition, 27118));
    EXPECT_TRUE(enabled(Tab::Transition, 27124));
    fixture.Choose(Tab::Transition, 27127, 0);
    EXPECT_FALSE(enabled(Tab::Transition, 27124));
    EXPECT_TRUE(enabled(Tab::Transition, 27121));
    EXPECT_EQ(fixture.Value(u"TRANSIT_STYLE"), QStringLiteral("None"));

    // Captions: header only closes the caption transparency, hidden all.
    EXPECT_TRUE(enabled(Tab::Caption, 25110));
    EXPECT_FALSE(enabled(Tab::Caption, 24333));
    // Entry 2 is the opposite of the style's header only: the header's transparency and text
    // close, and the caption's transparency opens.
    fixture.Choose(Tab::Caption, 24322, 2);
    EXPECT_FALSE(enabled(Tab::Caption, 25110));
    EXPECT_FALSE(enabled(Tab::Caption, 24324));
    EXPECT_TRUE(enabled(Tab::Caption, 24333));
    // Entry 0 hides the captions. This has to win over the elements choice made just before, so
    // both transparencies are closed now.
    fixture.Choose(Tab::Caption, 24318, 0);
    for (UINT id : {24322u, 24324u, 24326u, 24316u, 24320u, 24328u, 24330u, 25110u, 24333u})
        EXPECT_FALSE(enabled(Tab::Caption, id)) << id;

    // The bar hidden on the first page closes the whole second page.
    EXPECT_TRUE(enabled(Tab::NavBar2, 25414));
    // The choice is made on one page and has to reach another. IsNavBarVisible gives the state
    // that both pages have to agree with.
    fixture.Choose(Tab::NavBar1, 25771, 1);
    EXPECT_FALSE(fixture.page->IsNavBarVisible());
    for (UINT id : {25776u, 25407u, 25780u, 25409u, 25414u, 26158u, 26175u, 26182u, 26171u, 26168u})
        EXPECT_FALSE(enabled(Tab::NavBar2, id)) << id;
    for (UINT id : {25769u, 25768u, 25763u, 25778u, 25728u, 25730u, 25766u})
        EXPECT_FALSE(enabled(Tab::NavBar1, id)) << id;
    EXPECT_EQ(fixture.Value(u"NAV_APPEARANCE"), QStringLiteral("Hidden"));
    // Numbers take the thumbnails' place.
    EXPECT_TRUE(fixture.Find<QLineEdit>(Tab::NavBar2, 25420)->isHidden());
    // isHidden() asks about the control itself, where isVisible() would also be false for a
    // control whose page is not on screen.
    EXPECT_FALSE(fixture.Find<QLineEdit>(Tab::NavBar2, 25409)->isHidden());

    // Without albums the album pages are closed but for Album Settings.
    EXPECT_TRUE(enabled(Tab::Album1, 24199));
    EXPECT_FALSE(enabled(Tab::Album1, 24130));
    EXPECT_FALSE(enabled(Tab::Album2, 24053));
    // The gallery is changed directly, behind the page's back, so the page has to be asked to work
    // out its states again.
    fixture.gallery.GetGalleryObject()->EnableAlbums(true);
    fixture.page->UpdateTabStates();
    EXPECT_TRUE(enabled(Tab::Album1, 24130));
    // Banner: no width, but a height.
    EXPECT_FALSE(enabled(Tab::Album2, 26182));
    EXPECT_TRUE(enabled(Tab::Album2, 26171));

    // Timers: a hidden timer has no place; only Beam has a text size.
    EXPECT_FALSE(enabled(Tab::Timers, 24927));
    // The style's downloader is a pie spinner, so its text size is closed even though a size of 12
    // is stored and shown.
    EXPECT_FALSE(enabled(Tab::Timers, 24920));
    // Entry 0 shows the timer, which opens the choice of its place.
    fixture.Choose(Tab::Timers, 24925, 0);
    EXPECT_TRUE(enabled(Tab::Timers, 24927));

    // The audio bar hidden closes its page.
    fixture.Choose(Tab::AudioBar, 25577, 0);
    EXPECT_FALSE(enabled(Tab::AudioBar, 25589));
    EXPECT_FALSE(enabled(Tab::AudioBar, 25596));
    // The choice that hid the bar must stay open, or the user could not show the bar again.
    EXPECT_TRUE(enabled(Tab::AudioBar, 25577));
}

TEST(GallerySlideShowPages, AnotherStyleResetsTheSchemeLinksAndReloadsThePages)
{
    SlidePages fixture;
    fixture.Open();
    VorelUiGdi::CGridCtrl& strip = *fixture.page->GetStyleGrid();
    ASSERT_EQ(strip.GetItemCount(), 2);
    // The strip already stands on Full, because the gallery was loaded with it. That is not yet a
    // choice made on the page, so the first OnStyleChosen below still applies the style.
    EXPECT_EQ(strip.GetCurrentItem(), 0);
    fixture.page->SetShowAdvanced(true);
    // The first choice applies the style; the same again does nothing.
    fixture.page->OnStyleChosen();
    // The slot serves as a marker. Applying a style sets it back to -1, so finding the 3 again
    // shows that the second call applied nothing.
    fixture.gallery.SetColourSlot(0, 3);
    fixture.page->OnStyleChosen();
    EXPECT_EQ(fixture.gallery.GetColourSlot(0), 3);
    strip.SelectItem(1);
    fixture.page->OnStyleChosen();
    EXPECT_EQ(fixture.gallery.GetTemplateName(), CString(u"Plain"));
    EXPECT_EQ(fixture.gallery.GetColourSlot(0), -1);
    const COLORREF background = fixture.Find<GalleryColourButton>(Tab::Gallery, 26592)->GetColour();
    // The Plain style has 0x000080, whose last two digits are the blue part.
    EXPECT_EQ(VorelGDI::GetBlueOf(background), 0x80);
    EXPECT_EQ(fixture.Shown(Tab::Transition, 27127), QStringLiteral("None"));
    // The page remembers the index of the style it applied last, which lets it tell a new choice
    // from a repeated one.
    EXPECT_EQ(fixture.page->GetLastStyleIndex(), 1);
}

TEST(GallerySlideShowPages, SettingsFilesAreImportedWholeOrNotAtAll)
{
    SlidePages fixture;
    fixture.Open();
    // The General page can be fetched although its tab is not offered yet: the pages exist whether
    // or not they are in the tab bar.
    auto* general = static_cast<CGallerySlideExportTab*>(fixture.Page(Tab::General));
    const QString bad = fixture.styles.File(QStringLiteral("notes.xml"));
    // This is well-formed XML with another root element, so it has to be turned down for its
    // content, not for its syntax.
    WriteFile(bad, "<?xml version=\"1.0\"?><notes/>");
    // The whole text is kept for comparison, so a single parameter taken over from the refused
    // file would be noticed.
    const QString before = fixture.gallery.GetParamTemplate().GetText().ToQString();
    {
        // Answers the file dialog with the given path for as long as the block lasts, so no window
        // waits for a user.
        ScriptedFileDialogs files;
        files.AnswerPath(CString(bad));
        general->OnImportSettings();
    }
    EXPECT_EQ(fixture.gallery.GetParamTemplate().GetText().ToQString(), before);
    EXPECT_EQ(fixture.page->GetStyleGrid()->GetSelectedItems(), std::vector<int>{0}) << "the strip keeps its style";
    EXPECT_EQ(fixture.Shown(Tab::Transition, 27127), QStringLiteral("Push"));

    // Exported, the settings come back; the folder is remembered.
    fixture.page->SetShowAdvanced(true);
    // Writes the page's default labels into the template before the export, where they would
    // otherwise still be empty.
    fixture.Page(Tab::Text)->StoreToParameters();
    fixture.Type(Tab::Transition, 27121, QStringLiteral("9"));
    const QString saved = fixture.styles.File(QStringLiteral("saved.xml"));
    {
        ScriptedFileDialogs files;
        files.AnswerPath(CString(saved));
        general->OnExportSettings();
    }
    // Changed after the export, so the 9 expected below can only have come from the file.
    fixture.Type(Tab::Transition, 27121, QStringLiteral("20"));
    {
        ScriptedFileDialogs files;
        files.AnswerPath(CString(saved));
        general->OnImportSettings();
        ASSERT_EQ(files.GetAsked().size(), 1u);
        // The import dialog opens in the folder the export used. Comparing as QDir and not as text
        // lets a trailing slash make no difference.
        EXPECT_EQ(QDir(files.GetAsked()[0].GetInitialDir().ToQString()), QDir(fixture.styles.File(QString())));
    }
    EXPECT_EQ(fixture.Value(u"TRANSIT_PAUSE"), QStringLiteral("9"));
    EXPECT_EQ(fixture.Shown(Tab::Transition, 27121), QStringLiteral("9"));
    // Imported settings belong to no style of the strip, so the index is -1 and nothing stays
    // selected.
    EXPECT_EQ(fixture.page->GetLastStyleIndex(), -1);
    EXPECT_EQ(fixture.page->GetStyleGrid()->GetSelectedCount(), 0);
}

TEST(GallerySlideShowPages, ImageLinksAreMadeAndClearedOnTheHyperlinksPage)
{
    SlidePages fixture;
    fixture.Open();
    // A new gallery has no link object at all; the first click creates it.
    ASSERT_EQ(fixture.gallery.GetImageLink(), nullptr);
    EXPECT_FALSE(fixture.Find<QComboBox>(Tab::Hyperlinks, CGallerySlideHyperlinkTab::IDC_TARGET_TYPE)->isEnabled());
    EXPECT_TRUE(fixture.Find<QCheckBox>(Tab::Hyperlinks, CGallerySlideHyperlinkTab::IDC_USE_POPUP)->isHidden());
    // click() acts like the user's mouse: it turns the box over and sends the signals of a real
    // click, which setChecked does not do in full.
    fixture.Find<QCheckBox>(Tab::Hyperlinks, CGallerySlideHyperlinkTab::IDC_PROVIDE)->click();
    ASSERT_NE(fixture.gallery.GetImageLink(), nullptr);
    EXPECT_EQ(fixture.gallery.GetImageLink()->GetType(), int(Hyperlink::Image));
    EXPECT_TRUE(fixture.Find<QComboBox>(Tab::Hyperlinks, CGallerySlideHyperlinkTab::IDC_TARGET_TYPE)->isEnabled());
    fixture.Find<QCheckBox>(Tab::Hyperlinks, CGallerySlideHyperlinkTab::IDC_PROVIDE)->click();
    // Clearing keeps the link object and only sets its type to NoLink, so code that asks for a
    // link has to check the type as well as the pointer.
    EXPECT_EQ(fixture.gallery.GetImageLink()->GetType(), int(Hyperlink::NoLink));
}

TEST(GallerySlideShowPages, AttackTextsAsLabelsKeepTheParameterFileWellFormed)
{
    SlidePages fixture;
    fixture.Open();
    auto* text = static_cast<CGallerySlideTextTab*>(fixture.Page(Tab::Text));
    for (const QString& attack : AttackStrings()) {
        // A new script for each text, since the answer refers to the loop's current string.
        ScriptedDialogs dialogs;
        dialogs.AnswerOK([&attack](QWidget& window) {
            VUIEditableListCtrl& list = *static_cast<CGalleryTextLabelDlg&>(window).GetList();
            list.EditCell(0, 0);
            // The text is left in the open cell editor. OK has to take it over from there, as a
            // user may press OK without leaving the cell first.
            list.GetEditControl()->setText(attack);
        });
        text->OnEditLabels();
        EXPECT_EQ(XmlLintErrors(fixture.ParamFile()), QString()) << attack.toStdString();
        // Read back, the page shows the label as typed (less its commas).
        text->LoadFromParameters();
        // The expected label is built by the page's rules: outer spaces go, and so do commas,
        // because a comma parts one label from the next. " a,b " becomes "ab".
        QString typed = attack.trimmed();
        typed.remove(u',');
        // The comma added at the end makes the whole first label match: "ab," is not the start of
        // "abc,Next Screen".
        EXPECT_TRUE(text->GetLabelText().ToQString().startsWith(typed + u','))
            << attack.toStdString() << " read back as " << text->GetLabelText().ToQString().toStdString();
    }
}
