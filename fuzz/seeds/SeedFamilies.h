/*
 * Gives a single caller the entry points that write the fuzzing seeds, grouped by the source file
 * that defines them. The functions take and return nothing, so they work through shared state: a
 * family such as RegistrySeeds() builds its data, passes the bytes to Seed(), which writes them
 * below g_out, and leaves any failure in g_failed. The caller therefore has to set g_out before
 * the first call and look at g_failed after the last.
 */
#pragma once

// The families of seeds, one file each; main() writes them in turn.

// Documents and packages (DocumentSeeds.cpp).
void TreeSeeds();
void PropertySeeds();
void PackageSeeds();
void EmbeddedFontSeeds();
void PageHintSeeds();
void LinkSeeds();
void SiteTreeSeeds();
void SiteFoldersSeeds();
void DocModelSeeds();
void PrintSettingsSeeds();
void DocSignatureSeeds();
void DocumentPackageSeeds();
void ClipboardSeeds();
void CompoundDocumentSeeds();
void BookFileSeeds();
void PdfPublishingSeeds();
void PdfFormSeeds();
void FilePreviewSeeds();

// Text and tables (TextTableSeeds.cpp).
void StorySeeds();
void TableSeeds();
void TextFrameSeeds();
void ArtTextSeeds();
void TableObjectSeeds();
void CalendarSeeds();
void TabbedTextSeeds();
void TableClipboardSeeds();
void TableImporterSeeds();
void TextImportSeeds();
void PathTextSeeds();
void OutlineFrameSeeds();
void TextLayoutSeeds();
void GlyphObjectSeeds();
void MergeAreaSeeds();
void MergeProviderSeeds();
void ObjectFileSeeds();
void UserTableFormatsSeeds();
void CalendarEventsSeeds();
void VdbDatabaseSeeds();
void TextSourceSeeds();

// Styles, fills and resources (StyleSeeds.cpp).
void InstantEffectsSeeds();
void StyleSheetSeeds();
void OldObjectStylesSeeds();
void GdiSeeds();
void ResourceSeeds();
void ResourceArchiveSeeds();
void ColourSchemeSeeds();
void LineStyleSeeds();
void FillThumbnailSeeds();

// Pictures and graphics (GraphicSeeds.cpp).
void PictureSeeds();
void BitmapResourceSeeds();
void BorderSeeds();
void QuickShapeSeeds();
void PictureFrameSeeds();
void BitmapObjectSeeds();
void RetouchedBitmapSeeds();
void ThreeDSeeds();
void SaneFrameSeeds();
void BitmapPictureSeeds();
void MetafileSeeds();
void EpsSeeds();
void PdfSeeds();
void VectorPictureSeeds();
void PdfImportSeeds();

// Web objects and e-commerce (WebSeeds.cpp).
void HostingStatusSeeds();
void SiteListSeeds();
void ECommerceSeeds();
void PaypalSeeds();
void RomanCartSeeds();
void MalsSeeds();
void NavMenuSettingsSeeds();
void WebFormSeeds();
void WebObjectSeeds();
void PVRolloverSeeds();
void SwfHeaderSeeds();
void ThemeGraphicSeeds();
void NavBarSeeds();
void RSSFeedSeeds();
void DoItScriptSeeds();
void HtmlImportSeeds();

// Settings and files (SettingsSeeds.cpp).
void RegistrySeeds();
void UserDictionarySeeds();
void WizardCatalogueSeeds();
// Changes XDG_CONFIG_HOME for the whole process while it runs and then puts it back, so it must
// not run beside another family on a second thread.
void SettingsArchiveSeeds();
void FontTablesSeeds();
void DesktopEntrySeeds();
void TranslationFileSeeds();
void TitleCaseExceptionsSeeds();
// Builds a real QMainWindow with tool bars, so a QApplication must exist before the call.
void CommandBarsLayoutSeeds();
// Shows a main window with panes in it, so this too needs a running QApplication and a usable Qt
// platform plugin.
void DockStateSeeds();
void PaletteFileSeeds();
void FilterListsSeeds();
void FontMapFileSeeds();
void FindSeeds();
void AutoCorrectSeeds();
void StoryEditorOptionsSeeds();
void SymbolHistorySeeds();

// Galleries and albums (GallerySeeds.cpp).
void PhotoGallerySeeds();
void FillGallerySeeds();
void GalleryArchiveSeeds();
void BorderGallerySeeds();
void AlbumSeeds();

// Old documents (OldDocumentSeeds.cpp).
void OldDocumentSeeds();
