// Writes a few small valid inputs for every fuzz target with the
// project's own writers: seeds/<target>/<name> below the folder given.
// Targets that read several forms take a selector byte first (see
// FuzzSupport.h); the seeds start with the one their form needs.

#include <cstdio>

#include "FuzzSupport.h"
#include "SeedFamilies.h"
#include "SeedWriting.h"

// Turns one command-line argument into the output folder and then runs the seed functions one
// after another in a single process. They take no arguments and return nothing to main, so the
// folder reaches them through the shared g_out and trouble comes back through g_failed. The widget
// start and the folder therefore have to be in place before the first of them. The exit status is
// 0 on success, 1 when the folder cannot be made or g_failed is set, and 2 for wrong usage.
int main(int argc, char** argv)
{
    // argc counts the program name too, so 2 means exactly one folder; a path with an unquoted
    // space arrives as two arguments and is refused.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    // The toolbar layouts are written from real windows.
    Fuzz::StartWithWidgets();
    // The argument comes in the system's local encoding; a relative path is taken against the
    // current directory.
    g_out = QDir(QString::fromLocal8Bit(argv[1]));
    // Makes the folder itself with any missing parents, and also succeeds if it already exists, so
    // a repeated run gets past this point.
    if (!g_out.mkpath(".")) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    // No result is checked between these calls, so a g_failed set early does not make main skip
    // the later ones.
    TreeSeeds();
    PropertySeeds();
    PackageSeeds();
    StorySeeds();
    TableSeeds();
    TableObjectSeeds();
    CalendarSeeds();
    TabbedTextSeeds();
    TableClipboardSeeds();
    TableImporterSeeds();
    TextImportSeeds();
    InstantEffectsSeeds();
    StyleSheetSeeds();
    OldObjectStylesSeeds();
    GdiSeeds();
    ResourceSeeds();
    ResourceArchiveSeeds();
    RegistrySeeds();
    UserDictionarySeeds();
    WizardCatalogueSeeds();
    ColourSchemeSeeds();
    LineStyleSeeds();
    PictureSeeds();
    LinkSeeds();
    RSSFeedSeeds();
    NavMenuSettingsSeeds();
    PageHintSeeds();
    ClipboardSeeds();
    FillThumbnailSeeds();
    SettingsArchiveSeeds();
    SiteListSeeds();
    HostingStatusSeeds();
    SiteTreeSeeds();
    SiteFoldersSeeds();
    DocModelSeeds();
    PrintSettingsSeeds();
    BitmapResourceSeeds();
    BorderSeeds();
    DocSignatureSeeds();
    EmbeddedFontSeeds();
    DocumentPackageSeeds();
    QuickShapeSeeds();
    CompoundDocumentSeeds();
    TextLayoutSeeds();
    TextFrameSeeds();
    ArtTextSeeds();
    PathTextSeeds();
    OutlineFrameSeeds();
    ThreeDSeeds();
    PictureFrameSeeds();
    VectorPictureSeeds();
    MergeAreaSeeds();
    MergeProviderSeeds();
    BitmapObjectSeeds();
    RetouchedBitmapSeeds();
    BitmapPictureSeeds();
    SaneFrameSeeds();
    GlyphObjectSeeds();
    MetafileSeeds();
    EpsSeeds();
    PdfSeeds();
    FontTablesSeeds();
    DesktopEntrySeeds();
    TranslationFileSeeds();
    TitleCaseExceptionsSeeds();
    CommandBarsLayoutSeeds();
    NavBarSeeds();
    ThemeGraphicSeeds();
    DockStateSeeds();
    WebObjectSeeds();
    WebFormSeeds();
    SwfHeaderSeeds();
    PVRolloverSeeds();
    ECommerceSeeds();
    PaypalSeeds();
    RomanCartSeeds();
    MalsSeeds();
    PaletteFileSeeds();
    FillGallerySeeds();
    GalleryArchiveSeeds();
    ObjectFileSeeds();
    FilterListsSeeds();
    PdfImportSeeds();
    FontMapFileSeeds();
    FindSeeds();
    AutoCorrectSeeds();
    StoryEditorOptionsSeeds();
    SymbolHistorySeeds();
    UserTableFormatsSeeds();
    CalendarEventsSeeds();
    VdbDatabaseSeeds();
    TextSourceSeeds();
    PhotoGallerySeeds();
    HtmlImportSeeds();
    DoItScriptSeeds();
    BorderGallerySeeds();
    OldDocumentSeeds();
    AlbumSeeds();
    BookFileSeeds();
    PdfPublishingSeeds();
    PdfFormSeeds();
    FilePreviewSeeds();
    // Status 1 can thus come with a partly filled folder.
    return g_failed ? 1 : 0;
}
