// Writes a few small valid inputs for every fuzz target with the
// project's own writers: seeds/<target>/<name> below the folder given.
// Targets that read several forms take a selector byte first (see
// FuzzSupport.h); the seeds start with the one their form needs.

#include <QBuffer>
#include <QByteArray>
#include <QColorSpace>
#include <QDir>
#include <QtEndian>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QDirIterator>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QMainWindow>
#include <QToolBar>

#include "BitmapFixtures.h"
#include "ClipPathFixture.h"
#include "FuzzSupport.h"
#include "InstantEffectsFixture.h"
#include "TestPictures.h"
#include "document/DocFillTableSolid.h"
#include "document/DocSignature.h"
#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "import/DNFilterManager.h"
#include "import/ObjectFiles.h"
#include "gallery/albums/CImageTagList.h"
#include "gallery/caches/GalleryCacheContainer.h"
#include "gallery/caches/GalleryCacheRecord.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "document/gallery/CacheFolder.h"
#include "document/EmbeddedFonts.h"
#include "document/TableFormats.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "document/clipboard/ClipboardManager.h"
#include "document/clipboard/NativeClipboardObjects.h"
#include "dialogs/object/DecorationGalleryFile.h"
#include "document/designgallery/GalleryArchive.h"
#include "document/designgallery/GalleryCategory.h"
#include "document/designgallery/GalleryItem.h"
#include "document/designgallery/LogoGalleryItem.h"
#include "document/print/DNDocPrintInfo.h"
#include "document/web/DocAssetManager.h"
#include "merge/CADOFilter.h"
#include "merge/CADOMappedRecordset.h"
#include "merge/CADOSort.h"
#include "merge/CADO_MM_Provider.h"
#include "merge/OwnDatabaseFile.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/Border.h"
#include "model/CFillBitmapThumbnail.h"
#include "model/CPageHint.h"
#include "model/ColourScheme.h"
#include "model/DrawObject.h"
#include "model/Guides.h"
#include "model/Hyperlink.h"
#include "document/web/CRSSFeeds.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSFeedType.h"
#include "model/links/RSSItem.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/ThumbnailFiles.h"
#include "model/Tree.h"
#include "model/connect/Port.h"
#include "model/docmodel/DocModelFolding.h"
#include "model/docmodel/DocModelSingle.h"
#include "model/docmodel/DocModelSpecialFolding.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "model/logo/LogoObject.h"
#include "model/merge/MergeArea.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/CalendarObject.h"
#include "model/pictures/EPSObject.h"
#include "model/pictures/MetaFileObject.h"
#include "model/pictures/PdfObject.h"
#include "model/pictures/PictureFieldObject.h"
#include "model/pictures/PictureObject.h"
#include "model/pictures/SMetaFileObject.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/FileResource.h"
#include "model/resources/FileResourceList.h"
#include "model/resources/JavaClassResource.h"
#include "model/resources/PdfResource.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/resources/SoundResource.h"
#include "model/resources/VideoResource.h"
#include "model/settings/CalendarData.h"
#include "model/settings/LineStyleTable.h"
#include "model/settings/TransparencyBitmap.h"
#include "model/settings/SpreadSecurityAttributes.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/shapes/ArcObject.h"
#include "model/shapes/ConnectorObject.h"
#include "model/shapes/CurveObject.h"
#include "model/shapes/DecorationObject.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/HotSpot.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/ThreeDObject.h"
#include "model/shapes/WarpObject.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeExternalLink.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleAtt_Border.h"
#include "model/styles/ObStyleAtt_Text_GlyphAtts.h"
#include "model/styles/ObStyleAtt_Text_ParaAtts.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "model/styles/ObjectStyle.h"
#include "model/styles/ObjectStyleSheet.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/CalendarAutoFormat.h"
#include "model/tables/CalendarTableObject.h"
#include "model/tables/GlyphFieldCalendarDate.h"
#include "model/tables/GlyphFieldCalendarEvent.h"
#include "model/tables/TableCellProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/WebGlyphAnchor.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/attributes/FillAtt.h"
#include "model/text/attributes/LineAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "model/text/fields/GlyphFieldDateTime.h"
#include "model/text/fields/GlyphFieldDocInfo.h"
#include "model/text/fields/GlyphFieldPageNumber.h"
#include "model/text/fields/GlyphFieldUserDetails.h"
#include "model/text/fields/GlyphFieldWebPageInfo.h"
#include "model/text/fields/GlyphFieldWizardString.h"
#include "model/text/frames/CurveFrame.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/ShapedFrame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/webinfo/AnchorInfo.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/NodeAnnotations.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebPopupInfo.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/common/SwfFixture.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/VCCloakroom.h"
#include "platform/common/strings/VCCodePageEncoder.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/VCCryptoID.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/common/files/VCFFBitmapPreview.h"
#include "platform/common/files/VCFFDocBase.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/VCSWFHeader.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/common/strings/VCTranslateFolders.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/VCSideStore.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CExportCacheData.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/ColourIntPairs.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/fills/CFillConical.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CGradientFillWithTransparency.h"
#include "platform/gdi/fills/CGradientFillWithTransparencyMixed.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/gdi/fills/CTransparencyBitmap.h"
#include "platform/gdi/fills/CTransparencyConical.h"
#include "platform/gdi/fills/CTransparencyEllipse.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/gdi/fonts/VCFontEnumerator.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/gdi/lines/CLineStyleCalligraphic.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/EnhMetafileResource.h"
#include "platform/gdi/metafiles/MetafileDisplayList.h"
#include "platform/gdi/metafiles/MetafileReaders.h"
#include "platform/gdi/metafiles/SMetaFile.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DDblCurve.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DMesh_Net.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/geom/VCAngle.h"
#include "platform/inet/CSiteListFile.h"
#include "platform/inet/HostingStatusAnswer.h"
#include "platform/kernel/CGradientSolid.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CMemFile.h"
#include "platform/proof/SSCE.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CHSLParams.h"
#include "platform/raster/CLevelsParams.h"
#include "platform/raster/CRedEyeParams.h"
#include "platform/raster/CSharpenParams.h"
#include "platform/raster/CThresholdParams.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/export/HTMLExport.h"
#include "platform/story/visitors/CVGlyphToCString.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/table/BorderApply.h"
#include "platform/table/CCell.h"
#include "platform/table/CFactory.h"
#include "platform/table/CImportFormatNative.h"
#include "platform/table/CTable.h"
#include "platform/table/CTableFormat.h"
#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"
#include "platform/threed/Parameters.h"
#include "platform/ui/commandbars/CommandBarsLayout.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "document/book/Book.h"
#include "document/book/Chapter.h"
#include "settings/AppAttributesMgr.h"
#include "settings/AppColourSchemeTable.h"
#include "settings/AppLineStyleTable.h"
#include "settings/AppFillTables.h"
#include "settings/FillTable.h"
#include "settings/FontMapFile.h"
#include "settings/KeyFontMap.h"
#include "settings/KeyStory.h"
#include "settings/PaletteFile.h"
#include "settings/RecentFileList.h"
#include "settings/SettingsArchive.h"
#include "styles/CConfigurableSerializableProxy.h"
#include "styles/CInstantEffect.h"
#include "styles/CInstantEffectsTable.h"
#include "support/ColourPairs.h"
#include "support/MetafileWriter.h"
#include "support/ContentPdf.h"
#include "support/HandWrittenPdf.h"
#include "support/PdfFiles.h"
#include "tables/CalendarEvent.h"
#include "tables/CalendarEventManager.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "text/find/FindReplaceTool.h"
#include "text/ui/StoryViewCfgOptions.h"
#include "ui/SymbolHistoryList.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/DockTabManager.h"
#include "web/export/navbars/WebNavMenuProperties.h"
#include "web/forms/StdObject.h"
#include "web/ecommerce/ECommBitmapButtonObject.h"
#include "web/ecommerce/ECommDummyObject.h"
#include "web/ecommerce/ECommFormLayoutMgrBigPic.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/PaypalComboboxObject.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCaptchaObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormFileObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include "web/forms/WebFormTextAreaObject.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/options/ScriptNavBarOptionArray.h"
#include "web/navbars/options/ScriptNavBarOptionBackground.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionBorder.h"
#include "web/navbars/options/ScriptNavBarOptionColour.h"
#include "web/navbars/options/ScriptNavBarOptionCombo.h"
#include "web/navbars/options/ScriptNavBarOptionCursor.h"
#include "web/navbars/options/ScriptNavBarOptionFixedStyle.h"
#include "web/navbars/options/ScriptNavBarOptionFontCombo.h"
#include "web/navbars/options/ScriptNavBarOptionHR.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"
#include "web/navbars/options/ScriptNavBarOptionInt.h"
#include "web/navbars/options/ScriptNavBarOptionMarginPadding.h"
#include "web/navbars/options/ScriptNavBarOptionOpacity.h"
#include "web/navbars/options/ScriptNavBarOptionPixelLength.h"
#include "web/navbars/options/ScriptNavBarOptionResourceFile.h"
#include "web/navbars/options/ScriptNavBarOptionRolloverBorder.h"
#include "web/navbars/options/ScriptNavBarOptionRolloverPadding.h"
#include "web/navbars/options/ScriptNavBarOptionSeparator.h"
#include "web/navbars/options/ScriptNavBarOptionSlidingDoors.h"
#include "web/navbars/options/ScriptNavBarOptionString.h"
#include "web/navbars/options/ScriptNavBarOptionSwitch.h"
#include "web/navbars/options/ScriptNavBarOptionTextDecoration.h"
#include "web/navbars/options/ScriptNavBarOptionTextStyle.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/options/ScriptNavBarOptionUnderline.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/ComboboxNavBarObject.h"
#include "web/objects/GoogleAdsenseObject.h"
#include "web/objects/GoogleMapsObject.h"
#include "web/objects/HTMLFragmentObject.h"
#include "web/objects/IFrameObject.h"
#include "web/objects/IWebServiceObject.h"
#include "model/docmodel/DocModelMultiple.h"
#include "themegraphics/ThemeGraphicNavBarObject.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/themegraphics/ThemeGraphicObject.h"
#include "model/themegraphics/ThemeGraphicObjectRolloverAuto.h"
#include "model/themegraphics/ThemeGraphicParams.h"
#include "model/themegraphics/ThemeGraphicRuleHide.h"
#include "model/themegraphics/ThemeGraphicRuleIf.h"
#include "model/themegraphics/ThemeGraphicRuleList.h"
#include "model/themegraphics/ThemeGraphicRuleMove.h"
#include "model/themegraphics/ThemeGraphicRuleScale.h"
#include "model/themegraphics/ThemeGraphicRuleStretch.h"
#include "support/ThemeGraphicDrawings.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/PVRolloverFixture.h"
#include "web/objects/PVRolloverObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PopupRolloverTextObject.h"
#include "web/objects/IRSSObject.h"
#include "web/objects/RSSFeedObject.h"
#include "web/objects/RemotePictureObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/SiteMapNavBarObject.h"
#include "web/objects/SiteSearchObject.h"
#include "web/objects/SiteSearchQueryObject.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/YoutubeObject.h"
#include "app/doit/DoItSeedScripts.h"
#include "gallery/albums/CAlbum.h"
#include "gallery/caches/AlbumCache.h"
#include "platform/imagemeta/XmpMetaData.h"

using Kernel::CPtr;

namespace {

QDir g_out;
bool g_failed = false;

void Seed(const char* target, const char* name, const QByteArray& bytes, int selector = -1)
{
    g_out.mkpath(target);
    QFile file(g_out.filePath(QString::fromUtf8(target) + '/' + name));
    QByteArray content = bytes;
    if (selector >= 0)
        content.prepend(static_cast<char>(selector));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
        std::fprintf(stderr, "cannot write %s/%s\n", target, name);
        g_failed = true;
    }
}

// A bad input made from a seed (an archive cut short, say): replayed with
// the seeds, where it must be refused cleanly rather than accepted.
void RefusedSeed(const char* target, const std::string& name, const QByteArray& bytes, int selector = -1)
{
    Seed((std::string(target) + "-refused").c_str(), name.c_str(), bytes, selector);
}

// A writer that did not make its seed.
void Failed(const char* what)
{
    std::fprintf(stderr, "cannot make the seed %s\n", what);
    g_failed = true;
}

QByteArray Archive(const std::function<void(CArchive&)>& write, CDocument* document = nullptr)
{
    CMemFile file;
    {
        CArchive out(&file, CArchive::store, document);
        write(out);
        out.Close();
    }
    return file.Detach();
}

QByteArray ArchiveObject(const CObject* object)
{
    return Archive([&](CArchive& ar) { ar.WriteObject(object); });
}

QByteArray Properties(const std::function<void(VCClassProperty&)>& write, IDocument* document = nullptr)
{
    VCClassPropertySession session(document, false, false);
    write(*session.GetRoot());
    return VCPropertyXml::Write(*session.GetRoot());
}

QByteArray PropertiesObject(IPropHandler& object)
{
    return Properties([&](VCClassProperty& root) { root.PutObject(object.GetOutputRuntimeClassName(), &object); });
}

// A 4 by 3 picture of one colour in the format.
QByteArray FilledPicture(Qt::GlobalColor colour, const char* format)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A package holding each fork's tree.
QByteArray Package(const std::function<void(VCPropertyForkStore&)>& fill)
{
    CMemFile file;
    VCCompressionArchive archive;
    archive.NewArchive(&file);
    VCClassPropertySession session;
    VCPropertyForkStore store(&session);
    fill(store);
    XMLSaveAllUsedForksToArchive(store, archive);
    if (!archive.CloseArchive())
        g_failed = true;
    return file.Detach();
}

// A page with a group of two, a plain node, and decorated drawables.
std::unique_ptr<DrawObject> DocumentTree()
{
    auto root = std::make_unique<DrawObject>();
    auto* page = new DrawObject;
    root->AppendChild(page);
    page->AppendChild(new Tree);
    auto* group = new DrawObject;
    page->AppendChild(group);
    for (int n = 1; n <= 2; ++n) {
        auto* object = new DrawObject;
        object->SetLabel(CString(QStringLiteral("object %1").arg(n)));
        object->SetTransform(V2DLtGeneral(V2DLtTranslate(100 * n, -50 * n)));
        object->SetBounds(VCRect(0, 0, 1000 * n, 500), VCRect(0, 0, 1000 * n, 500), VCRect(0, 0, 1000 * n, 500));
        const VorelGDI::CFillSolid fill(static_cast<DWORD>(0x102030 * n));
        object->SetBrushFill(&fill);
        object->SetObjectID(CString(QStringLiteral("id%1").arg(n)));
        group->AppendChild(object);
    }
    // A content bent through a waved mesh.
    auto* warp = new WarpObject;
    auto* content = new DrawObject;
    content->SetBounds(VCRect(0, 0, 4000, 2000), VCRect(0, 0, 4000, 2000), VCRect(0, 0, 4000, 2000));
    warp->AppendChild(content);
    warp->CreateMesh(2, 2);
    warp->ApplyEnvelopeStyle(38295);
    // A junction made sharp with one handle pulled away, and one smooth.
    if (VorelGDI::CWarpMesh* mesh = warp->GetMesh()) {
        V2DMesh_Net& net = mesh->GetNet();
        net.SetSmoothness(1, 1, V2DMesh_Net::Sharp);
        net.SetHandlePoint(1, 1, V2DMesh_Net::Right, {0.9, 0.2});
        net.SetSmoothness(2, 2, V2DMesh_Net::Smooth);
        net.SetHandlePoint(2, 2, V2DMesh_Net::Up, {0.8, 0.4});
    }
    page->AppendChild(warp);
    root->AppendChild(new DrawObject);
    return root;
}

// A curve object of an open and a closed curve, a pie and a quick shape
// with a parameter away from its default.
std::unique_ptr<DrawObject> ShapeTree()
{
    auto root = std::make_unique<DrawObject>();
    auto* curves = new PolyCurveObject;
    V2DCurve open;
    open.StartCurve(CPoint(0, 0));
    open.AddCubic(CPoint(1000, 0), CPoint(2000, 1000), CPoint(3000, 3000), V2DCurve::Smooth, V2DCurve::Sharp);
    V2DCurve closed;
    closed.AddRect(CRect(4000, 0, 6000, 2000));
    V2DPolyCurve both;
    both.AddCurve(open);
    both.AddCurve(closed);
    curves->SetCurve(both);
    const VorelGDI::CFillSolid fill(0x336699);
    curves->SetBrushFill(&fill);
    root->AppendChild(curves);
    auto* arc = new ArcObject;
    arc->SetArc(CPoint(5000, 5000), 3000, 2000, 0.5, 4.0, 0.25, true);
    root->AppendChild(arc);
    auto* shape = new QuickShape;
    shape->SetShapeType(5);
    shape->SetSize(CSize(8000, 6000));
    if (shape->GetParamCount() > 0) {
        V2DQuickShapeParam param = shape->GetParam(0);
        param.SetValue(param.GetMaximum());
        shape->SetParam(0, param);
    }
    root->AppendChild(shape);
    return root;
}

// Two rectangles, one with a user connection point, joined by a straight
// and an elbow connector.
std::unique_ptr<DrawObject> ConnectorTree()
{
    auto root = std::make_unique<DrawObject>();
    auto rect = [&root](const CRect& box) {
        auto* object = new PolyCurveObject;
        V2DCurve curve;
        curve.AddRect(box);
        V2DPolyCurve curves;
        curves.AddCurve(curve);
        object->SetCurve(curves);
        root->AppendChild(object);
        return object;
    };
    rect(CRect(0, 0, 4000, 3000));
    PolyCurveObject* right = rect(CRect(10000, 6000, 14000, 9000));
    right->AddUserPort(new Port(right, CPoint(12000, 6000)));
    for (const int type : {int(ConnectorObject::Straight), int(ConnectorObject::Elbow)}) {
        auto* connector = new ConnectorObject;
        V2DCurve line;
        line.StartCurve(CPoint(4000, 0));
        line.AddLine(type ? CPoint(12000, 6000) : CPoint(10000, 6000));
        connector->SetCurve(line);
        connector->SetType(type);
        root->AppendChild(connector);
    }
    return root;
}

// Two hot spots: a placed rectangle with a web link and a five-point
// polygon under a rotation, linked to an address.
std::unique_ptr<DrawObject> HotSpotTree()
{
    auto root = std::make_unique<DrawObject>();
    auto* rectangle = new HotSpot;
    rectangle->FitToRect(CRect(1000, 2000, 9000, 6000), true);
    auto* web = new Hyperlink;
    web->SetURL(CString(u"http://example.com/a"));
    rectangle->SetHyperlink(web);
    root->AppendChild(rectangle);
    auto* polygon = new HotSpot;
    V2DArrayPoint points;
    for (const POINT& p : {POINT{0, 0}, POINT{5000, -1000}, POINT{7000, 3000}, POINT{2500, 6000}, POINT{-800, 2500}})
        points.Add(p);
    polygon->SetPolygon(points);
    polygon->SetTransform(V2DLtGeneral(V2DLtRotate(0.5)));
    auto* mail = new Hyperlink;
    mail->SetEmail(CString(u"someone@example.com"));
    polygon->SetHyperlink(mail);
    root->AppendChild(polygon);
    return root;
}

// A logo with a member and every canvas value set, and an empty logo (a
// placeholder of its canvas size).
std::unique_ptr<DrawObject> LogoTree()
{
    auto root = std::make_unique<DrawObject>();
    auto* logo = new LogoObject;
    auto* member = new DrawObject;
    member->SetTransform(V2DLtGeneral(V2DLtTranslate(1500, 700)));
    logo->AppendChild(member);
    Layout layout = LogoObject::DefaultCanvasLayout();
    layout.SetMargins(CRect(100, 200, 300, 400));
    logo->SetCanvasLayout(layout);
    GuidePositions guides;
    guides.Add(GuidePosition(0, true, 7200));
    logo->SetGuides(guides);
    const VorelGDI::CRGBColour canvas(0x204060);
    logo->SetCanvasColour(&canvas);
    logo->SetIdentifier(CString(u"{seed-logo}"));
    root->AppendChild(logo);
    auto* empty = new LogoObject;
    empty->SetCanvasRect(VCRect(0, 0, 36000, 18000));
    root->AppendChild(empty);
    return root;
}

// A clipped group of two with border art behind it, and border art placed
// on the page by itself.
std::unique_ptr<DrawObject> GroupTree()
{
    auto root = std::make_unique<DrawObject>();
    auto* group = new GroupObject;
    group->SetCombined(true);
    root->AppendChild(group);
    for (int n = 1; n <= 2; ++n) {
        auto* object = new DrawObject;
        object->SetTransform(V2DLtGeneral(V2DLtTranslate(2000 * n, 0)));
        group->AppendChild(object);
    }
    V2DCurve clip;
    clip.AddRect(RECT{0, 0, 5000, 3000});
    V2DPolyCurve area;
    area.AddCurve(clip);
    group->SetClipArea(area, false);
    QImage picture(30, 30, QImage::Format_RGB32);
    picture.fill(qRgb(200, 40, 90));
    Kernel::CPtr<VorelGDI::VOZBitmapResource> art(new VorelGDI::VOZBitmapResource);
    if (!art->CreateFromBitmap(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(picture)), 3, 3) ||
        !DecorationObject::StorePngData(*art, *art->GetOverallBitmap()))
        g_failed = true;
    auto* decoration = new DecorationObject(art.get());
    decoration->SetBorderFlags(0x20F);
    decoration->SetTileRatios(0.2f, 0.3f, 0.25f, 0.25f);
    decoration->SetDisplayName(CString(u"Art"));
    decoration->FitToRect(CRect(0, 0, 9000, 6000), true);
    group->SetBackDecoration(decoration);
    root->AppendChild(decoration);
    return root;
}

// Two stories: text with an anchor and a note whose body has text.
void FillRoot(Story::CRoot& root)
{
    const CPtr<Story::CStory> first = root.NewStory();
    first->SetName(CString(u"Main"));
    first->SetText(CString(u"Hello\nworld"));
    const auto put = [&](Story::CGlyph* glyph) {
        first->Insert(first->size() - 1,
                      {Story::CLogGlyphState(CPtr<const Story::CGlyph>(glyph), Story::CGlyphAtts::GetDefault())});
    };
    put(new Story::CGlyphAnchor(CString(u"top"), 7));
    auto* note = new Story::CGlyphNote(1, CString(u"*"));
    note->GetBody()->SetText(CString(u"The note"));
    put(note);
    root.NewStory()->SetText(CString(u"second"));
}

// Text carrying the program's own attributes, which frame text strips.
void FillEffectsRoot(Story::CRoot& root)
{
    const CPtr<Story::CStory> story = root.NewStory();
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(0x0000FF));
    pairs.Add(10000, VorelGDI::CRGBColour(0x00FF00, CString(u"Green")));
    const auto att = [](Story::CAtt* made) { return CPtr<const Story::CAtt>(made); };
    Story::CGlyphAttsDelta glyphs;
    glyphs.Add(Story::GlyphAtt::Colour, att(new ColourAtt(VorelGDI::CFillLinear(pairs))));
    glyphs.Add(Story::GlyphAtt::Transparency, att(new TransparencyAtt(VorelGDI::CTransparencyFlat(90))));
    glyphs.Add(Story::GlyphAtt::OutlineStyle, att(new LineStyleAtt(VorelGDI::CLineStyleSolid(900))));
    glyphs.Add(Story::GlyphAtt::LineColour, att(new ColourAtt(VorelGDI::CRGBColour(0xFF))));
    glyphs.Add(Story::GlyphAtt::Type(3), att(new FillAtt(VorelGDI::CRGBColour(0xFFFF00))));
    auto* link = new HyperLinkAttProxy(Story::GlyphHyperLink::Url);
    link->SetUrlString(CString(u"https://example.org/a b"));
    link->SetTarget(HyperlinkTarget(HyperlinkTarget::Named, u"main", 2, u"frame"));
    glyphs.Add(Story::GlyphAtt::HyperLink, att(link));
    story->SetText(CString(u"effects\nplain"), Story::CGlyphAtts::GetDefault()->ApplyToCopy(glyphs));
    const VorelGDI::CLineStyleSolid ruleLine(300);
    const VorelGDI::CFillSolid ruleFill(0x808080);
    LineAtt* rule = new LineAtt(&ruleLine, &ruleFill, 100, 200, LineAtt::Text, 50, 60);
    rule->SetLength(72000);
    Story::CParaAttsDelta paras;
    paras.Add(Story::ParaAtt::RuleBelow, att(rule));
    story->GetParagraph(0)->SetAtts(Story::CParaAtts::GetDefault()->ApplyToCopy(paras));
}

// One of each field glyph, with values in every stored string.
void FillFieldsRoot(Story::CRoot& root)
{
    const CPtr<Story::CStory> story = root.NewStory();
    story->SetText(CString(u"fields\nend"));
    auto* details = new GlyphFieldUserDetails(GlyphFieldUserDetails::kWorkEmail);
    details->SetValue(CString(u"ada@example.org"));
    details->SetPrefix(CString(u"<"));
    details->SetPostfix(CString(u">"));
    auto* wizard = new GlyphFieldWizardString(CString(u"[e]Mail"), CString(u"a@b.c"));
    wizard->SetPrefix(CString(u"to "));
    Story::CGlyph* fields[] = {new GlyphFieldDateTime(103), new GlyphFieldDocInfo(GlyphFieldDocInfo::Revision),
                               new GlyphFieldPageNumber, details,
                               new GlyphFieldWebPageInfo(GlyphFieldWebPageInfo::NextPageName), wizard};
    for (Story::CGlyph* field : fields)
        story->Insert(6, {Story::CLogGlyphState(CPtr<const Story::CGlyph>(field), Story::CGlyphAtts::GetDefault())});
}

// Anchors in text: a listed one with every setting, a plain one.
void FillAnchorsRoot(Story::CRoot& root)
{
    const CPtr<Story::CStory> story = root.NewStory();
    story->SetText(CString(u"anchors\nend"));
    const AnchorInfo listed(true, CString(u"Top <of> \"page\""), true, false, CString(u"Start here"));
    Story::CGlyph* anchors[] = {new WebGlyphAnchor(CString(u"top"), listed),
                                new WebGlyphAnchor(CString(u"\u00e9t\u00e9 #2"), AnchorInfo())};
    for (Story::CGlyph* anchor : anchors)
        story->Insert(7, {Story::CLogGlyphState(CPtr<const Story::CGlyph>(anchor), Story::CGlyphAtts::GetDefault())});
}

void TreeSeeds()
{
    const auto tree = DocumentTree();
    Seed("tree_archive", "drawables", ArchiveObject(tree.get()), 0);
    Seed("tree_archive", "groups", ArchiveObject(GroupTree().get()), 0);
    Seed("tree_archive", "logos", ArchiveObject(LogoTree().get()), 0);
    Tree plain;
    plain.AppendChild(new Tree);
    plain.AppendChild(new DrawObject);
    Seed("tree_archive", "plain", ArchiveObject(&plain), 0);
    Spread spread;
    Seed("tree_archive", "spread", ArchiveObject(&spread), 0);
    SpreadArray spreads(nullptr, false);
    spreads.Add(new Spread);
    spreads.Add(new Spread);
    Seed("tree_archive", "spreads", ArchiveObject(&spreads), 1);
    const auto shapes = ShapeTree();
    Seed("tree_archive", "shapes", ArchiveObject(shapes.get()), 0);
    Seed("tree_archive", "hot-spots", ArchiveObject(HotSpotTree().get()), 0);
    Seed("tree_archive", "connectors", ArchiveObject(ConnectorTree().get()), 0);
    // Code items with placeholder words and the files the code needs, on
    // an object and on a page.
    Tree coded;
    auto* object = new DrawObject;
    *object->GetAnnotationPart().FindAnnotation(6838) = u"title=\"%sitetitle%\"";
    *object->GetAnnotationPart().FindAnnotation(6830) = u"<script src=\"%scripts%menu.js\"></script>";
    object->GetAnnotationPart().AddAnnotation(7777);
    *object->GetAnnotationPart().FindAnnotation(7777) = u"<!-- kept -->";
    Kernel::CPtr<VorelGDI::DocResource> script(new FileResource);
    script->SetFileName(u"menu.js");
    WebOutputFile scriptFile;
    scriptFile.SetSavedPath(u"scripts");
    scriptFile.SetName(u"menu.js");
    object->GetAnnotationPart().AddResource(script, &scriptFile);
    coded.AppendChild(object);
    auto* page = new Spread;
    *page->GetAnnotationPart().FindAnnotation(6811) = u"<meta name=\"x\" content=\"%thistitle%\">";
    coded.AppendChild(page);
    Seed("tree_archive", "code-items", ArchiveObject(&coded), 0);
    Seed("property_xml", "code-items.xml", PropertiesObject(*object), 0);
    // Line styles with a shape of their own: ends, corner, cap, alignment,
    // and a nib.
    Tree lined;
    auto* outlined = new DrawObject;
    VorelGDI::CLineStyleCalligraphic nib(2500, 0.75);
    nib.SetStartLineEnd(2);
    nib.SetFinishLineEnd(5);
    nib.SetCorner(1, 4.5);
    nib.SetCap(2);
    nib.SetLineEndScale(1.5);
    nib.SetIsInternalEnds(true);
    nib.SetScaleWithObject(1);
    nib.SetBehindContents(1);
    nib.SetInnerWidthScalar(1);
    nib.SetOuterWidthScalar(0);
    outlined->SetLineStyle(&nib);
    lined.AppendChild(outlined);
    Seed("tree_archive", "line-shapes", ArchiveObject(&lined), 0);
    Seed("property_xml", "line-shapes.xml", PropertiesObject(*outlined), 0);
}

void PropertySeeds()
{
    const auto tree = DocumentTree();
    Seed("property_xml", "drawables.xml", PropertiesObject(*tree), 0);
    Seed("property_xml", "shapes.xml", PropertiesObject(*ShapeTree()), 0);
    Seed("property_xml", "hot-spots.xml", PropertiesObject(*HotSpotTree()), 0);
    Seed("property_xml", "connectors.xml", PropertiesObject(*ConnectorTree()), 0);
    Seed("property_xml", "groups.xml", PropertiesObject(*GroupTree()), 0);
    Seed("property_xml", "logos.xml", PropertiesObject(*LogoTree()), 0);
    Story::CRoot root;
    FillRoot(root);
    Seed("property_xml", "stories.xml", PropertiesObject(root), 1);
    Story::CRoot effects;
    FillEffectsRoot(effects);
    Seed("property_xml", "text-atts.xml", PropertiesObject(effects), 1);
    Story::CRoot fields;
    FillFieldsRoot(fields);
    Seed("property_xml", "fields.xml", PropertiesObject(fields), 1);
    Story::CRoot anchors;
    FillAnchorsRoot(anchors);
    Seed("property_xml", "text-anchors.xml", PropertiesObject(anchors), 1);
    // Every escape and reference the written layout holds, in keys, class
    // names and texts.
    Seed("property_xml", "escapes.xml", Properties([](VCClassProperty& node) {
             node.SetClassName(u"DrawObject");
             node.SetValue(u"Label", CVariant(u"<&>\"' tab\tline\n\\ \U0001F600 ]]> \u00e9\r"));
             node.SetValue(CString(u"key \"with\" <marks>\t&\n") + char16_t(0x0001), CVariant(1));
             VCClassProperty* child = node.AddChildNode(u"odd\\key\t");
             child->SetClassName(CString(u"Class<&>") + char16_t(0xD800));
             child->SetValue(u"", CVariant());
         }), 0);
    // A drawable of children enough to be read in parts on several threads.
    Seed("property_xml", "long-root.xml", Properties([](VCClassProperty& node) {
             node.SetClassName(u"DrawObject");
             node.SetValue(u"Label", CVariant(u"a long list"));
             for (int i = 0; i < 3000; ++i) {
                 VCClassProperty* item = node.AddChildNode(u"_item");
                 item->SetClassName(u"DrawObject");
                 item->SetValue(u"Label", CVariant(CString(QStringLiteral("drawable %1 of a long list").arg(i))));
             }
         }), 0);
}

void PackageSeeds()
{
    const auto tree = DocumentTree();
    Story::CRoot root;
    FillRoot(root);
    Seed("package", "forks.zip", Package([&](VCPropertyForkStore& store) {
             store.GetFork(u"document")->PutObject(tree->GetOutputRuntimeClassName(), tree.get());
             store.GetFork(u"story1")->PutObject(root.GetOutputRuntimeClassName(), &root);
         }));
    Seed("package", "empty-fork.zip", Package([](VCPropertyForkStore& store) { store.GetFork(u"summary"); }));
}

// A package whose "fonts" fork carries a free font under a face no machine
// has, with the font bytes in the side store.
void EmbeddedFontSeeds()
{
    DornelDoc doc;
    VCSideStore side;
    doc.SetSideStore(&side);
    VCEnumeratedFont font;
    font.filePath = CString(u"/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    font.fullName = CString(u"Seed Mono");
    font.logFont.lfFaceName = CString(u"Tessary Seed Face");
    FontRecords records;
    EmbeddedFonts::CollectRecords({font, font}, records);
    CMemFile file;
    VCCompressionArchive archive;
    archive.NewArchive(&file);
    VCClassPropertySession session(&doc);
    VCPropertyForkStore store(&session);
    EmbeddedFonts::WriteRecords(*store.GetFork(u"fonts"), records);
    XMLSaveAllUsedForksToArchive(store, archive);
    side.WriteToArchive(archive);
    if (records.empty() || !archive.CloseArchive())
        g_failed = true;
    doc.SetSideStore(nullptr);
    const QByteArray package = file.Detach();
    Seed("embedded_font", "install.zip", package, 0);
    Seed("embedded_font", "extract.zip", package, 1);
}

void StorySeeds()
{
    Story::CRoot root;
    FillRoot(root);
    Seed("story_archive", "root", Archive([&](CArchive& ar) { root.Serialize(ar); }), 0);
    Seed("story_archive", "story", ArchiveObject(root.GetStory(0)), 1);

    Story::CRoot effects;
    FillEffectsRoot(effects);
    Seed("story_archive", "text-atts-root", Archive([&](CArchive& ar) { effects.Serialize(ar); }), 0);
    Seed("story_archive", "text-atts-story", ArchiveObject(effects.GetStory(0)), 1);

    Story::CRoot fields;
    FillFieldsRoot(fields);
    Seed("story_archive", "fields-root", Archive([&](CArchive& ar) { fields.Serialize(ar); }), 0);

    Story::CRoot anchors;
    FillAnchorsRoot(anchors);
    Seed("story_archive", "anchors-root", Archive([&](CArchive& ar) { anchors.Serialize(ar); }), 0);
}

void TableSeeds()
{
    Story::FixedMetricsFontProvider fonts;
    Table::CFactory factory(&fonts);
    Table::CTable table;
    table.SetFactory(&factory);
    table.Create(3, 3, 36000, 12000);
    const std::vector<const char16_t*> texts = {u"1", u"two", u"=A1*3", u"", u"=SUM(A1:C1)", u"x", u"4", u"", u""};
    for (int i = 0; i < 9; ++i)
        table.GetCell(i % 3, i / 3)->SetText(CString(texts[size_t(i)]));
    table.SetRangeBreaks(Table::CRange(1, 1, 3, 3), true);
    const VorelGDI::CFillSolid fill(0x00ff00);
    const VorelGDI::CLineStyleSolid line(1500);
    table.SetFill(Table::CRange(0, 0, 2, 1), &fill, nullptr, false);
    table.SetBorder(table.GetCellRange(), Table::BorderApply::All, &fill, &line);
    table.GetCell(0, 1)->SetRotation(9000);
    const Table::CTableFormat percent(CString(u"0.0%"));
    table.GetCell(2, 0)->SetFormat(&percent);
    table.NotifyCommandEnd();
    const QByteArray bytes = Archive([&](CArchive& ar) { table.Serialize(ar); });
    Seed("table_archive", "table", bytes, 0);
    Seed("table_archive", "table-edited", bytes, 15);
    Table::CTable empty;
    Seed("table_archive", "empty", Archive([&](CArchive& ar) { empty.Serialize(ar); }), 0);
    Seed("table_properties", "table", Properties([&](VCClassProperty& node) { table.GetProperties(&node); }), 0);

    Table::TableFormats formats;
    Table::TableFormat banded(CString(u"Banded"));
    banded.SetProtected(true);
    banded.SetHeaderFooterRows(1, 1);
    Table::CellFormat head(CString(u"Head"));
    head.SetBrushFill(&fill);
    head.GetBorder(3).SetLineStyle(&line);
    head.SetNumberFormat(&percent);
    head.SetMargin(CRect(100, 200, 300, 400));
    banded.SetCellFormat(Table::Designation::Header, head);
    formats.Save(banded);
    Table::TableFormat month(CString(u"Month"));
    month.SetCalendarFormat(true);
    formats.Save(month);
    Seed("table_formats", "formats", Properties([&](VCClassProperty& node) { formats.GetProperties(&node); }), 0);
    table.SetTableFormat(&banded, true);
    Seed("table_properties", "table-format",
         Properties([&](VCClassProperty& node) { table.GetProperties(&node); }), 0);
}

void InstantEffectsSeeds()
{
    // The presets and both file forms as the importer's tests write them.
    const auto table = InstantFixture::MakeThreePresets();
    CConfigurableSerializableProxy proxy(table.get());
    g_out.mkpath("instant_effects");
    InstantFixture::WritePackage(g_out.filePath("instant_effects/presets.pkg"), proxy);
    InstantFixture::WriteLegacy(g_out.filePath("instant_effects/presets.old"), proxy);
}

class NoServices : public IDocument
{
public:
    void* QueryService(int) override { return nullptr; }
};

void StyleSheetSeeds()
{
    ObStyleSheet sheet;
    ObStyleCategoryPtr shapes(new ObStyleCategory(u"Shapes", VCCryptoID::GenerateId(), true));
    sheet.AddCategory(shapes.get());
    shapes->SetEdited(true);
    ObStyleCategoryPtr round(new ObStyleCategory(u"Round", VCCryptoID::GenerateId(), true));
    shapes->AddCategory(round.get());
    for (int kind : {1, 2}) {
        ObStylePtr style(new ObStyle);
        style->SetLabel(kind == 1 ? u"Edited" : u"Used");
        style->AddAttribute(new ObStyleAtt(kind));
        style->GetDefinedIds().Add(kind);
        style->SetEdited(kind == 1);
        style->SetUsed(kind == 2);
        (kind == 1 ? shapes : round)->AddStyle(style.get());
    }
    // A style captured from a shape with a gradient and a line, with the
    // text kinds and a border beside: every kind of attribute.
    {
        QuickShape shape;
        shape.FitToRect(CRect(0, 0, 36000, 18000), false);
        VorelGDI::CFillLinear gradient;
        gradient.SetDefaultControls(CRect(0, 0, 36000, 18000));
        shape.SetBrushFill(&gradient);
        const VorelGDI::CLineStyleSolid line(2000);
        shape.SetLineStyle(&line);
        Selection one(nullptr, &shape);
        ObStylePtr captured(new ObStyle(&one, true));
        captured->SetLabel(u"Captured");
        captured->AddAttribute(new ObStyleAtt_Text_GlyphAtts);
        captured->AddAttribute(new ObStyleAtt_Text_ParaAtts);
        captured->AddAttribute(new ObStyleAtt_Border(nullptr));
        captured->SetEdited(true);
        shapes->AddStyle(captured.get());
        // The same look as Copy puts it on the clipboard, and in the older
        // archive of one style.
        ObStylePtr copied(new ObStyle(*captured));
        copied->SetTemporary(true);
        Seed("clipboard_style", "style.zip", copied->GetClipboardData(), 0);
        Seed("clipboard_style", "style-archive", ArchiveObject(copied.get()), 0);
    }
    sheet.HideStyle(VCCryptoID::GenerateId());
    sheet.HideCategory(round->GetId());
    CDocument document;
    Seed("style_sheet", "sheet", Archive([&](CArchive& ar) { sheet.Serialize(ar); }, &document), 0);
    NoServices services;
    Seed("style_sheet", "sheet.xml", Properties([&](VCClassProperty& root) { sheet.GetProperties(&root); }, &services),
         1);
}

// The older style sheet of documents of versions 11 to 14: a style of
// every object field, two categories.
void OldObjectStylesSeeds()
{
    ObjectStyleSheet sheet;
    auto* box = new ObjectStyle;
    box->m_strName = u"Blue box";
    box->m_strBaseName = u"Box";
    box->m_strCategory = u"Boxes";
    box->m_nSetFields = ObjectStyle::FillField | ObjectStyle::BorderField | ObjectStyle::FontField;
    box->m_pBrushFill = std::make_unique<VorelGDI::CFillSolid>(0x00C08030u);
    box->m_pBrushTransparency = std::make_unique<VorelGDI::CFillSolid>(0x00808080u);
    box->m_pBorder = std::make_unique<Border>();
    box->m_strTypeface = u"Serif";
    auto* line = new ObjectStyle;
    line->m_strName = u"Thick line";
    line->m_strCategory = u"Lines";
    line->m_nSetFields = ObjectStyle::LineColourField | ObjectStyle::LineStyleField | ObjectStyle::FilterEffectsField;
    line->m_pPenFill = std::make_unique<VorelGDI::CFillSolid>(0x00102030u);
    line->m_pPenTransparency = std::make_unique<VorelGDI::CFillSolid>(0x00404040u);
    line->m_pLineStyle = std::make_unique<VorelGDI::CLineStyleSolid>(4000);
    line->m_pLayerEffects = std::make_unique<CLayerEffects>();
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(qRgb(30, 90, 160));
    line->m_pBitmap = new VorelGDI::CLtBitmap(picture);
    sheet.m_Styles.emplace_back(box);
    sheet.m_Styles.emplace_back(line);
    sheet.m_Categories = {u"Boxes", u"Lines"};
    Seed("old_object_styles", "sheet", Archive([&](CArchive& ar) { sheet.Serialize(ar); }), 0);
    ObjectStyleSheet empty;
    Seed("old_object_styles", "empty", Archive([&](CArchive& ar) { empty.Serialize(ar); }), 0);
}

void GdiSeeds()
{
    CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap);
    bitmap->Create(5, 3, 32, 1, 0);
    bitmap->GetImage().fill(QColor(200, 20, 30, 100));
    bitmap->SetTransparent(true);
    bitmap->SetResolution(150, 72);
    Seed("gdi_fills", "bitmap", ArchiveObject(bitmap.get()), 0);
    Seed("gdi_fills", "bitmap.xml", PropertiesObject(*bitmap), 3);

    VorelGDI::CFillLinear linear(Pairs({{0, 0x102030}, {2000, 0x0000FF}, {10000, 0xFFFFFF}}));
    linear.SetControlPoints(CPoint(100, -200), CPoint(30000, 4000));
    VorelGDI::CFillSolid solid(0x336699);
    VorelGDI::CTransparencyLinear fade(Levels({{0, 10}, {10000, 200}}));
    VorelGDI::CFillEllipse ellipse(Pairs({{0, 0x0000FF}, {6000, 0x00FF00}, {10000, 0xFF0000}}));
    ellipse.SetControls(CPoint(5000, 5000), CPoint(30000, 6000), CPoint(4000, -12000));
    VorelGDI::CFillConical conical(Pairs({{0, 0x000000}, {10000, 0xFFFFFF}}));
    conical.SetControls(CPoint(-300, 800), CPoint(9000, 100));
    VorelGDI::CTransparencyEllipse softEdge(Levels({{0, 255}, {10000, 0}}));
    VorelGDI::CTransparencyConical sweep(Levels({{0, 40}, {5000, 255}, {10000, 0}}));
    VorelGDI::CTransparencyBitmap picture;
    picture.SetBitmap(CPtr<VorelGDI::CBitmap>(bitmap.get()));
    picture.SetTileControls(CPoint(500, 500), CPoint(1000, 500), CPoint(500, 0));
    picture.SetWhiteTransparent(true);
    // The program's own: the picture a document resource.
    TransparencyBitmap resourcePicture;
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        bitmap->GetImage().save(&buffer, "PNG");
        CPtr<VorelGDI::DocResource> resource(new VorelGDI::BitmapResource);
        resource->SetFileName(CString(u"grey.png"));
        if (!resource->Create(png.constData(), png.size(), nullptr))
            Failed("transparency picture");
        resourcePicture.SetResource(resource);
    }
    const std::pair<const char*, VorelGDI::CFill*> fills[] = {
        {"linear", &linear},       {"solid", &solid},      {"fade", &fade},    {"ellipse", &ellipse},
        {"conical", &conical},     {"soft-edge", &softEdge}, {"sweep", &sweep}, {"picture-transparency", &picture},
        {"resource-transparency", &resourcePicture}};
    for (const auto& [name, fill] : fills) {
        Seed("gdi_fills", name, ArchiveObject(fill), 1);
        Seed("gdi_fills", (QByteArray(name) + ".xml").constData(), PropertiesObject(*fill), 4);
    }

    auto* stops = new Kernel::CGradientSolid();
    stops->AddColourStop(0.3, 0x00FF00, 0.4);
    stops->AddAlphaStop(0.0, 90);
    VorelGDI::CGradientFillWithTransparency pairs(Pairs({{0, 0xFF0000}, {10000, 0x00FF00}}),
                                                  Levels({{0, 255}, {6000, 20}}));
    VorelGDI::CGradientFillWithTransparencyMixed mixed(stops, Levels({{0, 0}, {10000, 255}}), 1);
    const std::pair<const char*, Kernel::CGradient*> gradients[] = {{"pairs", &pairs}, {"mixed", &mixed}};
    for (const auto& [name, each] : gradients) {
        // Named, as lambdas cannot capture a structured binding under clang 14.
        const Kernel::CGradient* gradient = each;
        Seed("gdi_fills", (QByteArray(name) + "-gradient").constData(),
             Archive([&](CArchive& ar) { Kernel::CGradient::WriteInline(ar, gradient); }), 2);
        Seed("gdi_fills", (QByteArray(name) + "-gradient.xml").constData(), PropertiesObject(*each), 5);
    }
}

// One resource of each kind, embedded and linked, and a resource stored
// twice (the second time as a back reference).
void ResourceSeeds()
{
    const QByteArray tiff = FilledPicture(Qt::green, "TIFF");
    const QByteArray postScript("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 100 50\n%%EndComments\n");
    QByteArray binary("\xC5\xD0\xD3\xC6", 4);
    for (quint32 value : {30u, quint32(postScript.size()), 0u, 0u, 30u + quint32(postScript.size()),
                          quint32(tiff.size())})
        for (int shift = 0; shift < 32; shift += 8)
            binary.append(static_cast<char>((value >> shift) & 0xFF));
    binary.append("\xFF\xFF", 2);
    binary += postScript + tiff;

    CPtr<VorelGDI::EPSResource> eps(new VorelGDI::EPSResource);
    eps->Create(binary.constData(), binary.size(), nullptr);
    eps->SetFileName(CString(u"art.eps"));
    CPtr<VorelGDI::SMetaFileResource> own(new VorelGDI::SMetaFileResource);
    own->Create("metafile", 8, nullptr);
    own->SetBBox(CRect(0, 0, 72000, 36000));
    CPtr<VorelGDI::EnhMetafileResource> linked(new VorelGDI::EnhMetafileResource);
    linked->SetFileName(CString(u"/missing/drawing.emf"));
    linked->SetEmbedding(false);
    linked->SetTimeStamp(1700000000000);
    CPtr<VorelGDI::DocResource> file(new VorelGDI::DocResource);
    file->Create("plain bytes", 11, nullptr);
    file->SetFileName(CString(u"notes.txt"));
    const std::pair<const char*, VorelGDI::DocResource*> resources[] = {
        {"eps", eps.get()}, {"own-metafile", own.get()}, {"linked-metafile", linked.get()}, {"file", file.get()}};
    for (const auto& [name, resource] : resources) {
        Seed("doc_resource", name, ArchiveObject(resource), 0);
        Seed("doc_resource", (QByteArray(name) + ".xml").constData(), PropertiesObject(*resource), 1);
    }
    Seed("doc_resource", "shared",
         Archive([&](CArchive& ar) {
             ar.WriteObject(eps.get());
             ar.WriteObject(nullptr);
             ar.WriteObject(eps.get());
         }),
         0);
}

void ResourceArchiveSeeds()
{
    const QByteArray png = FilledPicture(Qt::blue, "PNG");
    CPtr<FileResource> sound(new SoundResource);
    sound->Create("RIFF-sound", 10, nullptr);
    sound->SetFileName(CString(u"ring.wav"));
    CPtr<FileResource> video(new VideoResource);
    video->SetFileName(CString(u"/missing/clip.mpg"));
    video->SetEmbedding(false);
    video->SetTimeStamp(1700000000000);
    CPtr<FileResource> applet(new JavaClassResource);
    applet->Create("\xCA\xFE\xBA\xBE", 4, nullptr);
    applet->SetFileName(CString(u"Clock.class"));
    CPtr<AnimatedGIFResource> gif(new AnimatedGIFResource);
    gif->Create(png.constData(), png.size(), nullptr);
    gif->SetFileName(CString(u"spin.gif"));
    gif->SetBitmap(new VorelGDI::CLtBitmap(QImage::fromData(png)));
    gif->SetSize(4, 3);
    const FileResource* kinds[] = {sound.get(), video.get(), applet.get(), gif.get()};

    Seed("resource_archive", "references", Archive([&](CArchive& ar) {
             for (const FileResource* resource : kinds)
                 ar.WriteObject(resource);
         }),
         0);
    Seed("resource_archive", "repeated", Archive([&](CArchive& ar) {
             ar.WriteObject(sound.get());
             ar.WriteObject(sound.get());
             ar.WriteObject(nullptr);
             ar.WriteObject(gif.get());
         }),
         0);
    FileResourceList list;
    for (const FileResource* resource : kinds)
        list.Add(CPtr<FileResource>(const_cast<FileResource*>(resource)));
    list.Add(sound);
    Seed("resource_archive", "file-list", Archive([&](CArchive& ar) { list.Serialize(ar); }), 1);
    ResourceOutputPairList pairs;
    WebOutputFile output;
    pairs.Add(new ResourceOutputPair(CPtr<VorelGDI::DocResource>(sound), &output));
    pairs.Add(new ResourceOutputPair(CPtr<VorelGDI::DocResource>(gif), nullptr));
    pairs.Add(new ResourceOutputPair(CPtr<VorelGDI::DocResource>(sound), nullptr));
    Seed("resource_archive", "output-pairs", Archive([&](CArchive& ar) { pairs.Serialize(ar); }), 2);
    // The store's own list: a count and each resource as an object.
    Seed("resource_archive", "store-list", Archive([&](CArchive& ar) {
             ar.WriteCount(std::size(kinds));
             for (const FileResource* resource : kinds)
                 ar.WriteObject(resource);
         }),
         3);

    CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource);
    picture->Create(png.constData(), png.size(), nullptr);
    picture->SetFileName(CString(u"sky.png"));
    CPtr<ColourScheme> scheme(new ColourScheme);
    scheme->SetName(CString(u"Harbour"));
    for (UINT i = 0; i < 11; ++i) {
        const VorelGDI::CRGBColour colour(0x102030u * (i + 1));
        scheme->SetColour(i, &colour);
    }
    scheme->SetPictureBackground(picture.get());
    scheme->SetTransparentPageBackground(true);
    Seed("resource_archive", "colour-scheme", ArchiveObject(scheme.get()), 4);
    Seed("resource_archive", "colour-scheme.xml", PropertiesObject(*scheme), 6);
    WebBackgroundInfo background;
    background.SetImage(CPtr<VorelGDI::DocResource>(picture));
    background.SetRepeat(WebBackgroundImageInfo::RepeatY);
    background.SetColour(0x336699);
    Seed("resource_archive", "background", ArchiveObject(&background), 5);
    Seed("resource_archive", "background.xml", PropertiesObject(background), 7);
}

void RegistrySeeds()
{
    VCRegistry empty(0);
    Seed("registry_file", "empty.txt", empty.WriteText());
    VCRegistry registry(0);
    registry.Set(u"Settings", u"EnableSpreadsheet", 1);
    registry.Set(u"Directories", u"BorderImagesDir", CString(u"/usr/share/tessary/borders"));
    registry.Set(u"Misc", u"LineStyleTable", QByteArray("\0\x01\xff", 3));
    registry.Set(u"Settings\\Restart data", u"", CString(u"line\nbreak"));
    Seed("registry_file", "values.txt", registry.WriteText());
}

// The user dictionary as the spelling engine writes it.
void UserDictionarySeeds()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("user.txt"));
    const short session = SSCE_OpenSession();
    const short lex = SSCE_OpenLex(session, QFile::encodeName(path).constData(), 0);
    auto written = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    if (lex < 0)
        g_failed = true;
    Seed("user_dictionary", "empty.txt", written());
    for (const char* word : {"Tessary", "na\xc3\xafvet\xc3\xa9", "colour"})
        SSCE_AddToLex(session, lex, word, 'i', "");
    Seed("user_dictionary", "words.txt", written());
    SSCE_CloseSession(session);
}

void WizardCatalogueSeeds()
{
    QFile shipped(QStringLiteral(TESSARY_DESIGN_CATALOGUE));
    if (!shipped.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", TESSARY_DESIGN_CATALOGUE);
        g_failed = true;
        return;
    }
    Seed("wizard_catalogue", "design-templates.xml", shipped.readAll());
    Seed("wizard_catalogue", "streams.xml",
         "<VorelXML version=\"2\"><wizard_templates><wizard_category Name=\"Business\" Logo=\"1\">"
         "<wizard_template Name=\"Harbour\"><attribute Name=\"File\" Value=\"x\" GUID=\"g\"/>"
         "<video_stream><attribute Name=\"a\"/><video_compression/></video_stream>"
         "<audio_stream><audio_compression/></audio_stream><mux/></wizard_template>"
         "<wizard_category Name=\"Inner\"/></wizard_category></wizard_templates></VorelXML>");
}

void ColourSchemeSeeds()
{
    AppColourSchemeTable table;
    table.SetDefaults();
    Kernel::CPtr<ColourScheme> second(new ColourScheme);
    second->SetName(CString(u"Harbour Blue"));
    const VorelGDI::CRGBColour blue(0x2F, 0x66, 0x90, 255);
    second->SetColour(ColourScheme::Accent1, &blue);
    table.Append(*second, true);
    Seed("colour_schemes", "table.zip", SettingsArchive::SaveToBytes(table));
}

void LineStyleSeeds()
{
    AppLineStyleTable table;
    table.BuildDefaults();
    Seed("line_style_table", "built-in.zip", SettingsArchive::SaveToBytes(table), 0);
    Seed("line_style_table", "built-in-legacy", Archive([&](CArchive& ar) {
             ar.WriteClass(RUNTIME_CLASS(AppLineStyleTable));
             table.Serialize(ar);
         }),
         0);
    LineStyleTable plain;
    plain.CopyFrom(table);
    Seed("line_style_table", "built-in-archive", ArchiveObject(&plain), 1);
}

void PictureSeeds()
{
    VorelGDI::FilterManager manager;
    const QImage image = TestPictures::Quadrants(12, 8);
    QByteArray png;
    if (!manager.ExportBitmap(VorelGDI::CLtBitmap(image), CString(u"png"), png))
        g_failed = true;
    // Selector 0: generic loading; 0x80 adds the 24-bit wish.
    Seed("picture", "export.png", png, 0);
    Seed("picture", "export-24.png", png, 0x80);
    Seed("picture", "quadrants.gif", TestPictures::EncodeGif(image), 0);
    Seed("picture", "quadrants.tga", TestPictures::EncodeTga(image), 0);
    for (const char* format : {"jpeg", "bmp", "tiff", "webp", "ico"}) {
        if (QImageWriter::supportedImageFormats().contains(format))
            Seed("picture", (std::string("quadrants.") + format).c_str(), TestPictures::Encode(image, format), 0);
    }
    // One read with its own filter alone.
    const auto& filters = manager.GetImportFilters();
    for (size_t i = 0; i < filters.size(); ++i) {
        if (filters[i].GetName() == CString(u"png"))
            Seed("picture", "export-by-filter.png", png, int(i + 1));
    }
}

// A hint with every field set, guides of both kinds and a layer with its
// settings and guides.
void PageHintSeeds()
{
    CPageHint hint;
    hint.SetContents(u"Check the prices\nbefore Friday");
    hint.SetAuthorName(u"Ann");
    hint.SetLocation(CPoint(7200, 14400));
    hint.SetWindowLocation(CPoint(30000, 40000));
    hint.SetWindowSize(CSize(200, 120));
    hint.SetIcon(Key);
    hint.ToggleOpen();
    Seed("page_hint", "hint", ArchiveObject(&hint), 0);
    Seed("page_hint", "hint.xml", PropertiesObject(hint), 3);
    // Open, so that the target lays it out and draws its window.
    hint.ToggleOpen();
    Seed("page_hint", "hint-open", ArchiveObject(&hint), 0);
    Seed("page_hint", "hint-open.xml", PropertiesObject(hint), 3);

    Guides guides;
    guides.SetDirection(true);
    guides.AddGuide(36000);
    guides.AddGuide(72000);
    guides.SetVisible(72000, false);
    Seed("page_hint", "guides", ArchiveObject(&guides), 1);
    Seed("page_hint", "guides.xml", PropertiesObject(guides), 4);

    Layer layer;
    CPtr<LayerInfo> info(new LayerInfo);
    info->SetName(u"Notes");
    info->SetPrintable(false);
    info->SetColour(0x3366CC);
    layer.SetInfo(info.get());
    layer.AddGuide(0, 18000);
    layer.AddGuide(1, 54000);
    layer.SetGuideVisible(1, 54000, false);
    Seed("page_hint", "layer", ArchiveObject(&layer), 2);
    Seed("page_hint", "layer.xml", PropertiesObject(layer), 5);
}

// The upload's list as the uploader writes it, and one with the lines a
// server could send that are not entries.
// Status answers as the hosting service writes them: ready, not ready,
// and one cut through its element.
void HostingStatusSeeds()
{
    const QByteArray ready = QByteArrayLiteral("<?xml version=\"1.0\"?>\n<status>") +
                             HostingStatusAnswer::ReadyElement() + QByteArrayLiteral("</status>\n");
    Seed("hosting_status", "ready", ready);
    Seed("hosting_status", "pending", QByteArrayLiteral("<?xml version=\"1.0\"?>\n<status><result code=\"PENDING\"/></status>\n"));
    Seed("hosting_status", "cut", ready.left(ready.size() - 20));
}

void SiteListSeeds()
{
    CSiteListFile::Entries entries;
    entries[QStringLiteral("index.html")] = {17, QByteArray(40, 'a')};
    entries[QStringLiteral("about/page one.html")] = {2048, QByteArray("0123456789abcdef0123456789abcdef01234567")};
    const QByteArray list = CSiteListFile::Write(entries);
    Seed("site_list", "list", list);
    Seed("site_list", "outside-paths",
         list + QByteArray(40, 'b') + "\t1\t../etc/passwd\n" + QByteArray(40, 'c') + "\t1\t/abs\n" +
             QByteArray(40, 'd') + "\t-5\tneg.html\nnot an entry\n");
}

void SettingsArchiveSeeds()
{
    // A stored list preset: a Wingdings bullet on a hanging indent, its
    // marker's font in the list level's own character delta.
    Story::CListAtt bullet(Story::ParaList::Bullet);
    bullet.SetMarker({{CString(QString(QChar(0xF09F))), -1}});
    Story::CGlyphAttsDelta markerFont;
    markerFont.Add(Story::GlyphString::FontName, CString(u"Wingdings"));
    markerFont.Add(Story::GlyphInt::CharSet, 2);
    bullet.SetGlyphAttsDelta(&markerFont);
    bullet.SetFirstIndent(-11250);
    bullet.SetLeftIndent(36000);
    Story::CParaAttsDelta preset;
    preset.Add(&bullet, 0);
    preset.Add(Story::ParaInt::FirstIndent, -11250);
    preset.Add(Story::ParaInt::LeftIndent, 36000);
    preset.Add(Story::ParaInt::ListLevel, 0);

    AppAttributesMgr attributes;
    attributes.SetDefaults();
    attributes.Set(u"Some Rectangle", CRect(1, 2, 3, 4));
    AppAttributesMgr::SetStoryDefaults(attributes, CString(u"List Preset Bullet 3"), &preset, nullptr);
    const QString saved = g_out.filePath("settings_archive-saved.zip");
    if (!SettingsArchive::Save(CString(saved), attributes)) {
        std::fprintf(stderr, "cannot write a settings archive\n");
        g_failed = true;
    }
    QFile file(saved);
    file.open(QIODevice::ReadOnly);
    const QByteArray package = file.readAll();
    file.close();
    file.remove();
    Seed("settings_archive", "package", package, 0);
    Seed("settings_archive", "single-object", Archive([](CArchive& ar) {
             ar.WriteClass(RUNTIME_CLASS(AppAttributesMgr));
         }), 0);

    KeyStory story;
    story.SetParaDelta(Story::Delta(Story::ParaString::StyleName, CString(u"Body")).get());
    story.SetGlyphDelta(Story::Delta(Story::GlyphInt::Type(10), 700).get());
    Seed("settings_archive", "key-story", ArchiveObject(&story), 1);
    Seed("settings_archive", "key-story.xml", PropertiesObject(story), 3);
    KeyStory empty;
    Seed("settings_archive", "key-story-empty", ArchiveObject(&empty), 1);
    KeyStory listPreset;
    listPreset.SetParaDelta(&preset);
    Seed("settings_archive", "key-story-list-preset", ArchiveObject(&listPreset), 1);
    KeyFontMap fonts;
    VCFontMap map;
    LOGFONT face;
    face.lfFaceName = u"Missing Face";
    LOGFONT substitute;
    substitute.lfFaceName = u"DejaVu Serif";
    VCMappedFonts mapped{VCMappedFont(face)};
    mapped.Add(VCMappedFont(substitute, VCMappedFont::KindDefault));
    map.SetMap(mapped);
    fonts.SetFontMap(map);
    Seed("settings_archive", "key-font-map", ArchiveObject(&fonts), 2);
    Seed("settings_archive", "key-font-map.xml", PropertiesObject(fonts), 4);

    // The recent-site store, written as the program writes it (Add writes
    // the store, so into a folder of the writer's own).
    QTemporaryDir config;
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    RecentFileList recent(0, CString(u"Recent File List"), CString(u"File%d"), 8, 30);
    recent.Add(CString(u"/home/user/Sites/garden.tsy"));
    recent.Add(CString(u"/home/user/Sites/R&D site.tsy"));
    Seed("settings_archive", "recent-sites", SettingsArchive::SaveToBytes(recent), 5);
    if (previousConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previousConfig);
}

// The selector's low bit reads names only.
void FillThumbnailSeeds()
{
    VorelGDI::FilterManager filters;
    const QImage picture = ThumbnailFiles::MakePicture(12, 9);
    const QString source = g_out.filePath("fill_thumbnail-source.png");
    picture.save(source, "PNG");
    CFillBitmapThumbnail entry(0, false, VCFileName(CString(u"/fills")), VCFileName(CString(u"/user/fills")));
    const QString saved = g_out.filePath("fill_thumbnail-entry.thm");
    if (!entry.SetRelativeFileName(CString(source), CString(g_out.path() + '/')) || !entry.SaveToFile(CString(saved))) {
        std::fprintf(stderr, "cannot write a thumbnail file\n");
        g_failed = true;
    }
    QFile file(saved);
    file.open(QIODevice::ReadOnly);
    const QByteArray package = file.readAll();
    file.remove();
    QFile::remove(source);
    Seed("fill_thumbnail", "package", package, 0);
    Seed("fill_thumbnail", "package-names", package, 1);
    const QByteArray older =
        ThumbnailFiles::OlderForm("/old/caf\xE9.png", "wood\\oak.png", ThumbnailFiles::PngBytes(picture));
    Seed("fill_thumbnail", "older", older, 0);
    Seed("fill_thumbnail", "older-names", older, 1);
    Seed("fill_thumbnail", "single-object", Archive([&](CArchive& ar) {
             ar.WriteClass(RUNTIME_CLASS(CFillBitmapThumbnail));
             entry.Serialize(ar);
         }), 0);
}

// The bitmap at each depth a bitmap can stand for, with what it shows.
std::vector<std::pair<int, CPtr<VorelGDI::CLtBitmap>>> BitmapsOfEveryDepth()
{
    std::vector<std::pair<int, CPtr<VorelGDI::CLtBitmap>>> bitmaps;
    for (int depth : {1, 4, 8, 16, 24, 32}) {
        CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap(TestPictures::Quadrants(6, 4)));
        bitmap->SetResolution(150, 300);
        if (depth != 32 && !bitmap->SetColourDepth(depth, depth == 8))
            Failed("bitmap of a depth");
        bitmaps.emplace_back(depth, bitmap);
    }
    return bitmaps;
}

// Selector: the low two bits the class and form (see
// BitmapResourceTarget.cpp), the next four the sub-sampling level, the bit
// above them a tiled resource.
void BitmapResourceSeeds()
{
    const auto both = [](const char* name, VorelGDI::BitmapResource& resource, int level = 0) {
        const int tiled = dynamic_cast<VorelGDI::VOZBitmapResource*>(&resource) ? 64 : 0;
        Seed("bitmap_resource", name, ArchiveObject(&resource), tiled | (level << 2));
        Seed("bitmap_resource", (QByteArray(name) + ".xml").constData(), PropertiesObject(resource),
             tiled | 2 | (level << 2));
    };
    CPtr<VorelGDI::BitmapResource> empty(new VorelGDI::BitmapResource);
    both("empty-resource", *empty);

    // Embedded files whose headers give each depth.
    const QImage image = TestPictures::Quadrants(12, 8);
    const std::pair<const char*, QByteArray> files[] = {
        {"png-1", TestPictures::Encode(image.convertToFormat(QImage::Format_Mono), "png")},
        {"png-8", TestPictures::Encode(image.convertToFormat(QImage::Format_Indexed8), "png")},
        {"png-24", TestPictures::Encode(image.convertToFormat(QImage::Format_RGB32), "png")},
        {"png-32", TestPictures::Encode(image, "png")},
        {"bmp-24", TestPictures::Encode(image.convertToFormat(QImage::Format_RGB32), "bmp")},
        {"bmp-8", TestPictures::Encode(image.convertToFormat(QImage::Format_Indexed8), "bmp")},
        {"gif", TestPictures::EncodeGif(image)},
        {"jpeg", TestPictures::Encode(image.convertToFormat(QImage::Format_RGB32), "jpeg")},
    };
    int level = 0;
    for (const auto& [name, bytes] : files) {
        CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
        if (!resource->Create(bytes.constData(), bytes.size(), nullptr))
            Failed(name);
        resource->SetFileName(CString(QStringLiteral("%1.pic").arg(QString::fromUtf8(name))));
        // Each drawn at another level, down to a single pixel.
        both(name, *resource, level);
        level = (level + 1) % 5;
    }

    // Bitmaps attached without bytes are stored themselves, at every depth;
    // the fills paint the same bitmaps.
    for (const auto& [depth, bitmap] : BitmapsOfEveryDepth()) {
        const QByteArray suffix = "-" + QByteArray::number(depth);
        CPtr<VorelGDI::BitmapResource> attached(new VorelGDI::BitmapResource);
        attached->Attach(bitmap, false);
        both(("attached" + suffix).constData(), *attached, depth == 32 ? 2 : 0);

        VorelGDI::CFillBitmap fill;
        fill.SetBitmap(bitmap);
        if (depth % 2 == 0)
            fill.SetControlsForTiling(CPoint(0, 7200), CPoint(7200, 7200), CPoint(0, 0));
        else
            fill.SetControlsForNonTiling(CRect(100, 200, 72000, 36000));
        Seed("bitmap_resource", ("fill" + suffix).constData(), ArchiveObject(&fill), 1);
        Seed("bitmap_resource", ("fill" + suffix + ".xml").constData(), PropertiesObject(fill), 3);
    }
    VorelGDI::CFillBitmap bare;
    Seed("bitmap_resource", "fill-empty", ArchiveObject(&bare), 1);
    Seed("bitmap_resource", "fill-empty.xml", PropertiesObject(bare), 3);

    // A link is read but never followed by the target.
    CPtr<VorelGDI::BitmapResource> linked(new VorelGDI::BitmapResource);
    linked->SetFileName(CString(u"/missing/picture.png"));
    linked->SetEmbedding(false);
    linked->SetTimeStamp(1700000000000);
    both("linked", *linked);

    // Border art: nine tiles embedded as PNG, older grids, a grid on a
    // bitmap stored without bytes, and none at all.
    struct Tiled
    {
        const char* name;
        int columns, rows;
        bool embed;
        int level;
    };
    const Tiled grids[] = {
        {"tiled-3x3", 3, 3, true, 0},
        {"tiled-3x3-level", 3, 3, true, 1},
        {"tiled-4x2", 4, 2, true, 0},
        {"tiled-1x1-attached", 1, 1, false, 0},
    };
    for (const Tiled& grid : grids) {
        const QImage art = TestPictures::Quadrants(12, 8);
        CPtr<VorelGDI::VOZBitmapResource> tiled(new VorelGDI::VOZBitmapResource);
        if (!tiled->CreateFromBitmap(CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(art)), grid.columns,
                                     grid.rows))
            Failed(grid.name);
        if (grid.embed) {
            const QByteArray png = TestPictures::Encode(art, "png");
            tiled->SetResourceData(new Kernel::RefRawData(png), CString(u"png"));
            tiled->SetFileName(CString(u"border.png"));
        }
        both(grid.name, *tiled, grid.level);
    }
    CPtr<VorelGDI::VOZBitmapResource> noGrid(new VorelGDI::VOZBitmapResource);
    both("tiled-none", *noGrid);
}

// Borders with and without pictures, in both archive schemas and the
// property form, and the metafiles alone. The pictures come from designs of
// an installation registry written here, as a user's installation has them.
void BorderSeeds()
{
    QTemporaryDir folder;
    const QImage corner = TestPictures::Quadrants(4, 4);
    const QImage side = TestPictures::Quadrants(8, 3, false);
    const QString registryFile = folder.filePath(QStringLiteral("registry.txt"));
    VCRegistry registry(0);
    if (!folder.isValid() || !corner.save(folder.filePath(QStringLiteral("corner.png"))) ||
        !side.save(folder.filePath(QStringLiteral("side.png"))) || !registry.Open(registryFile) ||
        !registry.Set(u"Directories", u"BorderImagesDir", CString(u".")) ||
        !registry.Set(u"Borders", u"Seeds", CString(u"corner.png, side.png, 80, 14")) ||
        !registry.Set(u"Borders", u"Simple", CString(u"corner.png, side.png, 100, 17"))) {
        Failed("border designs");
        return;
    }
    VCAppRegistry::Instance()->SetFiles(folder.filePath(QStringLiteral("user.txt")), registryFile);

    Border plain;
    Seed("border", "plain", ArchiveObject(&plain), 0);
    Seed("border", "plain.xml", PropertiesObject(plain), 2);
    Border designed(CString(u"Seeds"), 3600);
    Border simple(CString(u"Simple"), 900);
    simple.SetAlign(1);
    simple.SetScalable(true);
    Border mixed(CString(u"Seeds"), 1200);
    mixed.SetSideName(CString(u"Simple"));
    mixed.SetAlign(2);
    mixed.SetDrawnBeforeFill(true);
    mixed.SetStyle(mixed.GetStyle() | Border::LeftHidden);
    const std::pair<const char*, Border*> borders[] = {{"designed", &designed}, {"simple", &simple}, {"mixed", &mixed}};
    for (const auto& [name, border] : borders) {
        if (!border->HasPieces())
            Failed(name);
        Seed("border", name, ArchiveObject(border), 0);
        Seed("border", (QByteArray(name) + ".xml").constData(), PropertiesObject(*border), 2);
    }
    // Schema 0, which hid two opposite edges with one bit; no writer makes
    // it any more, so its fields are written one by one.
    for (DWORD style : {DWORD(0x20), DWORD(0x40 | Border::SimpleTiling)}) {
        Seed("border", ("schema-0-" + QByteArray::number(uint(style), 16)).constData(), Archive([&](CArchive& ar) {
                 // As WriteObject does: the class, then the object's index.
                 const Border old;
                 ar.WriteClass(RUNTIME_CLASS(Border));
                 ar.MapObject(&old);
                 int schema = 0;
                 VCFF::SerializeSchema(ar, schema);
                 ar << LONG(1800) << style << LONG(100) << designed.GetCornerName() << designed.GetSideName()
                    << WORD(0) << false << false;
                 ar.WriteObject(designed.GetCornerPicture());
                 ar.WriteObject(designed.GetSidePicture());
             }),
             0);
    }

    VorelGDI::CMetafile fromDisk;
    if (!fromDisk.FromDisk(CString(folder.filePath(QStringLiteral("side.png")))))
        Failed("metafile");
    VorelGDI::CGDIMetafile nothing;
    const std::pair<const char*, VorelGDI::CGDIMetafile*> metafiles[] = {{"metafile", &fromDisk},
                                                                         {"metafile-empty", &nothing}};
    for (const auto& [name, metafile] : metafiles) {
        Seed("border", name, ArchiveObject(metafile), 1);
        Seed("border", (QByteArray(name) + ".xml").constData(), PropertiesObject(*metafile), 3);
    }
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}

} // namespace

// Navigation-menu settings in both forms: with colours and a font, with
// the defaults, and an archive of the oldest form that names its font by
// a word.
void ECommerceSeeds()
{
    ECommConfigInfo config;
    config.m_nProvider = ECommActionInfo::Roman;
    config.m_bNamedWindow = true;
    config.m_nRomanStoreId = 77;
    config.m_dPaypalCartHandling = 2.5;
    ECommOptionInfo option;
    option.m_strSaveName = u"Sizes";
    option.m_nType = ECommOptionInfo::Combo;
    option.m_bPriceChange = true;
    WebFormComboItem item;
    item.m_strName = u"Large";
    item.m_strValue = u"2.50";
    option.m_Items.push_back(item);
    config.m_OptionMemory.Append(option);
    RomanPriceBreakInfo breaks;
    breaks.m_strSaveName = u"Bulk";
    breaks.m_QuantityBreaks[0] = u"10";
    config.m_RomanPriceBreakMemory.Append(breaks);
    RomanShippingMethodInfo shipping;
    shipping.m_strSaveName = u"Post";
    shipping.push_back(RomanShippingMethodEntry());
    config.m_RomanShippingMethodMemory.Append(shipping);
    MalsPriceBreakInfo bands;
    bands.m_strPriceBands = u"10,5.00:40,4.00";
    config.m_MalsPriceBreakMemory.Append(bands);
    Seed("ecomm_config", "roman", ArchiveObject(&config), 0);
    Seed("ecomm_config", "roman.xml", PropertiesObject(config), 1);
    ECommConfigInfo plain;
    Seed("ecomm_config", "new-site", ArchiveObject(&plain), 0);

    ECommFormObject form(new ECommFormLayoutMgrSimple);
    form.GetECommActionInfo().m_nProvider = ECommActionInfo::PayPal;
    form.GetECommActionInfo().m_nButtonType = 2;
    form.GetHiddenValues().SetValue(u"business", u"shop@example.com");
    Seed("ecommerce", "form", ArchiveObject(&form), 0);
    Seed("ecommerce", "form.xml", PropertiesObject(form), 1);
    Seed("ecommerce", "option", ArchiveObject(&option), 2);
    Seed("ecommerce", "option.xml", PropertiesObject(option), 3);
    Seed("ecommerce", "record", QByteArray("Option1Style=6\nOption1Name=size\nOption1Prompt=Size\n"
                                           "Option1Value=Small|1.00||Large|2.50|DS\nOption2Style=4\n"
                                           "Option2Value=Engraved\n"),
         4);
    auto* repeatingLayout = new ECommFormLayoutMgrBigPic;
    repeatingLayout->SetReformatAfterMerge(true);
    ECommMergeForm repeating(nullptr, ECommActionInfo::Mals, repeatingLayout);
    repeating.GetNameValueList().SetValue(u"product1", u"{MM:Name}");
    ECommDummyObject placeholder;
    placeholder.GetWebFormObjectInfo(true)->SetOption(1);
    ECommBitmapButtonObject button;
    PaypalComboboxObject choices;
    WebFormComboboxObject::WebFormComboItemArray items;
    items.push_back(item);
    choices.SetItems(items);
    const std::pair<const char*, DrawObject*> drawables[] = {
        {"repeating", &repeating}, {"placeholder", &placeholder}, {"button", &button}, {"paypal-list", &choices}};
    for (const auto& [name, object] : drawables) {
        Seed("ecommerce", name, ArchiveObject(object), 5);
        Seed("ecommerce", (std::string(name) + ".xml").c_str(), PropertiesObject(*object), 6);
    }
}

void NavMenuSettingsSeeds()
{
    WebNavMenuProperties menu;
    menu.SetFontName(u"Verdana");
    menu.m_nTextStyle = 3;
    menu.m_nFirstPopup = 2;
    const VorelGDI::CRGBColour red(0x0000FF);
    const VorelGDI::CRGBColour grey(0x808080);
    menu.SetColour(WebNavMenuProperties::BorderColour, &red);
    menu.SetColour(WebNavMenuProperties::MenuColour, &grey);
    Seed("nav_menu_settings", "coloured", ArchiveObject(&menu), 0);
    Seed("nav_menu_settings", "coloured.xml", PropertiesObject(menu), 1);
    WebNavMenuProperties plain;
    Seed("nav_menu_settings", "defaults", ArchiveObject(&plain), 0);
    Seed("nav_menu_settings", "defaults.xml", PropertiesObject(plain), 1);
    // Schema 3: opacity, enabled, border and font size, then the font word
    // (7: the third installed font), then the seven colours (none).
    Seed("nav_menu_settings", "schema-3", Archive([](CArchive& ar) {
             ar.WriteClass(RUNTIME_CLASS(WebNavMenuProperties));
             VCFF::SerializeSchema(ar, 0, 3);
             LONG opacity = 80;
             bool enabled = true;
             int border = 2, size = 8500, font = 7;
             VCFF::Serialize(ar, opacity);
             VCFF::Serialize(ar, enabled);
             VCFF::SerializeAsWord(ar, border);
             VCFF::SerializeAsWord(ar, size);
             VCFF::SerializeAsWord(ar, font);
             for (int i = 0; i < WebNavMenuProperties::ColourCount; ++i)
                 ar.WriteObject(nullptr);
         }), 0);
}

void LinkSeeds()
{
    const CPtr<VorelGDI::DocResource> file(new VorelGDI::DocResource);
    file->SetFileName(u"/data/report.pdf");
    file->SetEmbedding(false);
    NameValueList values;
    values.SetValue(u"item_name", u"cup");
    ECommActionInfo action;
    action.m_strScriptUrl = u"https://cart.example/s";
    action.SetAdvancedOptions(&values);
    WebPopupInfo popup;
    popup.m_nWidth = 400;
    popup.m_nValidFlags = WebPopupInfo::WidthValid;
    const std::pair<const char*, std::function<void(Hyperlink&)>> kinds[] = {
        {"url", [](Hyperlink& l) { l.SetURL(u"http://example.com"); }},
        {"file", [&](Hyperlink& l) { l.SetFile(file.get(), u"files"); }},
        {"anchor", [](Hyperlink& l) { l.SetAnchor(1, u"top"); }},
        {"ecommerce", [&](Hyperlink& l) { l.SetECommAction(&values, &action); }},
        {"nav", [](Hyperlink& l) { l.SetNavElement(Hyperlink::NavRight); }},
        {"database-field", [](Hyperlink& l) { l.SetDatabaseField(u"Photo", false, u"db"); }},
        {"hosted-feed", [](Hyperlink& l) { l.SetVwrFeed(u"feed"); }},
    };
    for (const auto& [name, set] : kinds) {
        Hyperlink link;
        set(link);
        link.m_Target = HyperlinkTarget(HyperlinkTarget::IFrame, u"box", 2, u"inner");
        link.m_strTitle = u"Title";
        link.m_cAccessKey = u'k';
        link.SetPopup(Hyperlink::PopupFixed, &popup);
        Seed("hyperlink", name, ArchiveObject(&link), 0);
        Seed("hyperlink", (QByteArray(name) + ".xml").constData(), PropertiesObject(link), 1);
    }
    BookmarkManager manager;
    auto* intro = new Bookmark(u"Intro");
    manager.PlaceBookmark(intro, nullptr, false);
    manager.PlaceBookmark(new Bookmark(u"Detail"), intro, true);
    intro->GetLink().SetSitePage(1);
    manager.GetAutoBookmarkStyles()[u"Heading 1"] = 1;
    Seed("hyperlink", "bookmarks", ArchiveObject(&manager), 2);
    Seed("hyperlink", "bookmarks.xml", PropertiesObject(manager), 3);
    // The link texts the hyperlink dialog reads, in each of their forms.
    const char* emails[] = {"ann@example.org", "ann@example.org?subject=Q%26A%3F%20%231&body=a%0D%0Ab",
                            "a@example.org,b@example.org?cc=c@example.org&bcc=d@example.org",
                            "old@example.org?subject=Tom %26 Jerry%3F"};
    int n = 0;
    for (const char* text : emails)
        Seed("hyperlink", ("email-" + std::to_string(n++)).c_str(), QByteArray(text), 4);
    n = 0;
    for (const char* text : {"21", "8?subject=Hello", "19?cc=c@example.org&body=Hi%0D%0Athere", "x"})
        Seed("hyperlink", ("user-data-" + std::to_string(n++)).c_str(), QByteArray(text), 5);
    n = 0;
    for (const char* text : {"0#top", "12#contact", "-3#x#y", "7"})
        Seed("hyperlink", ("anchor-" + std::to_string(n++)).c_str(), QByteArray(text), 6);
}

// A site with a page node, an HTML page below it and an external link; the
// page's properties go first, as the spreads store them.
void SiteTreeSeeds()
{
    WebPageProperties properties;
    properties.SetPageName(u"Home");
    properties.SetFileName(u"index.html");
    WebSiteProperties site;
    auto* home = new WebSiteDocPage;
    home->SetPageProperties(&properties);
    site.AddNode(home, nullptr, false, false);
    auto* html = new WebTreeHtmlPage;
    html->SetId(1);
    html->SetTitle(u"Code");
    html->SetFileName(u"code.html");
    site.AddNode(html, home, true, true);
    auto* external = new WebTreeExternalLink;
    external->SetTitle(u"Away");
    auto* link = new Hyperlink;
    link->SetURL(u"https://away.example/");
    external->SetHyperlink(link);
    external->SetInNavigation(false);
    site.AddNode(external, home, false, false);
    Seed("site_tree", "site", Archive([&](CArchive& ar) {
             ar.WriteObject(&properties);
             ar.WriteObject(&site);
         }),
         0);
    Seed("site_tree", "site.xml", PropertiesObject(site), 1);

    // A page with every setting away from its default, its protection,
    // redirect link and background picture settings included.
    WebPageProperties full;
    full.SetPageName(u"%thisname%");
    full.SetUseTitle(true);
    full.SetTitleText(u"About %sitetitle%");
    full.SetFileName(u"about.html");
    full.GetDirectoryConnection().SetSavedPath(u"sub");
    full.SetTarget(HyperlinkTarget(HyperlinkTarget::Named, u"main", 2, u"frame"));
    full.SetWebLanguage(u"en-gb");
    full.SetSearchEngineFlags(0x33);
    full.SetSecurityAttributes(SpreadSecurityAttributes(true, u"Members", u"ab12", "key"));
    auto* redirect = new Hyperlink;
    redirect->SetURL(u"https://away.example/");
    full.SetRedirect(redirect, 5, true);
    full.SetEntryTransition(true, 33, 2000);
    full.GetBackgroundInfo()->GetExportInfo().SetOverrideResampler(true, 1);
    WebSiteProperties fullSite;
    auto* about = new WebSiteDocPage;
    about->SetPageProperties(&full);
    fullSite.AddNode(about, nullptr, false, false);
    Seed("site_tree", "page-settings", Archive([&](CArchive& ar) {
             ar.WriteObject(&full);
             ar.WriteObject(&fullSite);
         }),
         0);
    Seed("site_tree", "page-settings.xml", PropertiesObject(fullSite), 1);
}

// A root with two folders, one nested and kept out of search engines.
void SiteFoldersSeeds()
{
    WebSiteDirectory root;
    auto* images = new WebSiteDirectory(&root, CString(u"images"));
    auto* more = new WebSiteDirectory(&root, CString(u"more"));
    auto* deep = new WebSiteDirectory(more, CString(u"deep"));
    deep->SetAddToRobot(true);
    (void)images;
    Seed("site_folders", "folders", ArchiveObject(&root), 0);
    Seed("site_folders", "folders.xml", PropertiesObject(root), 1);
}

void DocModelSeeds()
{
    DocModelMultiple facing;
    facing.SetFacing(true);
    facing.SetLeftStart(true);
    DocModelFolding booklet(DocModelFolding::TopFoldBooklet, false);
    DocModelSpecialFolding menu(DocModelSpecialFolding::TopMenuFold);
    const std::pair<const char*, DocModel*> models[] = {{"multiple", &facing}, {"folding", &booklet}, {"special", &menu}};
    for (const auto& [name, model] : models) {
        Seed("doc_model", name, ArchiveObject(model), 0);
        Seed("doc_model", (QByteArray(name) + ".xml").constData(), PropertiesObject(*model), 1);
    }
}

void PrintSettingsSeeds()
{
    DNDocPrintInfo labels;
    labels.SetPrintMode(DNDocPrintInfo::ModeLabels);
    labels.SetGaps(3600, 7200);
    labels.Set_InsertedBlanks(2);
    DNDocPrintInfo tiled;
    tiled.SetPrintMode(DNDocPrintInfo::ModeTiled);
    tiled.SetTileOverlap(36000);
    tiled.SetScale(2.5);
    DNDocPrintInfo thumbnails;
    thumbnails.SetPrintMode(DNDocPrintInfo::ModeOverride);
    thumbnails.SetPrintOverride(DNDocPrintInfo::OverrideThumbnails);
    thumbnails.SetNumThumbnails(6);
    thumbnails.SetFillPage(true);
    const std::pair<const char*, DNDocPrintInfo*> settings[] = {
        {"labels", &labels}, {"tiled", &tiled}, {"thumbnails", &thumbnails}};
    for (const auto& setting : settings) {
        // Named copies: clang's lambdas cannot capture structured bindings.
        const char* name = setting.first;
        DNDocPrintInfo* info = setting.second;
        Seed("print_settings", name, Archive([&](CArchive& ar) { info->SerializeRecord(ar, 3); }), 0);
        Seed("print_settings", (QByteArray(name) + ".xml").constData(), PropertiesObject(*info), 1);
    }
    // The older record: a page range and copies.
    Seed("print_settings", "range", Archive([](CArchive& ar) { ar << LONG(1) << LONG(1) << LONG(2) << LONG(3) << LONG(4); }), 0);
}

void DocSignatureSeeds()
{
    DornelDoc document;
    Seed("doc_signature", "signature", Archive([&](CArchive& ar) { document.SerializeSignature(ar); }, &document),
         0);
    document.GetSignature().AddToHistory(u"Vorel Dornel 9");
    document.GetSignature().m_strCompatibleProductIds = u"AllApps";
    Seed("doc_signature", "summary.xml",
         Properties([&](VCClassProperty& fork) { document.GetSummary().WriteSummaryFork(fork, 7); }), 1);
}

// Quick shapes of every kind at their defaults, one with its radii locked,
// in both forms.
void QuickShapeSeeds()
{
    for (int index = 0; index < 38; ++index) {
        V2DQuickShape shape(index);
        const QByteArray name = "shape-" + QByteArray::number(index);
        Seed("quick_shape", name.constData(), ArchiveObject(&shape), 0);
        Seed("quick_shape", (name + ".xml").constData(), PropertiesObject(shape), 1);
    }
    V2DQuickShape locked(19);
    locked.SetLockRadii(true, CRect(0, 0, 4000, 3000));
    Seed("quick_shape", "locked", ArchiveObject(&locked), 0);
    Seed("quick_shape", "locked.xml", PropertiesObject(locked), 1);
}

// Whole site packages as the document writes them: a small site with text,
// and the same with a wizard sub-document and a fewer-objects count.
void DocumentPackageSeeds()
{
    const auto build = [](DornelDoc& doc, int pages) {
        doc.SetQuiet(true);
        doc.SetDocModel(std::make_unique<DocModelSingle>());
        auto* master = new Spread(&doc, 0);
        master->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
        doc.GetMasterSpreads().Add(master);
        for (int i = 0; i < pages; ++i) {
            auto* spread = new Spread(&doc, i);
            spread->InsertPage(new Page(0, 0, 612000, 792000), master, -1);
            spread->GetNextLayer()->AddObject(DocumentTree().release(), true);
            doc.GetSpreads().Add(spread);
        }
        FillRoot(*doc.GetStoryRoot());
        doc.GetFTPInfo().SetStoredInDocument(true);
        doc.GetFTPInfo().SetServer(CString(u"ftp.example.org"));
        doc.GetCloakroom()->Store(QByteArray("picture bytes"), CString(u"png"));
    };
    const auto save = [](DornelDoc& doc) {
        CMemFile file;
        VCCompressionArchive archive;
        archive.NewArchive(&file);
        if (doc.SavePackage(archive, nullptr, false) < 0 || !archive.CloseArchive())
            Failed("document_package");
        return file.Detach();
    };
    DornelDoc site;
    build(site, 2);
    Seed("document_package", "site.zip", save(site));
    DornelDoc outer;
    build(outer, 1);
    auto wizard = std::make_unique<DornelDoc>();
    build(*wizard, 1);
    wizard->SetDocumentMode(4);
    outer.SetWizardDocument(std::move(wizard));
    Seed("document_package", "wizard.zip", save(outer));
    // A repeating area placed on the page, so that it tiles the real page.
    DornelDoc merge;
    build(merge, 1);
    auto* area = new MergeArea(&merge);
    merge.GetSpreads().GetAt(0)->GetNextLayer()->AddObject(area, true);
    area->GetLayoutManager().SetGap(false, 10000);
    area->FitToRect(CRect(60000, 60000, 160000, 110000), true);
    area->AddObject(new DrawObject, true);
    area->GetLayoutManager().SetExtendPage(true);
    Seed("document_package", "merge-area.zip", save(merge));
    // A template's own colour schemes, and a palette read from a file.
    DornelDoc schemes;
    build(schemes, 1);
    for (const char16_t* name : {u"Harbour", u"Meadow"}) {
        Kernel::CPtr<ColourScheme> scheme(new ColourScheme());
        scheme->SetName(CString(name));
        for (UINT i = 0; i < ColourScheme::kColourCount; ++i) {
            const VorelGDI::CRGBColour colour(0x203040u + i * 0x080808u);
            scheme->SetColour(i, &colour);
        }
        schemes.GetSchemes().push_back(scheme);
    }
    schemes.GetColourTable()->Clear();
    schemes.GetColourTable()->Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x336699u, CString(u"Slate"))));
    schemes.SetPaletteName(CString(u"/palettes/Slate.plt"));
    Seed("document_package", "schemes-palette.zip", save(schemes));
    // A navigation-bar type file: a script bar holding one option of every
    // type, with a style and a custom navigation tree.
    DornelDoc types;
    build(types, 1);
    auto* bar = new ScriptNavBarObject;
    bar->SetScriptName(CString(u"every_option"));
    bar->SetNavBarDescription(CString(u"Every option"));
    bar->SetCategoryId(2);
    bar->SetCategoryPriority(CString(u"10"));
    bar->SetEntryPoint(CString(u"TzListBar"));
    bar->SetFactoryType(NavBarObject::Custom);
    auto options = std::make_unique<ScriptNavBarOptionTreeRoot>();
        options->GetOptionList().Append(new ScriptNavBarOptionArray);
        options->GetOptionList().Append(new ScriptNavBarOptionBackground);
        options->GetOptionList().Append(new ScriptNavBarOptionBool);
        options->GetOptionList().Append(new ScriptNavBarOptionBorder);
        options->GetOptionList().Append(new ScriptNavBarOptionColour);
        options->GetOptionList().Append(new ScriptNavBarOptionCombo);
        options->GetOptionList().Append(new ScriptNavBarOptionCursor);
        options->GetOptionList().Append(new ScriptNavBarOptionFixedStyle);
        options->GetOptionList().Append(new ScriptNavBarOptionFontCombo);
        options->GetOptionList().Append(new ScriptNavBarOptionHR);
        options->GetOptionList().Append(new ScriptNavBarOptionImage);
        options->GetOptionList().Append(new ScriptNavBarOptionInt);
        options->GetOptionList().Append(new ScriptNavBarOptionMarginPadding);
        options->GetOptionList().Append(new ScriptNavBarOptionOpacity);
        options->GetOptionList().Append(new ScriptNavBarOptionPixelLength);
        options->GetOptionList().Append(new ScriptNavBarOptionRolloverBorder);
        options->GetOptionList().Append(new ScriptNavBarOptionRolloverPadding);
        options->GetOptionList().Append(new ScriptNavBarOptionSeparator);
        options->GetOptionList().Append(new ScriptNavBarOptionSlidingDoors);
        options->GetOptionList().Append(new ScriptNavBarOptionString);
        options->GetOptionList().Append(new ScriptNavBarOptionSwitch);
        options->GetOptionList().Append(new ScriptNavBarOptionTextDecoration);
        options->GetOptionList().Append(new ScriptNavBarOptionTextStyle);
        options->GetOptionList().Append(new ScriptNavBarOptionUnderline);
    bar->SetOptionTree(options.get());
    Kernel::CPtr<NavBarStyleDocAsset> typeStyle(new NavBarStyleDocAsset);
    auto* styleOfType = new NavBarStyle;
    styleOfType->SetName(CString(u"Plain"));
    styleOfType->SetType(CString(u"every_option"));
    styleOfType->SetOptionTree(options->Clone(), true);
    typeStyle->SetStyle(styleOfType, true);
    bar->SetNavBarStyleDocAsset(typeStyle.get());
    Kernel::CPtr<NavTreeDocAsset> typeTree(new NavTreeDocAsset);
    auto* customTree = new NavTree;
    customTree->SetName(CString(u"customnavtree-1"));
    typeTree->SetNavTree(customTree, true);
    bar->SetNavTreeDocAsset(typeTree.get());
    types.GetSpreads().GetAt(0)->GetNextLayer()->AddObject(bar, true);
    bar->OnReturnedToDocument();
    Seed("document_package", "navbar-types.zip", save(types));
}

// Clipboard data: our package of a page's objects, the archive form of the
// older versions (7, 9, 10, 12) written with the same layout, hand-made
// HTML format headers and a copied page hint.
void ClipboardSeeds()
{
    DornelDoc doc;
    doc.SetQuiet(true);
    doc.SetDocModel(std::make_unique<DocModelSingle>());
    auto* spread = new Spread(&doc, 0);
    spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
    doc.GetSpreads().Add(spread);
    Selection selection(&doc);
    for (int i = 0; i < 2; ++i) {
        DrawObject* tree = DocumentTree().release();
        spread->GetNextLayer()->AddObject(tree, true);
        selection.AddObject(tree);
    }
    CMemFile package;
    if (!ClipboardManager::WriteNativePackage(&doc, selection, package, true))
        Failed("clipboard_data");
    Seed("clipboard_data", "package.zip", package.Detach(), 0);
    for (const int version : {7, 9, 10, 12}) {
        NativeClipboardObjects objects(&doc, version);
        for (int i = 0; i < selection.GetCount(); ++i)
            objects.AddObject(selection.GetAt(i), VCCryptoID(), nullptr, CString(u"Layer 1"));
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store, &doc);
            if (ColourScheme* scheme = doc.GetColourScheme())
                ar.MapObject(scheme);
            objects.Serialize(ar);
            ar.Close();
        }
        objects.RemoveAll();
        Seed("clipboard_data", ("archive-" + std::to_string(version)).c_str(), file.Detach(), version - 6);
    }
    const QByteArray html = "<html><body><p>Hi</p></body></html>";
    const auto header = [&html](const QByteArray& source, qint64 startShift, qint64 endShift) {
        const QByteArray tail = source.isEmpty() ? QByteArray() : "SourceURL:" + source + "\r\n";
        const qint64 start = 55 + tail.size();
        return "Version:0.9\r\nStartHTML:" + QByteArray::number(start + startShift).rightJustified(10, '0') +
               "\r\nEndHTML:" + QByteArray::number(start + html.size() + endShift).rightJustified(10, '0') + "\r\n" +
               tail + html;
    };
    Seed("clipboard_data", "html", header("", 0, 0), 7);
    Seed("clipboard_data", "html-source", header("https://example.org/a/page.html", 0, 0), 7);
    Seed("clipboard_data", "html-backwards", header("", 10, -30), 7);
    Seed("clipboard_data", "html-past-end", header("", 0, 40), 7);
    CPageHint hint;
    hint.SetContents(CString(u"Check the prices"));
    std::unique_ptr<COleDataSource> copied(ClipboardManager::CopyPageHint(&doc, &hint));
    QByteArray hintBytes;
    if (!copied || !copied->GetData(ClipboardFormatIds::PageHint, hintBytes))
        Failed("clipboard_data");
    Seed("clipboard_data", "page-hint", hintBytes, 8);
}

// Compound documents from the document's own writer at the current schema
// and at older ones (whole files, even), and their "contents" streams
// alone (odd), which the target puts into a sound file.
// Text frames: a loose one, and the first of a chain of two frames with
// columns and text (its layout, the layout's columns and the other frame
// come with it), in both stored forms.
void TextFrameSeeds()
{
    Frame loose;
    Seed("tree_archive", "text-frame", ArchiveObject(&loose), 0);
    Story::CRoot root;
    auto first = std::make_unique<Frame>();
    first->SetSize(CSize(300000, 100000));
    first->AttachStoryLayout(&root, nullptr);
    first->SetColumnCount(2);
    first->SetPadding(CRect(1000, 1000, 1000, 1000));
    auto second = std::make_unique<Frame>();
    second->SetSize(CSize(200000, 100000));
    second->AttachStoryLayout(&root, first->GetFrameLayout());
    second->SetColumnCount(1);
    first->SetText(CString(u"A story in two frames\nand three columns."));
    Seed("tree_archive", "text-frame-chain", ArchiveObject(first.get()), 0);
    Seed("property_xml", "text-frame-chain.xml", PropertiesObject(*first), 0);
}

// Artistic text, empty and with a scaled story, in both stored forms.
void ArtTextSeeds()
{
    ArtTextObject empty;
    Seed("tree_archive", "art-text-empty", ArchiveObject(&empty), 0);
    Story::CRoot root;
    ArtTextObject art;
    art.CreateStory(&root);
    art.GetArtStory()->SetText(CString(u"Artistic\ntext"));
    art.SetTextSize(18000);
    art.SetOrigin(CPoint(1500, -2500));
    art.SetVAlign(Story::VAlign::Center);
    art.Transform(V2DLtGeneral(V2DLtScale(2, 1)));
    Seed("tree_archive", "art-text", ArchiveObject(&art), 0);
    Seed("property_xml", "art-text.xml", PropertiesObject(art), 0);
}

// Table objects, empty and with merged, filled and bordered cells, text,
// a formula and a turned cell, in both stored forms.
void TableObjectSeeds()
{
    TableObject empty;
    Seed("tree_archive", "table-object-empty", ArchiveObject(&empty), 0);
    TableObject table;
    table.SetSize(CSize(216000, 72000));
    table.InitTable(nullptr, 3, 3, false);
    CTableProxy& grid = *table.GetTable();
    grid.SetRangeBreaks(Table::CRange(0, 0, 2, 1), true);
    const VorelGDI::CFillSolid fill(0x3366CC, CString(), 255);
    const VorelGDI::CLineStyleSolid line(1500);
    grid.SetFill(Table::CRange(0, 1, 3, 2), &fill, nullptr, false);
    grid.SetBorder(grid.GetCellRange(), Table::BorderApply::All, &fill, &line);
    grid.GetCell(0, 1)->SetText(CString(u"4"));
    grid.GetCell(1, 1)->SetText(CString(u"=A2*3"));
    grid.GetCell(2, 2)->SetRotation(9000);
    grid.GetCell(2, 2)->SetText(CString(u"turned"));
    grid.RefreshChangedCells();
    table.SetHtmlTable(true);
    const QByteArray whole = ArchiveObject(&table);
    Seed("tree_archive", "table-object", whole, 0);
    Seed("property_xml", "table-object.xml", PropertiesObject(table), 0);
    // The same archive cut short at points through the drawable, the grid,
    // the cells and the flag, each of which must be refused cleanly.
    for (const int eighth : {1, 2, 3, 4, 5, 6, 7})
        RefusedSeed("tree_archive", "table-object-cut-" + std::to_string(eighth) + "of8",
                    whole.left(whole.size() * eighth / 8), 0);
    RefusedSeed("tree_archive", "table-object-cut-last-byte", whole.left(whole.size() - 1), 0);
    // A cell with HTML code adds the table's cell code section.
    if (auto* cell = dynamic_cast<TableCellProxy*>(grid.GetCell(2, 2))) {
        *cell->GetAnnotationPart().FindAnnotation(6847) = CString(u"<!--before-->");
        *cell->GetAnnotationPart().FindAnnotation(6849) = CString(u"class=\"cell\"");
    }
    const QByteArray coded = ArchiveObject(&table);
    Seed("tree_archive", "table-object-cell-code", coded, 0);
    Seed("property_xml", "table-object-cell-code.xml", PropertiesObject(table), 0);
    RefusedSeed("tree_archive", "table-object-cell-code-cut", coded.left(coded.size() - 4), 0);
}

// Calendars: a built month in both stored forms (dates as field glyphs,
// designations 0 to 9), one cut short and one with a month out of range.
void CalendarSeeds()
{
    CalendarTableObject calendar;
    calendar.SetYear(2024);
    calendar.SetMonth(1);
    calendar.SetStartDay(6);
    calendar.SetCalendarType(CalendarTableObject::SquareDaysLeft);
    calendar.SetLimitToFiveWeeks(true);
    calendar.SetShowOrdinals(true);
    calendar.SetLcid(1031);
    calendar.SetSize(calendar.GetDefaultSize());
    calendar.CreateContent(nullptr);
    const QByteArray whole = ArchiveObject(&calendar);
    Seed("tree_archive", "calendar-object", whole, 0);
    Seed("property_xml", "calendar-object.xml", PropertiesObject(calendar), 0);
    RefusedSeed("tree_archive", "calendar-object-cut", whole.left(whole.size() - 3), 0);
    // The calendar target's selector: twice the kind (table, picture, cell
    // style, date field, event field, event, event store), plus one for the
    // property form.
    Seed("calendar", "table", whole, 0);
    Seed("calendar", "table.xml", PropertiesObject(calendar), 1);
    calendar.SetMonth(12);
    RefusedSeed("tree_archive", "calendar-object-month-12", ArchiveObject(&calendar), 0);
    RefusedSeed("calendar", "table-month-12", ArchiveObject(&calendar), 0);
    CalendarAutoFormat weekend;
    const VorelGDI::CFillSolid grey(0xC0C0C0);
    weekend.SetFill(&grey);
    const int bottom = 2;
    weekend.SetStoredVAlign(&bottom);
    Seed("calendar", "cell-style", ArchiveObject(&weekend), 4);
    Seed("calendar", "cell-style.xml", PropertiesObject(weekend), 5);
    GlyphFieldCalendarDate date(21, true);
    Seed("calendar", "date-field", ArchiveObject(&date), 6);
    Seed("calendar", "date-field.xml", PropertiesObject(date), 7);
    GlyphFieldCalendarEvent party(true, CString(u"Road\nparty"));
    Seed("calendar", "event-field", ArchiveObject(&party), 8);
    Seed("calendar", "event-field.xml", PropertiesObject(party), 9);
    CalendarEvent lastMonday;
    lastMonday.SetDate(CalendarEvent::MakeDate(2000, 5, 29));
    lastMonday.SetText(CString(u"Last Monday"));
    lastMonday.SetYearly(true);
    lastMonday.SetLiteral(0);
    lastMonday.SetCountryCodes(CString(u"2057,1033"));
    Seed("calendar", "event", ArchiveObject(&lastMonday), 10);
    Seed("calendar", "event.xml", PropertiesObject(lastMonday), 11);

    // The picture calendar: its style (colours, fill, fonts, picture name)
    // and settings; one with a start day out of range.
    CalendarObject picture;
    CalendarData style;
    style.Parse(CString(u"2,Gold Frame.wmf,Serif,Sans,Mono,ff0000,0,ff0000,808080,ffffff,0"));
    style.SetStyleName(CString(u"Gold Frame"));
    const VorelGDI::CFillSolid recolour(0x00AA00);
    style.SetMetafileFill(&recolour);
    picture.ApplyStyle(style);
    picture.FitToRect(CRect(0, 0, 180000, 150000), false);
    picture.SetYear(2031);
    picture.SetMonth(7);
    picture.SetStartDay(6);
    picture.SetDayLength(2);
    picture.SetRoomForText(false);
    Seed("tree_archive", "picture-calendar", ArchiveObject(&picture), 0);
    Seed("property_xml", "picture-calendar.xml", PropertiesObject(picture), 0);
    Seed("calendar", "picture", ArchiveObject(&picture), 2);
    Seed("calendar", "picture.xml", PropertiesObject(picture), 3);
    picture.SetStartDay(7);
    RefusedSeed("tree_archive", "picture-calendar-start-day-7", ArchiveObject(&picture), 0);
    RefusedSeed("calendar", "picture-start-day-7", ArchiveObject(&picture), 2);
}

// Clipboard text: a block with an empty cell, a formula and Windows line
// ends, ragged rows, UTF-16 with a character beyond the basic plane, and a
// single cell.
void TabbedTextSeeds()
{
    Seed("tabbed_text", "block", QByteArray("a\tb\tc\r\n1\t\t=A2*2\r\nlast\n"), 0);
    Seed("tabbed_text", "ragged", QByteArray("one\n\ttwo\tthree\tfour\n\n5\t6"), 2);
    const QString wide = QStringLiteral("\u00e9t\u00e9\t") + QString::fromUcs4(U"\U0001F600") +
                         QStringLiteral("\r=SUM(A1:B1)\t2");
    Seed("tabbed_text", "utf16",
         QByteArray(reinterpret_cast<const char*>(wide.utf16()), int(wide.size() * 2)), 1);
    Seed("tabbed_text", "single", QByteArray("42"), 8);
}

// Cells on the clipboard: comma-separated text with quotes, commas and line
// ends inside fields, tabbed text, and the program's own form of a block
// with a formula and a number format, whole and cut short.
void TableClipboardSeeds()
{
    Seed("table_clipboard", "csv", QByteArray("a,\"b,c\",\"say \"\"hi\"\"\"\r\n1,,=A2*2\r\n\"two\nlines\",x\n"), 0);
    Seed("table_clipboard", "tabbed", QByteArray("p\tq\r\n\t=1+2\n"), 4);
    Story::FixedMetricsFontProvider fonts;
    Table::CFactory factory(&fonts);
    Table::CTable table;
    table.SetFactory(&factory);
    table.Create(2, 2, 36000, 12000);
    table.GetCell(0, 0)->SetText(CString(u"cell"));
    table.GetCell(1, 0)->SetText(CString(u"=3*4"));
    const Table::CTableFormat percent(CString(u"0.#%"), true);
    table.GetCell(1, 1)->SetFormat(&percent);
    table.GetCell(1, 1)->SetText(CString(u"0.25"));
    const QByteArray own = Table::CImportFormatNative::Write(table, table.GetCellRange());
    Seed("table_clipboard", "native", own, 2);
    RefusedSeed("table_clipboard", "native-cut", own.left(own.size() / 2), 2);
}

// The table importer's data: the program's own cells with a formula, a
// number format and a run of bold text, as its own form and beside the
// tabbed text the exporter writes; spreadsheet text with quoted cells.
void TableImporterSeeds()
{
    Story::FixedMetricsFontProvider fonts;
    Table::CFactory factory(&fonts);
    Table::CTable table;
    table.SetFactory(&factory);
    table.Create(2, 2, 36000, 12000);
    table.GetCell(0, 0)->SetText(CString(u"plain bold"));
    Story::CGlyphAttsDelta bold;
    bold.Add(Story::GlyphInt::Weight, 700);
    if (Story::CStory* story = table.GetCell(0, 0)->GetStory())
        story->GetParagraph(0)->SetGlyphAtts(6, 10, story->GetState(6).GetAttsPtr()->ApplyToCopy(bold));
    table.GetCell(1, 0)->SetText(CString(u"=3*4"));
    const Table::CTableFormat percent(CString(u"0.#%"), true);
    table.GetCell(1, 1)->SetFormat(&percent);
    table.GetCell(1, 1)->SetText(CString(u"0.25"));
    const QByteArray own = Table::CImportFormatNative::Write(table, table.GetCellRange());
    Seed("table_importer", "native", own, 2);
    Seed("table_importer", "native-and-text", own, 3);
    Seed("table_importer", "tabbed-quoted", QByteArray("\"two\nlines\"\t\"say \"\"hi\"\"\"\r\n\t=1+2\rlast\n"), 1 | 4);
    Seed("table_importer", "csv", QByteArray("a,\"b,c\"\r\n,=A1\n"), 0);
    RefusedSeed("table_importer", "native-cut", own.left(own.size() / 2), 2);
}

// Plain-text files as the story's text comes out: UTF-8 with and without
// its marker, UTF-16 of both byte orders, and windows-1252 and -1251 bytes
// that are not UTF-8, with Windows, Unix and old Mac line ends.
void TextImportSeeds()
{
    Story::CRoot root;
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    root.Append(story);
    story->SetText(CString(u"Caf\u00e9 \u20ac5\ttab\nsecond line\n\nlast"));
    const QString text = Story::CVGlyphToCString::GetText(story->GetAll().GetFrom(), story->GetAll().GetTo()).ToQString();
    QString windows = text;
    windows.replace(u'\n', QStringLiteral("\r\n"));
    Seed("text_import", "utf8", text.toUtf8(), 0);
    Seed("text_import", "utf8-marker", QByteArray("\xEF\xBB\xBF") + windows.toUtf8(), 4);
    QByteArray little("\xFF\xFE"), big("\xFE\xFF");
    for (const QChar c : windows) {
        little += char(c.unicode() & 0xFF);
        little += char(c.unicode() >> 8);
        big += char(c.unicode() >> 8);
        big += char(c.unicode() & 0xFF);
    }
    Seed("text_import", "utf16le", little, 0);
    Seed("text_import", "utf16be", big, 5);
    VCCodePageEncoder ansi(1252);
    Seed("text_import", "windows-1252", ansi.Encode(CString(windows)) + ansi.Finish(), 0);
    QString cyrillic = QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442\r");
    VCCodePageEncoder russian(1251);
    Seed("text_import", "windows-1251", russian.Encode(CString(cyrillic)) + russian.Finish(), 1);
}

// Text on a path of an open line and a circle, one run on each, in both
// stored forms; and an object with no path.
void PathTextSeeds()
{
    PathTextObject empty;
    Seed("tree_archive", "path-text-empty", ArchiveObject(&empty), 0);
    Story::CRoot root;
    V2DCurve line;
    line.StartCurve(CPoint(0, 0));
    line.AddLine(CPoint(40000, 10000));
    V2DCurve circle;
    circle.AppendEllipse(30000, 30000, VCAngle(0), VCAngle(36000), 30000, 30000, false);
    V2DPolyCurve path;
    path.AddCurve(line);
    path.AddCurve(circle);
    PathTextObject text(path);
    text.SetStoryRootCache(&root);
    PathTextCurve* along = text.CreateCurve(0);
    along->GetStory()->SetText(CString(u"Along the line"));
    along->SetStart(0.25);
    along->SetEnd(0.75);
    PathTextCurve* round = text.CreateCurve(1);
    round->GetStory()->SetText(CString(u"Round and round"));
    round->SetVerticalAdjust(0.5);
    text.SetStoryRootCache(nullptr);
    Seed("tree_archive", "path-text", ArchiveObject(&text), 0);
    Seed("property_xml", "path-text.xml", PropertiesObject(text), 0);
}

// A curve frame around a circle and a shaped frame of a star with padding,
// each with text, and a curve object, in both stored forms.
void OutlineFrameSeeds()
{
    Story::CRoot root;
    auto curveFrame = std::make_unique<CurveFrame>();
    curveFrame->SetSize(CSize(100000, 100000));
    curveFrame->AttachStoryLayout(&root, nullptr);
    curveFrame->SetColumnCount(1);
    V2DCurve circle;
    circle.AppendEllipse(50000, 40000, VCAngle(0), VCAngle(36000), 50000, 40000, false);
    V2DPolyCurve curves;
    curves.AddCurve(circle);
    curveFrame->SetCurve(&curves, false);
    curveFrame->SetText(CString(u"Text in a circle"));
    Seed("tree_archive", "curve-frame", ArchiveObject(curveFrame.get()), 0);
    Seed("property_xml", "curve-frame.xml", PropertiesObject(*curveFrame), 0);
    auto shapedFrame = std::make_unique<ShapedFrame>();
    shapedFrame->SetSize(CSize(90000, 90000));
    shapedFrame->AttachStoryLayout(&root, nullptr);
    shapedFrame->SetColumnCount(1);
    shapedFrame->SetPadding(CRect(2000, 2000, 2000, 2000));
    shapedFrame->SetShape(2, nullptr);
    shapedFrame->SetText(CString(u"Text in a star"));
    Seed("tree_archive", "shaped-frame", ArchiveObject(shapedFrame.get()), 0);
    Seed("property_xml", "shaped-frame.xml", PropertiesObject(*shapedFrame), 0);
    CurveObject curveObject;
    curveObject.SetCurve(curves);
    Seed("tree_archive", "curve-object", ArchiveObject(&curveObject), 0);
}

// A layout of two columns, one with a triangle to flow around, for the
// screen target, in both stored forms.
void TextLayoutSeeds()
{
    Story::CLayout layout;
    for (int i = 0; i < 2; ++i) {
        Kernel::CPtr<Story::CColumn> column(new Story::CColumn);
        column->SetFlowBox(CRect(0, 0, 100000 + i, 200000));
        if (i == 0) {
            Kernel::CPtr<Story::CWrapShape> shape(new Story::CWrapShape);
            shape->SetPolygon({{0, 0}, {10000, 0}, {5000, 9000}}, {3});
            column->SetWrapShapes({shape});
        }
        layout.ClientAppend(column.get());
    }
    layout.SetComposeTarget(Story::ComposeTarget::Screen, 750);
    Seed("text_layout", "layout", Archive([&](CArchive& ar) { layout.Serialize(ar); }), 0);
    Seed("text_layout", "layout.xml", Properties([&](VCClassProperty& node) { layout.GetProperties(&node); }), 1);
}

// A story holding one floating and one inline object, in both stored forms.
void GlyphObjectSeeds()
{
    Story::CRoot root;
    const CPtr<Story::CStory> story = root.NewStory();
    story->SetText(CString(u"objects in text"));
    for (bool floating : {true, false}) {
        auto* box = new DrawObject;
        box->SetSize(CSize(7200, 3600));
        box->SetWrapOutlineRect(CRect(100, 200, 300, 400), floating ? 2 : 0, 1);
        auto* glyph = new GlyphObject(box, nullptr);
        GlyphObjectSettings settings;
        settings.isFloating = floating;
        settings.inlineAlign = InlineAlign::Middle;
        settings.hAlign = AnchorAlign::InsideRight;
        settings.Collision = CollisionRule::PackIntoLines;
        glyph->SetSettings(settings);
        story->Insert(floating ? 2 : 8,
                      {Story::CLogGlyphState(CPtr<const Story::CGlyph>(glyph), Story::CGlyphAtts::GetDefault())});
    }
    Seed("story_archive", "objects-in-text-root", Archive([&](CArchive& ar) { root.Serialize(ar); }), 0);
    Seed("property_xml", "objects-in-text.xml", PropertiesObject(root), 1);
}

// The document written as a compound file at the schema: the whole file,
// and its "contents" stream alone.
void SeedCompoundFile(DornelDoc& document, const QTemporaryDir& dir, const QByteArray& name, int schema)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    std::unique_ptr<VCFFStorage> storage;
    if (!document.SaveToNewCompoundFile(path, schema) || !file.open(QIODevice::ReadOnly) ||
        !(storage = VCFFStorage::FromBytes(file.readAll()))) {
        Failed("compound document");
        return;
    }
    Seed("compound_document", name.constData(), storage->ToBytes(), 0);
    Seed("compound_document", (name + ".contents").constData(), storage->GetStreamData(u"contents"), 1);
}

void CompoundDocumentSeeds()
{
    QTemporaryDir dir;
    DornelDoc document;
    document.ChangeDocModel(2, 0, nullptr, true, true);
    document.GetKeyValues().m_strWebSiteDescription = u"A site";
    document.GetSummary().GetPageNumberFormat().m_nFirst = 3;
    auto* link = new WebTreeExternalLink(&document);
    link->SetTitle(u"Elsewhere");
    document.GetWebSiteProperties()->AddNode(link, nullptr, false, true);
    for (int schema : {53, 44, 30, 20, 12})
        SeedCompoundFile(document, dir, "schema-" + QByteArray::number(schema), schema);
    // Sites of versions 12 and 14 with the older style sheet, as the
    // document tests keep them (no writer of ours makes that sheet).
    for (const char* name : {"style-sheet-v12", "style-sheet-v14"}) {
        QFile kept(QStringLiteral(TESSARY_OLDER_SITES "/%1.tzd").arg(QLatin1String(name)));
        std::unique_ptr<VCFFStorage> storage;
        if (!kept.open(QIODevice::ReadOnly) || !(storage = VCFFStorage::FromBytes(kept.readAll()))) {
            Failed("older compound document");
            continue;
        }
        const QByteArray seed = QByteArray("older-") + name;
        Seed("compound_document", seed.constData(), storage->ToBytes(), 0);
        Seed("compound_document", (seed + ".contents").constData(), storage->GetStreamData(u"contents"), 1);
    }
    // With text: one story through two frames, at the current
    // schema and at one that still names stories "Untitled".
    {
        DornelDoc text;
        text.ChangeDocModel(2, 0, nullptr, true, true);
        // The second frame on the next spread when there is one: either
        // way its layer names it after the layout has read it.
        SpreadArray& spreads = text.GetSpreads();
        Layer* layers[2] = {spreads.GetAt(0)->GetNextLayer(),
                            spreads.GetAt(spreads.GetSize() > 1 ? 1 : 0)->GetNextLayer()};
        if (!layers[0] || !layers[1]) {
            Failed("compound document with text");
        } else {
            auto* first = new Frame;
            first->SetSize(CSize(300000, 100000));
            first->AttachStoryLayout(text.GetStoryRoot(), nullptr);
            first->SetColumnCount(1);
            auto* second = new Frame;
            second->SetSize(CSize(300000, 100000));
            second->AttachStoryLayout(text.GetStoryRoot(), first->GetFrameLayout());
            second->SetColumnCount(2);
            first->SetText(CString(u"A story over two pages\nin three columns."));
            first->GetStory(0)->SetName(CString(u"Untitled"));
            layers[0]->AddObject(first, true);
            layers[1]->AddObject(second, true);
            for (int schema : {53, 19})
                SeedCompoundFile(text, dir, "text-schema-" + QByteArray::number(schema), schema);
        }
    }
    // An older file with a resource list that the document archive refers
    // back to.
    CPtr<FileResource> resource(new FileResource());
    resource->SetFileName(u"/pictures/old.png");
    document.GetResourceManager()->AddResource(resource.get());
    document.GetFavIcon()->SetResource(resource);
    const QString path = dir.filePath(QStringLiteral("resources"));
    QFile file(path);
    std::unique_ptr<VCFFStorage> storage;
    if (!document.SaveToNewCompoundFile(path) || !file.open(QIODevice::ReadOnly) ||
        !(storage = VCFFStorage::FromBytes(file.readAll()))) {
        Failed("compound document with resources");
        return;
    }
    CArchive* list = storage->OpenArchive(u"Resources", nullptr, VCFFStorage::kModeWrite);
    list->WriteCount(1);
    list->WriteObject(resource.get());
    storage->CloseArchive(list);
    CMemFile contents;
    {
        CArchive ar(&contents, CArchive::store, &document);
        ar.MapObject(resource.get());
        document.Serialize(ar);
        ar.Close();
    }
    storage->SetStreamData(u"contents", contents.Detach());
    Seed("compound_document", "resources", storage->ToBytes(), 0);
}

// A picture frame with a colour key and a colour mapper, through both
// drawable readers.
void PictureFrameSeeds()
{
    auto root = std::make_unique<DrawObject>();
    auto* picture = new PictureObject;
    picture->SetSize(CSize(36000, 24000));
    VorelGDI::CTransparencyAttributes key;
    key.SetTransparencyColour(VorelGDI::MakeColourWord(255, 255, 255));
    key.SetOpacity(128);
    picture->SetTransparencyAttributes(key);
    VorelGDI::CColourMapper mapper;
    mapper.SetMapping(VorelGDI::MakeColourWord(255, 0, 0), VorelGDI::CRGBColour(0, 0, 255));
    mapper.SetMapping(VorelGDI::MakeColourWord(0, 255, 0), VorelGDI::CRGBColour(VorelGDI::MakeColourWord(0, 255, 0), CString(u"Kept")));
    picture->SetColourMapper(&mapper);
    root->AppendChild(picture);
    Seed("tree_archive", "picture-frame", ArchiveObject(root.get()), 0);
    Seed("property_xml", "picture-frame.xml", PropertiesObject(*root), 0);
}

// A repeating area tiled on two facing pages, extending its page, with a
// member inside, through both drawable readers.
void MergeAreaSeeds()
{
    auto root = std::make_unique<DrawObject>();
    auto* area = new MergeArea;
    area->FitToRect(CRect(60000, 60000, 160000, 110000), true);
    MergeAreaLayoutManager& layout = area->GetLayoutManager();
    layout.SetPage(0, CRect(0, 0, 600000, 800000), CRect(50000, 50000, 550000, 750000));
    layout.SetPage(1, CRect(600000, 0, 1200000, 800000), CRect(650000, 50000, 1150000, 750000));
    layout.SetTile(CRect(60000, 60000, 160000, 110000));
    layout.SetGap(false, 10000);
    layout.SetGap(true, 5000);
    layout.FitLayoutToMargins();
    layout.SetExtendPage(true);
    auto* member = new DrawObject;
    member->SetTransform(V2DLtGeneral(V2DLtTranslate(2000, 3000)));
    area->AppendChild(member);
    root->AppendChild(area);
    Seed("tree_archive", "merge-area", ArchiveObject(root.get()), 0);
    Seed("property_xml", "merge-area.xml", PropertiesObject(*root), 0);
}

// Merge areas over data sources: an own database file, and an outside
// source whose recordset keeps filters, sort keys and left-out records
// (the archive form holds only its strings and Schema.ini lines).
void MergeProviderSeeds()
{
    auto root = std::make_unique<DrawObject>();
    auto* own = new MergeArea;
    own->FitToRect(CRect(0, 0, 50000, 50000), true);
    own->SetProvider(new CVDB_MM_Provider(CString(u"members.vdb")));
    root->AppendChild(own);
    auto* outside = new MergeArea;
    outside->FitToRect(CRect(0, 60000, 50000, 110000), true);
    auto* provider = new CADO_MM_Provider(CString(u"Driver={SQLite3};Database=club.db;"), CString(u"club.db"),
                                          CString(u"Members"));
    outside->SetProvider(provider);
    root->AppendChild(outside);
    Seed("tree_archive", "merge-providers", ArchiveObject(root.get()), 0);

    // The property form with its recordset: read from a stored provider,
    // since only a provider that has opened or read one holds it.
    VCClassPropertySession session(nullptr, false, false);
    session.GetRoot()->SetValue(u"Connection", CVariant(provider->GetConnection()));
    session.GetRoot()->SetValue(u"Filename", CVariant(provider->GetFilename()));
    session.GetRoot()->SetValue(u"TableHint", CVariant(provider->GetTableHint()));
    CADOMappedRecordset recordset;
    recordset.AddFilter(CADOFilter(CADOFilter::ConjunctionNone, 1, CADOFilter::EqualTo, CString(u"Leeds"), true));
    recordset.AddFilter(CADOFilter(CADOFilter::ConjunctionOr, 2, CADOFilter::DoesNotContain, CString(u"x' OR 1=1"), false));
    recordset.AddSort(CADOSort(0, false));
    recordset.SetSelectionMap({{0x12345678u, 1}, {0xFFFFFFFFu, 0}});
    session.GetRoot()->AddChild(u"RecordSet")->PutObject("CADOMappedRecordset", &recordset);
    provider->SetProperties(session.GetRoot());
    Seed("property_xml", "merge-providers.xml", PropertiesObject(*root), 0);
}

// Bitmap pictures: one with a composite of worker and draw-time
// adjustments, its adjusted bitmap and export-cache data, and one sharing
// its resource, through both drawable readers.
void BitmapObjectSeeds()
{
    auto root = std::make_unique<DrawObject>();
    CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    const QByteArray png = TestPictures::Encode(TestPictures::Quadrants(12, 8), "png");
    if (!resource->Create(png.constData(), png.size(), nullptr))
        Failed("bitmap picture resource");
    CPtr<VorelGDI::BitmapResource> adjusted(new VorelGDI::BitmapResource);
    adjusted->Attach(CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(TestPictures::Quadrants(12, 8).mirrored())), false);
    auto* picture = new BitmapObject(resource.get());
    CCompositeFilterParams params;
    params.Add(new CSharpenParams(40));
    params.Add(new CBrightnessContrastParams(20, -10));
    picture->SetFilterParams(&params, adjusted.get(), false);
    picture->SetExportCachePath(CString(u"/tmp"));
    picture->GetExportCacheData()->SetFileName(CString(u"pic_1"));
    picture->GetExportCacheData()->SetExtension(CString(u"jpg"));
    root->AppendChild(picture);
    root->AppendChild(new BitmapObject(resource.get()));
    Seed("tree_archive", "bitmap-pictures", ArchiveObject(root.get()), 0);
    Seed("property_xml", "bitmap-pictures.xml", PropertiesObject(*root), 0);
}

// A bitmap picture whose filters hold a threshold, colour components,
// automatic levels and red-eye places (points and rectangles) after its
// brightness, through both readers.
void RetouchedBitmapSeeds()
{
    auto root = std::make_unique<DrawObject>();
    CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    const QByteArray png = TestPictures::Encode(TestPictures::Quadrants(12, 8), "png");
    if (!resource->Create(png.constData(), png.size(), nullptr))
        Failed("retouched picture resource");
    auto* picture = new BitmapObject(resource.get());
    CCompositeFilterParams params;
    params.Add(new CBrightnessContrastParams(-15, 30));
    params.Add(new CThresholdParams(140));
    params.Add(new CHSLParams(-30, 25, 10));
    auto* levels = new CLevelsParams;
    levels->SetInput1(CLevelsParams::ChannelMaster, 12);
    levels->SetInput2(CLevelsParams::ChannelMaster, 230);
    levels->SetGamma(CLevelsParams::ChannelGreen, 140);
    levels->SetOutput2(CLevelsParams::ChannelAlpha, 200);
    params.Add(levels);
    auto* eyes = new CRedEyeParams;
    eyes->AddPoint(CPoint(3, 2));
    eyes->AddRect(CRect(6, 1, 10, 5));
    params.Add(eyes);
    picture->SetFilterParams(&params, nullptr, false);
    root->AppendChild(picture);
    Seed("tree_archive", "retouched-picture", ArchiveObject(root.get()), 0);
    Seed("property_xml", "retouched-picture.xml", PropertiesObject(*root), 0);
}

// A 3-D object around a filled quick shape with a custom bevel, lit by a
// coloured light, and one without content, through both drawable readers.
void ThreeDSeeds()
{
    auto root = std::make_unique<DrawObject>();
    auto* threeD = new ThreeDObject;
    auto* content = new QuickShape;
    content->SetSize(CSize(36000, 24000));
    const VorelGDI::CFillSolid fill(0x3060C0);
    content->SetBrushFill(&fill);
    threeD->AppendChild(content);
    V3dApplet::Parameters parameters;
    parameters.SetBevelKind(V3dApplet::Parameters::BevelRound);
    parameters.SetLength(1, 6000);
    parameters.SetLength(2, 6000);
    // A coloured second light: the parameters' second schema.
    V3dApplet::Parameters::Light warm = parameters.GetLight(1);
    warm.colour = 0x3090F0;
    parameters.SetLight(1, warm);
    // A wrap texture, flipped round: the parameters' third schema.
    parameters.SetTexture({V3dApplet::Parameters::ProjectWrap, V3dApplet::Parameters::OrientVertical, true, false, true});
    // A custom bevel curve of two segments and a lathe curve: the fourth.
    V2DDblCurve bevel;
    bevel.StartCurve(V2DDblPoint{0, 0});
    bevel.AddCubic(V2DDblPoint{0, 0.6}, V2DDblPoint{0.3, 0.9}, V2DDblPoint{0.5, 0.95}, 2, 2);
    bevel.AddCubic(V2DDblPoint{0.7, 1}, V2DDblPoint{1, 1}, V2DDblPoint{1, 1}, 1, 1);
    parameters.SetBevelCurve(bevel);
    parameters.SetBevelKind(V3dApplet::Parameters::BevelCustom);
    V2DDblCurve lathe;
    lathe.StartCurve(V2DDblPoint{0, 0.25});
    lathe.AddCubic(V2DDblPoint{0.2, 0.25}, V2DDblPoint{0.8, 0.75}, V2DDblPoint{1, 0.75}, 1, 1);
    parameters.SetLatheCurve(lathe);
    threeD->SetParameters(parameters);
    threeD->Set3dResolution(150);
    threeD->UpdateEffects(content);
    root->AppendChild(threeD);
    root->AppendChild(new ThreeDObject);
    Seed("tree_archive", "threed", ArchiveObject(root.get()), 0);
    Seed("property_xml", "threed.xml", PropertiesObject(*root), 0);
}

// A scanned page's frames as a scanner sends them: grey rows of 8, 1 and
// 16 bits, a colour frame, one frame for each colour, and a hand scanner's
// frame of no known height.
QByteArray SaneFrame(int format, bool last, int bytesPerLine, int pixelsPerLine, int lines, int depth,
                     const QByteArray& data)
{
    QByteArray record;
    for (const qint32 field : {format, last ? 1 : 0, bytesPerLine, pixelsPerLine, lines, depth, qint32(data.size())}) {
        char bytes[4];
        qToLittleEndian(field, bytes);
        record.append(bytes, 4);
    }
    return record + data;
}

void SaneFrameSeeds()
{
    // SANE's frame formats: grey, RGB, red, green, blue.
    Seed("sane_frames", "grey-8", SaneFrame(0, true, 3, 3, 2, 8, QByteArray("\x00\x80\xff\x10\x20\x30", 6)), 3);
    Seed("sane_frames", "grey-1", SaneFrame(0, true, 1, 5, 2, 1, QByteArray("\xa8\x50", 2)), 0);
    Seed("sane_frames", "grey-16", SaneFrame(0, true, 4, 2, 1, 16, QByteArray("\x00\x00\xff\xff", 4)), 1);
    Seed("sane_frames", "colour", SaneFrame(1, true, 6, 2, 1, 8, QByteArray("\xff\x00\x00\x40\x40\x40", 6)), 5);
    Seed("sane_frames", "three-frames",
         SaneFrame(2, false, 2, 2, 1, 8, QByteArray("\xff\x40", 2)) +
             SaneFrame(3, false, 2, 2, 1, 8, QByteArray("\x00\x40", 2)) +
             SaneFrame(4, true, 2, 2, 1, 8, QByteArray("\x00\x40", 2)),
         0);
    Seed("sane_frames", "hand-scanner", SaneFrame(0, true, 2, 2, -1, 8, QByteArray(10, '\x7f')), 2);
    RefusedSeed("sane_frames", "short-rows", SaneFrame(1, true, 2, 2, 1, 8, QByteArray(2, '\0')), 0);
}

// Animated GIFs with each disposal, colour profiles (RGB, grey, CMYK as Little
// CMS writes them) alone and inside pictures, and export cache data.
void BitmapPictureSeeds()
{
    using BitmapFixtures::GifFrame;
    const std::vector<GifFrame> frames = {
        {QRect(0, 0, 10, 10), QColor(255, 0, 0), 1},
        {QRect(0, 0, 4, 4), QColor(0, 255, 0), 2},
        {QRect(6, 6, 2, 2), QColor(0, 0, 255), 3},
    };
    Seed("gif_frames", "three-frames", BitmapFixtures::AnimatedGif(10, 10, frames), 2);
    Seed("gif_frames", "one-frame", BitmapFixtures::AnimatedGif(6, 4, {frames[0]}), 0 | (1 << 3));

    const QByteArray adobe = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    Seed("colour_profile", "adobe-rgb", adobe, 0);
    Seed("colour_profile", "display-p3", QColorSpace(QColorSpace::DisplayP3).iccProfile(), 0);
    QImage tagged(6, 4, QImage::Format_RGB32);
    tagged.fill(qRgb(128, 64, 32));
    tagged.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
    Seed("colour_profile", "png-with-profile", TestPictures::Encode(tagged, "png"), 1);
    Seed("colour_profile", "jpeg-with-profile", TestPictures::Encode(tagged, "jpeg"), 1);
    const unsigned char ink[4] = {0, 200, 255, 20};
    Seed("colour_profile", "cmyk-jpeg", BitmapFixtures::CmykJpeg(8, 6, ink, true), 1);

    VorelGDI::CExportCacheData cache;
    cache.SetFileName(CString(u"pic3"));
    cache.SetExtension(CString(u"jpg"));
    cache.SetChecksum(77);
    cache.SetQuality(85);
    cache.SetCurrent(true);
    cache.SetSourceTime(1700000000000);
    cache.SetStatus(VorelGDI::CExportCacheData::StatusRendered);
    cache.SetPersistedImage(true);
    Seed("export_cache", "cache-data", ArchiveObject(&cache), 0);
    Seed("export_cache", "cache-data.xml", PropertiesObject(cache), 1);
    VorelGDI::CExportCacheData empty;
    Seed("export_cache", "empty", ArchiveObject(&empty), 0);
    Seed("export_cache", "empty.xml", PropertiesObject(empty), 1);

    BitmapFixtures::TiffPage separated;
    separated.width = 5;
    separated.height = 3;
    separated.cmyk = true;
    separated.ink[1] = 200;
    const QByteArray tiff = BitmapFixtures::Tiff({{4, 4, QColor(9, 90, 200)}, separated});
    Seed("colour_profile", "tiff-pages", tiff, 1);
    Seed("gif_frames", "tiff-pages", tiff, 1);
    Seed("gif_frames", "icon", BitmapFixtures::Icon({16, 32}), 1);

    const std::vector<QPointF> outline = {{0.1, 0.1}, {0.9, 0.2}, {0.5, 0.9}};
    const QByteArray block = ClipPathFixture::ClippingBlock(outline);
    Seed("clipping_path", "block", block, 0);
    Seed("clipping_path", "jpeg-with-path", ClipPathFixture::JpegWithResources(block, true), 1);
}

// Metafiles from the test fixtures' writers: WMF with and without the
// placeable header, EMF, the program metafile with and without a wrapped
// EPS file, and a display list.
void MetafileSeeds()
{
    Seed("metafile", "placeable.wmf", MetafileWriter::SampleWmf(), 0);
    Seed("metafile", "bare.wmf", MetafileWriter::SampleWmf(false), 0);
    Seed("metafile", "sample.emf", MetafileWriter::SampleEmf(), 1);
    VorelGDI::MetafileDisplayList list;
    QString error;
    if (!VorelGDI::ReadEmf(MetafileWriter::SampleEmf(), list, error)) {
        Failed("display list");
        return;
    }
    const CRect bounds(0, 0, 72000, 36000);
    Seed("metafile", "vectors.smf", VorelGDI::SMetaFile::Write(bounds, &list, QByteArray()), 2);
    Seed("metafile", "wrapped.smf", VorelGDI::SMetaFile::Write(bounds, &list, MetafileWriter::TextEps()), 2);
    Seed("metafile", "list", list.ToBytes(), 3);
}

// EPS files: text, binary with a WMF preview and with a TIFF preview, each
// for the resource and wrapped.
void EpsSeeds()
{
    QImage preview(6, 3, QImage::Format_RGB32);
    preview.fill(Qt::red);
    QByteArray tiff;
    QBuffer buffer(&tiff);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "tiff").write(preview)) {
        Failed("TIFF preview");
        return;
    }
    const std::pair<const char*, QByteArray> files[] = {
        {"text.eps", MetafileWriter::TextEps()},
        {"wmf-preview.eps", MetafileWriter::BinaryEps(MetafileWriter::TextEps(), MetafileWriter::SampleWmf(), {})},
        {"tiff-preview.eps", MetafileWriter::BinaryEps(MetafileWriter::TextEps(), {}, tiff)},
    };
    for (const auto& [name, bytes] : files) {
        Seed("eps", name, bytes, 0);
        Seed("eps", ("wrapped-" + QByteArray(name)).constData(), bytes, 1);
    }
}

// PDF files from Qt's writer: one page, and two pages of other sizes.
void PdfSeeds()
{
    const PdfFiles::Page first{{60, 40}, {5, 5, 20, 20}, Qt::green};
    const PdfFiles::Page second{{30, 50}, {5, 5, 20, 20}, Qt::blue};
    Seed("pdf_page", "one-page.pdf", PdfFiles::Write({first}), 0);
    Seed("pdf_page", "two-pages.pdf", PdfFiles::Write({first, second}), 0);
}

// Each vector picture kind and a picture field, through both drawable
// readers.
void VectorPictureSeeds()
{
    const auto embedded = [](auto* resource, const QByteArray& bytes, const char16_t* name) {
        resource->Create(bytes.constData(), bytes.size(), nullptr);
        resource->SetFileName(CString(name));
        return resource;
    };
    VorelGDI::MetafileDisplayList list;
    QString error;
    if (!VorelGDI::ReadEmf(MetafileWriter::SampleEmf(), list, error)) {
        Failed("display list");
        return;
    }
    const CPtr<VorelGDI::MetafileResource> wmf(
        embedded(new VorelGDI::MetafileResource, MetafileWriter::SampleWmf(), u"drawing.wmf"));
    const CPtr<VorelGDI::EnhMetafileResource> emf(
        embedded(new VorelGDI::EnhMetafileResource, MetafileWriter::SampleEmf(), u"drawing.emf"));
    const CPtr<VorelGDI::SMetaFileResource> own(
        embedded(new VorelGDI::SMetaFileResource,
                 VorelGDI::SMetaFile::Write(CRect(0, 0, 72000, 36000), &list, MetafileWriter::TextEps()),
                 u"wrapped.smf"));
    const CPtr<VorelGDI::EPSResource> eps(embedded(
        new VorelGDI::EPSResource,
        MetafileWriter::BinaryEps(MetafileWriter::TextEps(), MetafileWriter::SampleWmf(), {}), u"art.eps"));
    const PdfFiles::Page page{{60, 40}, {5, 5, 20, 20}, Qt::green};
    const CPtr<PdfResource> pdf(embedded(new PdfResource, PdfFiles::Write({page}), u"page.pdf"));

    auto root = std::make_unique<DrawObject>();
    root->AppendChild(new MetaFileObject(wmf.get()));
    auto* mapped = new MetaFileObject(emf.get());
    mapped->EnsureColourMapper();
    root->AppendChild(mapped);
    root->AppendChild(new SMetaFileObject(own.get()));
    root->AppendChild(new EPSObject(eps.get()));
    root->AppendChild(new PdfObject(pdf.get()));
    auto* field = new PictureFieldObject;
    field->SetIsMergeField(true);
    field->SetIsFrameObject(true);
    field->SetMergeField(CString(u"Photo"));
    field->GetInnerPicture()->SetLabel(CString(u"inner"));
    root->AppendChild(field);
    Seed("tree_archive", "vector-pictures", ArchiveObject(root.get()), 0);
    Seed("property_xml", "vector-pictures.xml", PropertiesObject(*root), 0);
}

namespace {

// A table directory holding a "post" and an "OS/2" table, alone or as the
// first font of a collection.
QByteArray FontTables(bool fixedPitch, int familyClass, const QByteArray& panose, bool collection)
{
    auto u16 = [](QByteArray& b, int v) { b.append(char(v >> 8)).append(char(v & 0xFF)); };
    auto u32 = [&](QByteArray& b, quint32 v) {
        u16(b, int(v >> 16));
        u16(b, int(v & 0xFFFF));
    };
    const int start = collection ? 16 : 0;
    QByteArray post(32, '\0');
    post[15] = fixedPitch ? 1 : 0;
    QByteArray os2(78, '\0');
    os2[30] = char(familyClass);
    os2.replace(32, panose.size(), panose);
    QByteArray font;
    if (collection) {
        font.append("ttcf");
        u32(font, 0x00010000);
        u32(font, 1);
        u32(font, quint32(start));
    }
    u32(font, 0x00010000);
    u16(font, 2);
    u16(font, 32);
    u16(font, 1);
    u16(font, 0);
    const int tables = start + 12 + 2 * 16;
    font.append("post");
    u32(font, 0);
    u32(font, quint32(tables));
    u32(font, quint32(post.size()));
    font.append("OS/2");
    u32(font, 0);
    u32(font, quint32(tables + post.size()));
    u32(font, quint32(os2.size()));
    return font + post + os2;
}

void FontTablesSeeds()
{
    const char* installed[] = {"DejaVuSans.ttf", "DejaVuSansMono.ttf", "DejaVuSerif.ttf"};
    for (const char* name : installed) {
        QFile file(QStringLiteral("/usr/share/fonts/truetype/dejavu/") + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly)) {
            Failed(name);
            continue;
        }
        const QByteArray bytes = file.readAll();
        Seed("font_tables", name, bytes);
        // Cut inside the table directory.
        Seed("font_tables", (std::string(name) + "-cut").c_str(), bytes.left(40));
    }
    Seed("font_tables", "script.ttf", FontTables(false, 10, QByteArray("\x03\x02\x00\x05", 4), false));
    Seed("font_tables", "roman.ttc", FontTables(false, 1, QByteArray("\x02\x02\x00\x03", 4), true));
    Seed("font_tables", "mono.ttc", FontTables(true, 8, QByteArray("\x02\x0B\x00\x09", 4), true));
}

void DesktopEntrySeeds()
{
    Seed("desktop_entry", "browser.desktop",
         "[Desktop Entry]\nType=Application\nName=Web Browser\nExec=/bin/sh %U\n"
         "MimeType=text/html;x-scheme-handler/http;x-scheme-handler/https;\n");
    Seed("desktop_entry", "quoted.desktop",
         "# comment\n[Desktop Entry]\nType=Application\nName=Quoted\nExec=\"/bin/sh\" --new %% %u\n"
         "MimeType=x-scheme-handler/http\n[Desktop Action new]\nExec=other\n");
    Seed("desktop_entry", "hidden.desktop",
         "[Desktop Entry]\nType=Application\nHidden=true\nExec=sh\nMimeType=x-scheme-handler/http;\n");
    Seed("desktop_entry", "noname.desktop",
         "[Desktop Entry]\nType=Application\nExec=%\nMimeType=x-scheme-handler/http;\n");
}

void TranslationFileSeeds()
{
    // As an export start writes it, and by hand with every escape.
    QTemporaryDir folder;
    VCTranslateFolders::InitTranslationExport(CString(folder.path()));
    for (const char16_t* text : {u"Layer 1", u"Home page", u"tab\there", u"back\\slash"}) {
        CString shown(text);
        VCTranslate::Translate(shown, 9);
    }
    VCTranslateFolders::ExportTranslation(CString(folder.path()));
    VCTranslateFolders::Reset();
    QFile written(folder.path() + QLatin1Char('/') + QString::fromUtf16(VCTranslateFolders::kFileName));
    if (!written.open(QIODevice::ReadOnly))
        Failed("translation_file");
    else
        Seed("translation_file", "exported.tsv", written.readAll());
    Seed("translation_file", "translated.tsv",
         "# Tessary translation: kind, text, translation\r\n9\tLayer 1\tEbene 1\r\n16\tHome\tStart\n"
         "9\ta\\tb\\\\c\\n\tx\\ry\n8\tno translation\t\nx\tnot a kind\ty\n5\ttwo fields\n");
}

// Exception files are written by hand in UTF-16, as the languages ship them.
void TitleCaseExceptionsSeeds()
{
    auto utf16 = [](const char16_t* text, bool byteOrderMark) {
        QByteArray bytes;
        if (byteOrderMark)
            bytes.append("\xFF\xFE", 2);
        for (const char16_t* c = text; *c; ++c) {
            bytes.append(char(*c & 0xFF));
            bytes.append(char(*c >> 8));
        }
        return bytes;
    };
    Seed("title_case_exceptions", "commented.txt",
         utf16(u"// Words title case leaves lower\r\na\r\nan\r\nthe // articles\r\nof\r\nvon//no space\r\n", true));
    Seed("title_case_exceptions", "no-mark.txt", utf16(u"and or nor but\nÉtat für", false));
    QByteArray odd = utf16(u"of the", true);
    odd.append('\n');
    Seed("title_case_exceptions", "odd-size.txt", odd);
    Seed("title_case_exceptions", "long-words.txt",
         utf16((std::u16string(300, u'w') + u" " + std::u16string(256, u'x') + u"\n" + std::u16string(513, u'y')).c_str(),
               true));
    Seed("title_case_exceptions", "eight-bit.txt", QByteArray("of\nthe\n"));
    Seed("title_case_exceptions", "surrogates.txt", utf16(u"\U0001D400bc \xD800x", true));
}

// Toolbar layouts as the program stores them at exit: the defaults, and
// bars moved, hidden and shown.
void CommandBarsLayoutSeeds()
{
    QMainWindow window;
    CCmdTarget target;
    VUICommandBars bars(window, target);
    const UINT ids[] = {57600, 57601, 0, 57603};
    QToolBar* standard = bars.Add(CString(u"Standard"), VUICommandBars::Top, 100);
    QToolBar* arrange = bars.Add(CString(u"Arrange"), VUICommandBars::Top, 31528);
    QToolBar* view = bars.Add(CString(u"View"), VUICommandBars::Top, 31523);
    QToolBar* table = bars.Add(CString(u"Table"), VUICommandBars::Floating, 59406);
    for (QToolBar* bar : {standard, arrange, view, table})
        bars.SetButtons(*bar, ids, 4);
    window.resize(640, 480);
    Seed("command_bars_layout", "defaults.bin", bars.GetLayout().ToBytes());
    window.addToolBar(Qt::LeftToolBarArea, arrange);
    view->hide();
    table->show();
    Seed("command_bars_layout", "moved.bin", bars.GetLayout().ToBytes());
    CommandBarsLayout noState = bars.GetLayout();
    noState.windowState.clear();
    Seed("command_bars_layout", "record-only.bin", noState.ToBytes());
}


// Studio layouts as the tab manager writes them: the panes in one group,
// spread over the fields with one hidden, a group collapsed and a field
// minimised.
void DockStateSeeds()
{
    QMainWindow window;
    window.resize(900, 640);
    DockTabManager tabs(&window, nullptr, nullptr, nullptr);
    tabs.DockTabManager::InitFields();
    std::vector<DNDockPane*> panes;
    for (int id = 0; id < 6; ++id) {
        auto* pane = new DNDockPane(id, 1, QStringLiteral("Tab %1").arg(id), CSize(120, 60), CSize(120, 80),
                                    CSize(400, 400));
        pane->setParent(&window);
        tabs.RegisterPane(pane);
        panes.push_back(pane);
    }
    window.show();
    tabs.AddShed(DockTabManager::kRightField, panes, panes[0], CSize(200, 200));
    Seed("dock_state", "one-group.ini", tabs.WriteState());
    tabs.DetachPane(panes[4]);
    tabs.DetachPane(panes[5]);
    tabs.AddShed(DockTabManager::kLeftField, {panes[4]}, panes[4], CSize(200, 150));
    tabs.AddShed(DockTabManager::kBottomField, {panes[5]}, panes[5], CSize(300, 120));
    panes[2]->SetVisible(false, false);
    tabs.CollapseShed(panes[4]);
    tabs.MinimizeField(DockTabManager::kBottomField, true);
    tabs.UpdateLayout();
    Seed("dock_state", "arranged.ttb", tabs.WriteState());
}

// Photo galleries: a cache container with records of two tags and of none,
// one record alone, caption formats with their tags, a player template.
void PhotoGallerySeeds()
{
    QTemporaryDir dir;
    GalleryCacheContainer cache;
    cache.SetFile(CString(dir.filePath("seed.cache")));
    CImageTagList tags;
    tags.Add(u"Exif.Image.XPTitle", u"Harbour");
    tags.Add(u"Iptc.Application2.Caption", u"charset=Ascii Boats");
    if (cache.OpenFile()) {
        cache.WriteRecord("\xff\xd8icon\xff\xd9", &tags);
        cache.WriteRecord("second", nullptr);
        cache.Close(false);
    }
    QFile file(dir.filePath("seed.cache"));
    if (file.open(QIODevice::ReadOnly))
        Seed("gallery_cache", "container", file.readAll(), 0);
    Seed("gallery_cache", "record", GalleryCacheRecord::Write("icon", &tags), 1);
    Seed("gallery_cache", "record-none", GalleryCacheRecord::Write("icon", nullptr), 1);
    Seed("caption_tags", "format",
         "<|Exif.Image.XPTitle|>: <|iptc.application2.caption|> <|Missing|> <|open\n"
         "Exif.Image.XPTitle\tHarbour\nIptc.Application2.Caption\t charset=Ascii Boats\nSelf\t<|Self|>\n");
    {
        // The image set's folders go below a root of the writer's own.
        CacheFolder::SetRoot(CString(dir.filePath("root")));
        QDir().mkpath(dir.filePath("root"));
        CGalleryObject set;
        set.Init(nullptr);
        set.SetImageQuality(70);
        set.EnableAlbums(true);
        set.GetAlbum(2).SetFile(u"/albums/harbour.alb");
        auto image = std::make_unique<CGalleryImage>(nullptr, u"/photos/quay.jpg", 1, 1);
        image->SetCaption(u"Boats & <nets>");
        image->SetExportName(u"3fa9");
        image->SetAdjustments(10, -5);
        CGalleryImage lone(*image);
        set.InsertImage(std::move(image));
        Seed("gallery_properties", "set.xml", PropertiesObject(set), 0);
        Seed("gallery_properties", "image.xml", PropertiesObject(lone), 1);
        Seed("gallery_properties", "album.xml", PropertiesObject(set.GetAlbum(2)), 2);
        for (const int type : {4, 9}) {
            PhotoGalleryObject gallery;
            gallery.FitToRect(CRect(7500, 7500, 300000, 225000), false);
            gallery.SyncStyleToBounds();
            gallery.SetGalleryType(type);
            gallery.GetImageSet()->Init(nullptr);
            gallery.GetImageSet()->InsertImage(std::make_unique<CGalleryImage>(nullptr, u"/photos/net.jpg", 1, 1));
            Seed("gallery_properties", type == 4 ? "slideshow.xml" : "grid.xml", PropertiesObject(gallery), 3);
        }
        CacheFolder::SetRoot(CString());
    }
    Seed("slideshow_settings", "template",
         "<nativeParams albumBackgroundColor=\"[{ALBUMCELL_BKGRNDCOL|Album Background Colour|0x333333||}]\" "
         "transitionStyle=\"[{TRANSIT_STYLE|Transit Style|Cross Fade||}]\" "
         "galleryRolloverColor=\"[{ALBUMCELL_ROLLCOL|Album Rollover Colour|0xffffff||}]\"/>");
}

} // namespace

// A form with one control of each kind, hidden values and rules, each in
// both forms (the selector: class index times two, plus one for the
// property XML), and the form as a library file in both its forms.
void WebFormSeeds()
{
    auto* form = new WebFormObject;
    form->SetFormName(CString(u"contact"));
    form->SetSubmitType(WebFormSubmitType::RemoteScript);
    form->SetAction(CString(u"http://example.org/send.pl"));
    form->GetHiddenValues().SetValue(CString(u"subject"), CString(u"Hello \"there\""));
    form->FitToRect(CRect(0, 0, 300000, 200000), false);
    auto* layer = new Layer;
    form->AppendChild(layer);
    auto* button = new WebFormButtonObject;
    button->SetButtonType(WebFormButtonType::Submit);
    button->SetButtonLabel(CString(u"Send"));
    auto* captcha = new WebFormCaptchaObject;
    captcha->SetLanguage(CString(u"de"));
    auto* checkbox = new WebFormCheckboxObject;
    checkbox->SetName(CString(u"agree"));
    checkbox->SetValue(CString(u"yes"));
    checkbox->SetCheck(true);
    WebFormValidationInfo required;
    required.SetNonEmpty(true, CString(u"Tick it"));
    checkbox->SetValidationInfo(required);
    auto* combo = new WebFormComboboxObject;
    combo->SetName(CString(u"size"));
    combo->SetMultiple(true);
    WebFormComboboxObject::WebFormComboItemArray items;
    for (const auto& [type, name] : {std::pair{WebFormComboboxObject::ItemType::TopLevelOption, u"Small"},
                                     std::pair{WebFormComboboxObject::ItemType::Group, u"Large"},
                                     std::pair{WebFormComboboxObject::ItemType::GroupedOption, u"XL"}}) {
        WebFormComboboxObject::Item item;
        item.m_Type = type;
        item.m_strName = CString(name);
        item.m_strValue = CString(name);
        items.push_back(item);
    }
    combo->SetItems(items);
    auto* edit = new WebFormEditObject;
    edit->SetName(CString(u"mail"));
    edit->SetInitialText(CString(u"you@example.org"));
    WebFormValidationInfo email;
    email.SetEmail(true, CString(u"An address, please"));
    edit->SetValidationInfo(email);
    auto* file = new WebFormFileObject;
    file->SetName(CString(u"upload"));
    auto* radio = new WebFormRadioObject;
    radio->SetName(CString(u"colour"));
    radio->SetValue(CString(u"red"));
    auto* area = new WebFormTextAreaObject;
    area->SetName(CString(u"note"));
    area->SetInitialText(CString(u"two\nlines"));
    area->SetReadOnly(true);
    const std::pair<const char*, WebFormBaseObject*> controls[] = {
        {"button", button}, {"captcha", captcha}, {"checkbox", checkbox}, {"combo", combo},
        {"edit", edit},     {"file", file},       {"radio", radio},       {"textarea", area},
    };
    int selector = 2;
    for (const auto& [name, control] : controls) {
        control->FitToNaturalSize();
        layer->AppendChild(control);
        Seed("web_forms", name, ArchiveObject(control), selector);
        Seed("web_forms", (std::string(name) + ".xml").c_str(), PropertiesObject(*control), selector + 1);
        selector += 2;
    }
    Seed("web_forms", "form", ArchiveObject(form), 0);
    Seed("web_forms", "form.xml", PropertiesObject(*form), 1);

    const QString path = g_out.filePath(QStringLiteral("web_forms-entry.tfo"));
    if (WriteStandardObjectFile(nullptr, CString(path), CString(u"Contact form"), StdObject::Form, form)) {
        QFile written(path);
        if (written.open(QIODevice::ReadOnly))
            Seed("web_forms", "entry.tfo", written.readAll(), 18);
        written.remove();
    }
    StdObject older(CString(u"Contact form"), StdObject::ComplexObject, form, true);
    Seed("web_forms", "older.tfo", Archive([&](CArchive& ar) { older.Serialize(ar); }), 19);
}

// Web page objects with their settings changed, in both forms; the first
// byte's low bit picks the form, the rest the class.
void WebObjectSeeds()
{
    IFrameObject frame;
    frame.SetScrollingType(IFrameObject::ScrollNo);
    frame.SetBorder(false);
    frame.SetTransparent(true);
    frame.SetActive(true);
    Seed("web_objects", "frame", ArchiveObject(&frame), 0);
    Seed("web_objects", "frame.xml", PropertiesObject(frame), 1);

    JavaAppletObject applet;
    applet.SetIsArchive(true);
    applet.SetClassName(CString(u"Clock.class"));
    applet.AddParam(CString(u"speed"), CString(u"4"));
    applet.AddParam(CString(u"speed"), CString(u"5"));
    Seed("web_objects", "applet", ArchiveObject(&applet), 2);
    Seed("web_objects", "applet.xml", PropertiesObject(applet), 3);

    AnimatedMarqueeObject marquee;
    marquee.SetBackgroundColour(new VorelGDI::CRGBColour(0, 0, 128));
    for (int i = 0; i < 2; ++i) {
        auto* message = new AnimatedMarqueeParam;
        message->SetText(i ? CString(u"Open daily; 9 to 5") : CString(u"Sale"));
        message->SetStyle(i + 1);
        message->SetPosition(i * 2);
        message->SetDirection(i);
        Hyperlink* link = new Hyperlink;
        link->SetURL(CString(u"https://example.org/"));
        message->SetHyperlink(link);
        marquee.AddMessage(message);
    }
    Seed("web_objects", "marquee", ArchiveObject(&marquee), 4);
    Seed("web_objects", "marquee.xml", PropertiesObject(marquee), 5);
    AnimatedMarqueeObject empty;
    Seed("web_objects", "empty-marquee", ArchiveObject(&empty), 4);

    HTMLFragmentObject fragment;
    fragment.SetCode(CString(u"<p>\tHello  <b>there</b></p>\r\n  <script>var a = 1;</script>"));
    fragment.SetInsertRaw(true);
    Seed("web_objects", "fragment", ArchiveObject(&fragment), 6);
    Seed("web_objects", "fragment.xml", PropertiesObject(fragment), 7);

    IWebServiceObject service;
    service.SetTarget(CString(u"http://127.0.0.1/service/poll?id=7"));
    service.SetName(CString(u"Poll"));
    service.SetShape(CString(u"300,ANY"));
    service.SetNeedsReplacement(true);
    Seed("web_objects", "web-service", ArchiveObject(&service), 8);
    Seed("web_objects", "web-service.xml", PropertiesObject(service), 9);

    SoundObject sound;
    auto* tune = new Hyperlink;
    tune->SetURL(CString(u"http://127.0.0.1/tune.mp3"));
    sound.SetHyperlink(tune);
    sound.SetDisplayType(4);
    sound.SetIsLoop(true);
    Seed("web_objects", "sound", ArchiveObject(&sound), 10);
    Seed("web_objects", "sound.xml", PropertiesObject(sound), 11);

    RolloverObject rollover;
    for (int state : {RolloverObject::Normal, RolloverObject::Down}) {
        CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource);
        const QByteArray png = FilledPicture(state == RolloverObject::Normal ? Qt::blue : Qt::red, "PNG");
        picture->Create(png.constData(), png.size(), nullptr);
        picture->SetFileName(CString(state == RolloverObject::Normal ? u"up.png" : u"down.png"));
        rollover.SetStateImage(state, picture.get());
    }
    WebExportInfo pressed;
    pressed.SetAltText(CString(u"pressed"));
    rollover.SetStateExportInfo(RolloverObject::Down, &pressed);
    rollover.SetInitialState(RolloverObject::Down);
    rollover.SetRadio(true);
    Seed("web_objects", "rollover", ArchiveObject(&rollover), 12);
    Seed("web_objects", "rollover.xml", PropertiesObject(rollover), 13);

    RemotePictureObject remote(CString(u"http://127.0.0.1/pictures/sky.png"));
    Seed("web_objects", "remote-picture", ArchiveObject(&remote), 14);
    Seed("web_objects", "remote-picture.xml", PropertiesObject(remote), 15);

    PopupRolloverObject popup;
    popup.SetIsPositionRelative(true);
    popup.GetPopupTextObject().SetIncludeText(true);
    popup.GetPopupTextObject().SetTextDescription(CString(u"Opening soon"));
    popup.GetPopupTextObject().SetRelativeOffset(CPoint(7500, 0));
    Seed("web_objects", "popup-rollover", ArchiveObject(&popup), 16);
    Seed("web_objects", "popup-rollover.xml", PropertiesObject(popup), 17);

    VideoObject video;
    auto* film = new Hyperlink;
    film->SetURL(CString(u"http://127.0.0.1/intro.swf"));
    video.SetHyperlink(film);
    video.SetIsShockwaveFile(true);
    video.SetDisplayType(5);
    video.SetDefaultSize(CSize(412500, 300000));
    video.SetShockAlignment(VideoObject::AlignTopLeft);
    video.AddParam(new VideoParamPair(CString(u"feed"), CString(u"%file1%")));
    video.GetVideoResources().Add(CPtr<FileResource>(new FileResource));
    Seed("web_objects", "video", ArchiveObject(&video), 18);
    Seed("web_objects", "video.xml", PropertiesObject(video), 19);

    YoutubeObject youtube;
    youtube.SetYoutubeId(CString(u"oGKQZY-uHMI"));
    youtube.SetBorder(true);
    youtube.SetAutoPlay(true);
    Seed("web_objects", "youtube", ArchiveObject(&youtube), 20);
    Seed("web_objects", "youtube.xml", PropertiesObject(youtube), 21);

    SiteSearchObject results;
    results.SetFontFace(CString(u"DejaVu Serif"));
    results.SetLinkScheme(false);
    results.SetUseCustomText(true);
    results.SetCustomText(CString(u"pages found for"));
    Seed("web_objects", "site-search-results", ArchiveObject(&results), 22);
    Seed("web_objects", "site-search-results.xml", PropertiesObject(results), 23);
    SiteSearchQueryObject query;
    query.SetFrameName(CString(u"site_search_results_1"));
    query.SetResultsPage(1);
    query.SetButtonAlignment(SiteSearchQueryObject::AlignRight);
    Seed("web_objects", "site-search-box", ArchiveObject(&query), 24);
    Seed("web_objects", "site-search-box.xml", PropertiesObject(query), 25);

    GoogleMapsObject map;
    map.SetMapLatitude(CString(u"55.95"));
    map.SetMapLongitude(CString(u"-3.19"));
    map.SetMapZoom(CString(u"12"));
    map.SetMapType(CString(u"2"));
    map.SetNavigationControlType(GoogleMapsObject::CompactNavigationControl);
    map.AddMarker(GoogleMapsMarker(CString(u"Castle"), CString(u"55.948"), CString(u"-3.199"),
                                   CString(u"Up the\nhill"), true));
    Seed("web_objects", "map", ArchiveObject(&map), 26);
    Seed("web_objects", "map.xml", PropertiesObject(map), 27);

    PVRolloverObject imported;
    imported.SetCode(CString(QString::fromLatin1(PVRolloverFixture::ExportText())));
    imported.SetFileName(CString(u"/home/user/buttons/buttons.html"));
    imported.SetHeaderScript(CString(u"<script type=\"text/javascript\">function Vorel_navBar(n, p) {}</script>"));
    imported.GetDirectoryConnection().SetSavedPath(CString(u"buttons"));
    Seed("web_objects", "imported-rollover", ArchiveObject(&imported), 28);
    Seed("web_objects", "imported-rollover.xml", PropertiesObject(imported), 29);

    GoogleAdsenseObject advert;
    advert.SetCode(CString(u"<script type=\"text/javascript\">google_ad_width = 468; google_ad_height = 60;</script>"));
    Seed("web_objects", "advert", ArchiveObject(&advert), 30);
    Seed("web_objects", "advert.xml", PropertiesObject(advert), 31);

    RSSFeedObject subscribe;
    subscribe.SetFeedData(CString(u"feed-1a2b3c"), 1, 2);
    Seed("web_objects", "subscribe", ArchiveObject(&subscribe), 32);
    Seed("web_objects", "subscribe.xml", PropertiesObject(subscribe), 33);

    IRSSObject reader;
    reader.m_strTarget = u"http://example.org/feed.php?a=1%26b=2";
    reader.m_strTitleFace = u"Arial Black";
    reader.m_nHeadlineColour = 0x123456;
    reader.SetTimeZone(-60, -120, IRSSObject::TransitionRule{10, 0, 5, 3}, IRSSObject::TransitionRule{3, 0, 5, 2});
    reader.m_nTimeZoneIndex = 110;
    reader.m_nDateFormat = 1;
    reader.FitToRect(CRect(0, 0, 150000, 225000), false);
    Seed("rss_objects", "reader", ArchiveObject(&reader), 0);
    Seed("rss_objects", "reader.xml", PropertiesObject(reader), 1);
    Seed("rss_objects", "subscribe", ArchiveObject(&subscribe), 2);
    Seed("rss_objects", "subscribe.xml", PropertiesObject(subscribe), 3);
}

// The drawing program's rollover exports: the fixture's, one that is no
// export, and one whose table never ends.
void PVRolloverSeeds()
{
    const QByteArray text = PVRolloverFixture::ExportText();
    Seed("pv_rollover", "buttons.html", text);
    Seed("pv_rollover", "plain-page.html", QByteArray("<html><body><img src=\"button.gif\"></body></html>"));
    const qsizetype end = text.indexOf("<!-- Stop copying the HTML");
    Seed("pv_rollover", "unended.html", text.left(end));
}

// Flash movie headers, plain and compressed, as a writer lays them out.
void SwfHeaderSeeds()
{
    Seed("swf_header", "plain.swf", MakeSwfHeader(550, 400, false));
    Seed("swf_header", "compressed.swf", MakeSwfHeader(320, 240, true, 30 * 256, 120));
    QByteArray cut = MakeSwfHeader(100, 80, true);
    cut.truncate(12);
    RefusedSeed("swf_header", "cut.swf", cut);
}

// Site maps with every setting changed and with defaults, and custom link
// lists, written by their own writers.
// Theme graphics: values of every kind, rules of every geometric kind under
// a condition, and objects of a small site with their definition.
void ThemeGraphicSeeds()
{
    ThemeGraphicParams params;
    params.GetTextMap()[u"Text"] = u"Home";
    params.GetColourMap()[u"Ink"] = ThemeGraphicParams::ColourPtr(new VorelGDI::CRGBColour(10, 20, 30));
    params.GetFillMap()[u"Back"] = ThemeGraphicParams::FillPtr(new VorelGDI::CFillSolid(DWORD(0x405060)));
    params.GetParamsMap()[u"Inner"].GetTextMap()[u"Deep"] = u"value";
    params.GetBoolMap()[u"Shown"] = true;
    Seed("theme_graphics", "params", ArchiveObject(&params), 0);
    Seed("theme_graphics", "params.xml", PropertiesObject(params), 1);

    ThemeGraphicRuleList rules;
    auto* condition = new ThemeGraphicRuleIf(ThemeGraphicParam(u"$MouseState", ThemeGraphicParamText, false), u"Over");
    condition->GetTrueList().Add(new ThemeGraphicRuleScale(u"Face", u"Face", true, true));
    condition->GetFalseList().Add(new ThemeGraphicRuleHide(u"Glow"));
    rules.Add(condition);
    rules.Add(new ThemeGraphicRuleStretch(u"Face", u"Glow", u"Width", ThemeGraphicRuleStretch::HorizBoth,
                                          ThemeGraphicRuleStretch::VertNone));
    rules.Add(new ThemeGraphicRuleMove(u"Glow", u"Face", ThemeGraphicRuleMove::ProportionalX,
                                       ThemeGraphicRuleMove::FromMiddle));
    Seed("theme_graphics", "rules", ArchiveObject(&rules), 2);
    Seed("theme_graphics", "rules.xml", PropertiesObject(rules), 3);

    DornelDoc document;
    document.SetQuiet(true);
    document.SetDocModel(std::make_unique<DocModelMultiple>());
    document.GetDocModel()->CreateDefaultSpreads();
    Selection parts(&document);
    std::unique_ptr<DrawObject> face(MakeThemeGraphicPart(u"Face", RECT{0, 0, 7500, 3000}));
    std::unique_ptr<DrawObject> glow(MakeThemeGraphicPart(u"Glow", RECT{-750, -750, 8250, 3750}));
    parts.AddObject(face.get());
    parts.AddObject(glow.get());
    auto* definition = new ThemeGraphic(parts, u"Button", ThemeGraphicInsertNext);
    definition->SetRules(rules);
    definition->GetOwnParams() = params;
    document.GetThemeGraphicMgr()->RegisterRenaming(&definition, u"Buttons");
    ThemeGraphicObject object(definition, false);
    object.SetStretchSize(u"Width", 300, 0);
    Seed("theme_graphics", "object", Archive([&](CArchive& ar) { ar.WriteObject(&object); }, &document), 4);
    Seed("theme_graphics", "object.xml",
         Properties([&](VCClassProperty& root) { root.PutObject("ThemeGraphicObject", &object); }, &document), 5);
    ThemeGraphicObjectRolloverAuto next(definition, ThemeGraphicInsertNext);
    next.SetCountsUse(false);
    Seed("theme_graphics", "rollover", Archive([&](CArchive& ar) { ar.WriteObject(&next); }, &document), 6);
    Seed("theme_graphics", "store.xml", PropertiesObject(*document.GetThemeGraphicMgr()), 7);
    ThemeGraphicNavBarObject bar;
    bar.SetThemeGraphic(definition);
    bar.SetMakeAllButtonsSameSize(true);
    bar.SetSizingOption(ThemeGraphicNavBarObject::AspectRatio);
    bar.GetOwnParams().GetTextMap()[u"Colour"] = u"red";
    Seed("theme_graphics", "bar", Archive([&](CArchive& ar) { ar.WriteObject(&bar); }, &document), 14);
}

void NavBarSeeds()
{
    SiteMapNavBarObject plain;
    Seed("navbars", "site-map", ArchiveObject(&plain), 0);
    Seed("navbars", "site-map.xml", PropertiesObject(plain), 1);

    auto* first = new HyperlinkTree;
    first->GetHyperlink().SetURL(CString(u"https://example.org/"));
    first->SetTitle(CString(u"Example"));
    auto* child = new HyperlinkTree;
    child->GetHyperlink().SetSitePage(0);
    child->SetTitle(CString(u"Home"));
    child->SetSeparatorBefore(true);
    first->AppendChild(child);
    auto* second = new HyperlinkTree;
    second->SetTitle(CString(u"Second"));
    first->AppendSibling(second);
    std::unique_ptr<HyperlinkTree> list(first);
    Seed("navbars", "link-list", Archive([&](CArchive& ar) { list->Serialize(ar); }), 2);
    Seed("navbars", "link-list.xml", Properties([&](VCClassProperty& root) { list->GetProperties(&root); }), 3);

    // Script bars: an option tree with a group and a switch, a style and a
    // bar holding both.
    ScriptNavBarOptionTreeRoot options;
    options.SetSimple(false);
    options.GetOptionList().Append(new ScriptNavBarOptionBool(CString(u"vertical"), CString(u"Vertical"), false, true,
                                                              ScriptNavBarExportMethod::Normal, true));
    auto* group = new ScriptNavBarOptionTree;
    group->SetName(CString(u"colours"));
    group->SetDescription(CString(u"Colours"));
    const VorelGDI::CRGBColour red(255, 0, 0);
    group->GetOptionList().Append(new ScriptNavBarOptionColour(CString(u".bar a"), CString(u"Text"), false, true,
                                                               ScriptNavBarExportMethod::CSSFile, 0, &red, true,
                                                               false));
    ScriptNavBarOptionTreeRoot choices;
    choices.SetSimple(false);
    auto* choice = new ScriptNavBarOptionTree;
    choice->SetDescription(CString(u"Plain"));
    choice->GetOptionList().Append(new ScriptNavBarOptionString(CString(u"look"), CString(u"Look"), false, true,
                                                                ScriptNavBarExportMethod::Normal, CString(u"plain")));
    choices.AppendChild(choice);
    group->GetOptionList().Append(new ScriptNavBarOptionSwitch(CString(u"switch"), CString(u"Look"), false, true,
                                                               choices, 0));
    options.AppendChild(group);
    Seed("navbars", "option-tree.xml", PropertiesObject(options), 7);
    Kernel::CPtr<NavBarStyleDocAsset> styleAsset(new NavBarStyleDocAsset);
    auto* style = new NavBarStyle;
    style->SetName(CString(u"Blue-1"));
    style->SetId(CString(u"listbar1"));
    style->SetType(CString(u"listbar"));
    style->SetOptionTree(options.Clone(), true);
    styleAsset->SetStyle(style, true);
    Seed("navbars", "style.xml", PropertiesObject(*styleAsset), 8);
    ScriptNavBarObject scriptBar;
    scriptBar.SetScriptName(CString(u"listbar"));
    scriptBar.SetNavBarDescription(CString(u"List"));
    scriptBar.SetEntryPoint(CString(u"TzListBar"));
    scriptBar.SetOptionTree(&options);
    scriptBar.SetNavBarStyleDocAsset(styleAsset.get());
    Seed("navbars", "script-bar.xml", PropertiesObject(scriptBar), 6);
    scriptBar.SetNavBarStyleDocAsset(nullptr);

    SiteMapNavBarObject custom;
    custom.SetFactoryType(NavBarObject::Custom);
    custom.SetCustomTree(list->Clone());
    custom.SetNumColumns(2);
    custom.SetKeepBlocksTogether(true);
    custom.SetIncludeAnchors(true);
    custom.SetHorizontal(false);
    custom.SetAnchorPoint(NavBarObject::AnchorCenter);
    custom.SetCustomHomeText(CString(u"Start"));
    custom.SetUseUnderline(1, true);
    Seed("navbars", "custom-map", ArchiveObject(&custom), 0);
    Seed("navbars", "custom-map.xml", PropertiesObject(custom), 1);
    custom.SetFactoryType(NavBarObject::MultiLevel);
    Seed("navbars", "multi-level-map", ArchiveObject(&custom), 0);

    ComboboxNavBarObject combo(NavBarObject::Custom, true, false, true, false, true, NavBarObject::AnchorCenter,
                               list->Clone(), HyperlinkTarget(), true, false, false);
    Seed("navbars", "combo-bar", ArchiveObject(&combo), 9);
    Seed("navbars", "combo-bar.xml", PropertiesObject(combo), 10);

    Kernel::CPtr<NavTreeDocAsset> asset(new NavTreeDocAsset);
    auto* tree = new NavTree(list.get());
    tree->SetName(CString(u"customnavtree-1"));
    tree->SetId(CString(u"customNavTree1"));
    asset->SetNavTree(tree, true);
    Seed("navbars", "tree-asset.xml", PropertiesObject(*asset), 4);
    DornelDoc document;
    asset->SetDocument(&document);
    Kernel::CPtr<DocAsset> plainAsset(new DocAsset);
    DocAssetManager::Of(&document)->Add(plainAsset.get());
    Seed("navbars", "asset-list.xml",
         Properties([&](VCClassProperty& root) { DocAssetManager::Of(&document)->GetProperties(&root); }), 5);
    asset->SetDocument(nullptr);
}

// Palettes of the palette folder in both forms, written by the palette
// writer: a few colours and a gradient, and an empty palette.
void PaletteFileSeeds()
{
    FillTable palette;
    palette.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x0000FFu, CString(u"Red"))));
    palette.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x00FF00u, CString(u"Green"), 40)));
    palette.Add(VorelGDI::CFillSolid(0xFFFFFFu));
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(0x0000FFu));
    pairs.Add(VorelGDI::ColourIntPairs::MaxPosition, VorelGDI::CRGBColour(0xFF0000u));
    palette.Add(VorelGDI::CFillLinear(pairs));
    FillTable empty;
    empty.Clear();
    Seed("palette_file", "package.plt", PaletteFile::WriteBytes(palette, false));
    Seed("palette_file", "archive.plt", PaletteFile::WriteBytes(palette, true));
    Seed("palette_file", "empty-archive.plt", PaletteFile::WriteBytes(empty, true));
}

// The user's galleries of fills and transparencies as the program first
// writes them (their built-in contents), and a palette the user added to.
template <typename Table> QByteArray GalleryFileBytes(bool addColour)
{
    Table table;
    table.GetCount();
    if (addColour) {
        table.Add(VorelGDI::CFillSolid(VorelGDI::CRGBColour(0x336699u, CString(u"Slate"))));
        table.SaveDefaultConfiguration();
    }
    QFile file(table.GetConfigFile().ToQString());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void FillGallerySeeds()
{
    QTemporaryDir config;
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    Seed("fill_galleries", "solid", GalleryFileBytes<AppFillTableSolid>(false), 0);
    Seed("fill_galleries", "solid-added", GalleryFileBytes<AppFillTableSolid>(true), 0);
    Seed("fill_galleries", "linear", GalleryFileBytes<AppFillTableLinear>(false), 1);
    Seed("fill_galleries", "ellipse", GalleryFileBytes<AppFillTableEllipse>(false), 2);
    Seed("fill_galleries", "conical", GalleryFileBytes<AppFillTableConical>(false), 3);
    Seed("fill_galleries", "transparency-gradient", GalleryFileBytes<AppTransTableGradient>(false), 4);
    Seed("fill_galleries", "transparency-solid", GalleryFileBytes<AppTransTableSolid>(false), 5);
    if (previousConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previousConfig);
}

// Gallery files as the panel writes them: designs with objects, tags and
// previews, a logo design, and an empty subcategory.
// The filter lists' settings as the program saves them: the defaults, and
// changed export settings and current filters; a depth no filter writes
// is refused.
void FilterListsSeeds()
{
    const auto save = [](const DNFilterManager& filters) {
        VCRegistry registry(0);
        if (!filters.SaveFilterLists(registry))
            Failed("filter lists");
        return registry.WriteText();
    };
    DNFilterManager filters;
    Seed("filter_lists", "defaults", save(filters));
    if (VorelGDI::ImportFilter* jpeg =
            filters.FindFilter(VorelGDI::FilterManager::Export, CString(u"{19E4A5AA-5662-4FC5-A0C0-1758028E1057}"))) {
        VorelGDI::tagExportInfo info = jpeg->GetExportInfo();
        info.nBitsPerPixel = VorelGDI::tagExportInfo::CMYKBitsPerPixel;
        info.nResolution = 300;
        info.dwOptions = VorelGDI::tagExportInfo::TransparentColourSet;
        info.crTransparent = 0x00FF00;
        jpeg->SetExportInfo(info);
    }
    filters.SetCurrentFilter(CString(u"jpg"));
    filters.SetCurrentConvertFilter(CString::FromUtf8(DNFilterManager::EmfFilterGuid));
    const QByteArray changed = save(filters);
    Seed("filter_lists", "changed", changed);
    QByteArray damaged = changed;
    damaged.replace(" 40;", " 23;");
    RefusedSeed("filter_lists", "unknown-depth", damaged);
}

// PDF files for import: drawn pages, boxes with rotation and bleed, each
// page choice; a trim box too large to keep is refused.
void PdfImportSeeds()
{
    const QByteArray drawn = PdfFiles::Write({{{200, 100}, {0, 0, 100, 100}, Qt::red}, {{50, 80}, {0, 0, 50, 50}, Qt::blue}});
    Seed("pdf_import", "drawn-all", drawn, 0);
    Seed("pdf_import", "drawn-first", drawn, 1);
    Seed("pdf_import", "drawn-second", drawn, 2);
    Seed("pdf_import", "boxes",
         HandWrittenPdf::WithPages({"/MediaBox [0 0 300 200] /TrimBox [10 10 210.5 110]",
                                    "/MediaBox [0 0 400 400] /TrimBox [20 20 120 320] /BleedBox [11 20 120 320] "
                                    "/Rotate 90",
                                    "/MediaBox [0 0 612 792]"}),
         0);
    // Pages that draw: shapes, a thin bar, marks, pictures used twice, clips
    // and text upright, turned, sheared and scaled.
    Seed("pdf_import", "content",
         ContentPdf::Write({{"1 0 0 rg 20 20 120 80 re f 0 0 1 RG 3 w 0.2 0.6 0.2 rg 160 40 m 280 40 l 220 150 l h B "
                             "0 0 0 rg 20 200 200 2 re f 10 250 3 3 re f 16 250 3 3 re f 10 256 3 3 re f 16 256 3 3 re f"},
                            {"q 48 0 0 48 24 24 cm /Im1 Do Q q 48 0 0 48 120 24 cm /Im1 Do Q q 48 0 0 24 24 120 cm /Im2 Do Q",
                             200, 400},
                            {"q 50 50 m 250 50 l 150 250 l h W n q 0 0 300 300 re W n 0.9 0.5 0.1 rg 0 0 300 300 re f Q Q "
                             "BT /F1 12 Tf 40 250 Td (Upright) Tj 0 -20 Td (Second) Tj ET "
                             "BT /F1 12 Tf 0 1 -1 0 100 100 Tm (Turned) Tj ET "
                             "BT /F1 12 Tf 1 0 0.5 1 50 100 Tm (Sheared) Tj ET BT /F1 12 Tf 2 0 0 1 50 60 Tm (Wide) Tj ET"}}),
         0);
    RefusedSeed("pdf_import", "huge-box", HandWrittenPdf::WithPages({"/MediaBox [0 0 1000000000000 100]"}), 0);
    RefusedSeed("pdf_import", "no-pages", HandWrittenPdf::WithPages({}), 0);
}

// Object files: a table and a calendar saved whole and as properties, the
// older archive of a table, and each cut short.
void ObjectFileSeeds()
{
    QTemporaryDir folder;
    DornelDoc document;
    auto seed = [&](const char* name, int selector, const std::function<bool(const CString&)>& save) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        if (!save(CString(path))) {
            Failed(name);
            return;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = file.readAll();
        Seed("object_file", name, bytes, selector);
        RefusedSeed("object_file", std::string(name) + "-cut", bytes.left(bytes.size() / 2), selector);
    };
    TableObject table;
    table.SetSize(CSize(216000, 72000));
    table.InitTable(&document, 2, 3, false);
    table.GetTable()->GetCell(0, 0)->SetText(CString(u"4"));
    table.GetTable()->GetCell(1, 1)->SetText(CString(u"=A1*3"));
    table.GetTable()->RefreshChangedCells();
    CalendarObject calendar;
    calendar.FitToRect(CRect(0, 0, 200000, 240000), false);
    calendar.SetYear(2027);
    calendar.SetMonth(2);
    // The target's selector: 0 whole, 1 properties of a table, 2 of a calendar.
    seed("table", 0, [&](const CString& path) { return ObjectFiles::SaveObjectFile(path, &document, table); });
    seed("calendar", 0, [&](const CString& path) { return ObjectFiles::SaveObjectFile(path, &document, calendar); });
    seed("table-properties", 1,
         [&](const CString& path) { return ObjectFiles::SaveObjectPropertiesFile(path, &document, table); });
    seed("calendar-properties", 2,
         [&](const CString& path) { return ObjectFiles::SaveObjectPropertiesFile(path, &document, calendar); });
    seed("table-older", 0, [&](const CString& path) {
        CFile file;
        if (!file.Open(path, CFile::modeCreate | CFile::modeWrite))
            return false;
        CArchive ar(&file, CArchive::store, &document);
        ar.MapObject(document.GetColourScheme());
        ar.MapObject(document.GetStoryRoot());
        ar.WriteObject(&table);
        ar.Close();
        return true;
    });
}

void GalleryArchiveSeeds()
{
    QTemporaryDir folder;
    auto write = [&](const char* name, GalleryCategory& category) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        if (!SaveCategoryArchive(CString(path), category, nullptr))
            return;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            Seed("gallery_archive", name, file.readAll());
    };
    Kernel::CPtr<GalleryCategory> designs(new GalleryCategory(CString(u"Boxes")));
    for (const char16_t* name : {u"Square", u"Wide"}) {
        auto* item = new GalleryItem(CString(name));
        auto* box = new PolyCurveObject;
        V2DCurve curve;
        curve.StartCurve(POINT{0, 0});
        curve.AddLine(POINT{60000, 0});
        curve.AddLine(POINT{60000, 30000});
        curve.AddLine(POINT{0, 30000});
        curve.AddClose();
        V2DPolyCurve curves;
        curves.AddCurve(curve);
        box->SetCurve(curves);
        item->AddObject(box);
        item->GetTags().push_back(CString(u"box"));
        item->RenderPreview(nullptr);
        designs->AddItem(item);
    }
    designs->GetItem(1)->SetHasRefColour(true);
    designs->AddItem(new LogoGalleryItem(CString(u"Logo"), CString(u"{6F9619FF-8B86-D011-B42D-00C04FC964FF}")));
    write("designs.gallery", *designs);
    Kernel::CPtr<GalleryCategory> empty(new GalleryCategory(CString(u"Empty")));
    write("empty.gallery", *empty);
}

void FontMapFileSeeds()
{
    const auto face = [](const char16_t* name, LONG weight = FW_NORMAL) {
        LOGFONT font{};
        font.lfFaceName = CString(name);
        font.lfWeight = weight;
        return font;
    };
    VCFontMap map;
    VCMappedFonts missing{VCMappedFont(face(u"Missing Face"))};
    missing.Add(VCMappedFont(face(u"DejaVu Sans")));
    missing.Add(VCMappedFont(face(u"DejaVu Serif", FW_BOLD)));
    map.SetMap(missing);
    map.SetMap(VCMappedFonts{VCMappedFont(face(u"DejaVu Sans Mono"))});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("seed.vfm"));
    if (!SaveFontMapFile(CString(path), map)) {
        std::fprintf(stderr, "font_map_file: the seed was not written\n");
        g_failed = true;
        return;
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        Seed("font_map_file", "map.vfm", file.readAll());
}

// Patterns in the codes the find dialog's menus insert, each with a story
// to match over; and the history lists as the engine writes them.
void FindSeeds()
{
    struct PatternSeed
    {
        const char* name;
        int options;
        const char* pattern;
        const char* story;
    };
    const PatternSeed patterns[] = {
        {"repeats", 0, "colou*r ab+c a*", "color colour abbc ac aaa"},
        {"sets", 1, "[a-c][!0-9][a\\-z]^#^1^a", "Bx-9 cat 42"},
        {"positions", 2, "^$word^. ^<cat^>", "word\ncat, concatenate\nword"},
        {"classes", 0, "^p^w^t^s^-^8^c^d^k^m^n^r^u^v", "a, b!\t\xc2\xa0x"},
        {"glyphs", 4, "ab^Fdc^g^Bc^Br^Bf^Bp^Mn^Ma^Mi^Fs^Fp^Fn^Fu^Fw^Fm", "ab\x01c\x0bd"},
        {"unicode", 0, "caf^U+00e9 '\"^^.", "caf\xc3\xa9 \xe2\x80\x99\xe2\x80\x9c^x"},
    };
    for (const PatternSeed& seed : patterns) {
        QByteArray bytes(seed.pattern);
        bytes.append('\0');
        bytes.append(seed.story);
        Seed("find_pattern", seed.name, bytes, seed.options);
    }
    Seed("find_history", "history", FindReplaceTool::WriteHistory({CString(u"caf\u00E9"), CString(u"^t^p"), CString(u"two words")}));
    Seed("find_history", "one", FindReplaceTool::WriteHistory({CString(u"x")}));
}

// The AutoCorrect file in both forms, with a plain, a formatted and an
// untyped entry and switches away from their defaults.
void AutoCorrectSeeds()
{
    AppAutoCorrectCfgOptions options;
    options.SetDefaults();
    options.SetCorrectCapsLock(false);
    options.SetReplaceFractionsWithSymbol(true);
    options.Add(CString(u"teh"), AtCorrectReplacementText(CString(u"the")));
    options.Add(CString(u"(c)"), AtCorrectReplacementText(CString(u"\u00A9")));
    Story::CRoot root;
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    root.Append(story);
    story->SetText(CString(u"Bold\nsecond"));
    Kernel::CPtr<Story::CGlyphAttsDelta> bold(new Story::CGlyphAttsDelta);
    bold->Add(Story::GlyphBool::Bold, true);
    story->ApplyDelta(*bold);
    Story::CSelection selection(story->ToLogPos(0), story->ToLogPos(8));
    options.Add(CString(u"Bsc"), AtCorrectReplacementText(selection));
    options.Add(CString(u"none"), AtCorrectReplacementText());
    Seed("autocorrect_file", "package", SettingsArchive::SaveToBytes(options), 0);
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        options.Serialize(out);
        out.Close();
    }
    Seed("autocorrect_file", "archive", file.Detach(), 1);
}

// The story editor's settings: the reset values, and every switch turned
// with a zoom, font and sizes of their own.
void StoryEditorOptionsSeeds()
{
    StoryViewCfgOptions options;
    options.SetDefaults();
    Seed("story_editor_options", "reset", SettingsArchive::SaveToBytes(options));
    options.SetShowLayoutMode(true);
    options.SetShowStyleNameMode(true);
    options.SetShowCharsSpaces(true);
    options.SetIsShowFieldDescriptions(false);
    options.SetShowLists(true);
    options.SetZoom(212.5);
    options.SetDefaultHeight(14000);
    options.SetFont(CString(u"DejaVu Serif"));
    Seed("story_editor_options", "changed", SettingsArchive::SaveToBytes(options));
}

// The recent symbols: two symbols in the packed form and in the older
// archive form.
void SymbolHistorySeeds()
{
    SymbolHistoryList list;
    list.Add(FontListItem::FromFaceName(CString(u"DejaVu Serif")), 0x263A);
    list.Add(FontListItem::FromFaceName(CString(u"DejaVu Sans")), u'Q');
    Seed("symbol_history", "packed", list.Write());
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        list.Serialize(out);
        out.Close();
    }
    Seed("symbol_history", "archive", file.GetBuffer());
}

// The user's table format file: the built-in formats and one of the
// user's own, a calendar format among them.
void UserTableFormatsSeeds()
{
    TableFormats formats;
    TableFormats::AddBuiltInFormats(formats);
    Table::TableFormat own(CString(u"Mine"));
    own.SetComment(CString(u"a format of the user's"));
    own.SetHeaderFooterRows(2, 1);
    formats.Save(own);
    Seed("user_table_formats", "formats", SettingsArchive::SaveToBytes(static_cast<Table::TableFormats&>(formats)), 0);
    // A format drawn on a sample: bands on all four sides, styles with a
    // fill and a transparency, and rules with moduli, some negative.
    Table::TableFormat drawn(CString(u"Drawn"));
    drawn.SetOptimalSize(CSize(8, 6));
    drawn.SetBorders(CRect(1, 1, 1, 2));
    const VorelGDI::CFillSolid red(0x0000ff);
    Table::CellFormat band(CString(u"Band"));
    band.SetBrushFill(&red);
    band.SetBrushTransparency(&red);
    drawn.AddCellFormat(band);
    drawn.AddCellFormat(Table::CellFormat(CString(u"Stripe")));
    Table::CellRule stripe(2, 0, 2, 0);
    stripe.SetXMod(6, 1, 4);
    stripe.SetYMod(3, 1, 1);
    stripe.SetFormat(1);
    drawn.AddRule(stripe);
    Table::CellRule foot(1, 0, -2, -1);
    foot.SetXMod(8, 0, 7);
    drawn.AddRule(foot);
    drawn.AddRule(Table::CellRule(-1, -1, 1, 1));
    formats.Save(drawn);
    Seed("user_table_formats", "drawn-formats",
         SettingsArchive::SaveToBytes(static_cast<Table::TableFormats&>(formats)), 0);
    // Cell styles as the font page writes them: character changes with a
    // colour object, paragraph changes and a vertical alignment, in a rule's
    // style, a designation's and a calendar format's Sunday numbers.
    Table::CellFormat lettered(CString(u"Lettered"));
    Story::CGlyphAttsDelta glyphs;
    glyphs.Add(Story::GlyphInt::Weight, 700);
    glyphs.Add(Story::GlyphBool::SmallCaps, false);
    glyphs.Add(Story::GlyphString::FontName, CString(u"DejaVu Serif"));
    glyphs.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(VorelGDI::CRGBColour(0x0000ff))));
    glyphs.Add(Story::GlyphAtt::Highlight, Kernel::CPtr<const Story::CAtt>());
    lettered.SetGlyphAtts(&glyphs);
    Story::CParaAttsDelta centred;
    centred.Add(Story::ParaInt::Alignment, 1);
    lettered.SetParaAtts(&centred);
    lettered.SetVAlign(2);
    Table::TableFormat texts(CString(u"Texts"));
    texts.SetHeaderFooterRows(1, 0);
    texts.SetCellFormat(Table::Designation::Header, lettered);
    texts.AddCellFormat(lettered);
    texts.AddRule(Table::CellRule(1, -1, 1, 1));
    formats.Save(texts);
    Table::TableFormat sundays(CString(u"Sundays"));
    sundays.SetCalendarFormat(true);
    sundays.SetCellFormat(8, lettered);
    formats.Save(sundays);
    Seed("user_table_formats", "lettered-formats",
         SettingsArchive::SaveToBytes(static_cast<Table::TableFormats&>(formats)), 0);
}

// The calendar events: a store with a weekday rule, codes and a line
// break in both forms, a cut store, and a holiday table.
void CalendarEventsSeeds()
{
    CalendarEventManager store;
    auto* party = new CalendarEvent;
    party->SetDate(CalendarEvent::MakeDate(2024, 2, 29));
    party->SetText(CString(u"Two\r\nlines"));
    party->SetYearly(true);
    party->SetCountryCodes(CString(u"2057,1033"));
    store.AddEvent(party);
    auto* rule = new CalendarEvent;
    rule->SetDate(CalendarEvent::MakeDate(2000, 5, 29));
    rule->SetText(CString(u"Last Monday"));
    rule->SetYearly(true);
    rule->SetLiteral(0);
    store.AddEvent(rule);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        store.Serialize(ar);
        ar.Close();
    }
    const QByteArray archive = file.Detach();
    Seed("calendar_events", "store", archive, 0);
    RefusedSeed("calendar_events", "store-cut", archive.left(archive.size() - 5), 0);
    Seed("calendar_events", "snapshot", SettingsArchive::SaveToBytes(store), 1);
    // The calendar target's event manager: selector 12 the store, 13 its
    // snapshot.
    Seed("calendar", "event-store", archive, 12);
    Seed("calendar", "event-store.xml", SettingsArchive::SaveToBytes(store), 13);
    Seed("calendar_events", "holidays",
         QByteArray("tessary-registry 1\nkey 24:Default Events\\Christmas\nstring 12:Display Name 9:Christmas\n"
                    "string 12:Country Code 9:2057,1033\nstring 4:Date 16:2512200026122000\nint 6:Repeat 1;\n"),
         2);
}

// The own database files: members written by the program's writer, a file
// with doubled quotes, references and a short record, a line longer than a
// read piece, and a header alone.
void VdbDatabaseSeeds()
{
    QBuffer members;
    members.open(QIODevice::WriteOnly);
    WriteDatabaseLine(members, {CString(u"Name"), CString(u"City"), CString(u"Notes")}, u',');
    for (int i = 1; i <= 12; ++i)
        WriteDatabaseLine(members,
                          {CString(QStringLiteral("Member %1").arg(i)), CString(u"Leeds"),
                           i % 4 == 0 ? CString(u"Say \"hi\", \u20ac") : CString()},
                          u',');
    Seed("vdb_database", "members", members.data());
    Seed("vdb_database", "quotes-references",
         QByteArray("\"Name\",\"R&amp;D\",\"Code\"\r\n\"Ann\",\"R&amp;D &#65;&#x42;\",\"x\"\"y\"\r\n\"Bob\"\r\n\"ab\"c,\r\n"));
    Seed("vdb_database", "long-line", "\"Name\"\r\n\"" + QByteArray(9000, 'x') + "\"\r\n");
    Seed("vdb_database", "header", QByteArray("\"Name\";\"City\"\n"));
}

// The site's feeds in each stored form the collection reads, from a
// podcast and a plain feed with every kind of field set.
void RSSFeedSeeds()
{
    CRSSFeeds feeds;
    auto* podcast = new RSSFeed(CString(u"4711"));
    podcast->GetOutputFile().SetName(u"cast.xml");
    RSSChannel& cast = *podcast->GetChannel(0);
    cast.SetType(PodCast);
    cast.m_strDescription = u"Talks & more";
    cast.m_nITunesCategory = 25;
    cast.m_nExplicit = 0;
    cast.m_strAuthorName = u"Ann";
    cast.m_strWebmaster = u"web@example.org";
    auto site = std::make_unique<Hyperlink>();
    site->SetURL(u"http://example.org/");
    cast.SetSiteLink(site.get());
    auto* episode = new RSSItem;
    episode->m_strTitle = u"Episode 1";
    episode->m_pEnclosure = std::make_unique<Hyperlink>();
    episode->m_pEnclosure->SetURL(u"http://example.org/e1.mp3");
    episode->m_nEnclosureFileSize = 1234;
    episode->m_strEnclosureMimeType = u"audio/mpeg";
    episode->m_Duration = COleDateTimeSpan(0, 1, 2, 3);
    episode->m_PublicationDate = COleDateTime(46390.5);
    cast.AddItem(episode);
    feeds.AddFeed(podcast);
    auto* news = new RSSFeed(CString(u"-12"));
    news->GetOutputFile().SetName(u"news.xml");
    auto* article = new RSSItem;
    article->m_strTitle = u"Hello";
    article->m_pItemLink = std::make_unique<Hyperlink>();
    article->m_pItemLink->SetURL(u"http://example.org/hello.html");
    news->GetChannel(0)->AddItem(article);
    feeds.AddFeed(news);
    const int schemas[] = {35, 36, 46, 54};
    for (int form = 0; form < 4; ++form)
        Seed("rss_feeds", (std::string("archive-") + std::to_string(schemas[form])).c_str(),
             Archive([&](CArchive& ar) { feeds.Serialize(ar, schemas[form]); }), form);
    Seed("rss_feeds", "fork.xml", Properties([&](VCClassProperty& root) { feeds.WriteProperties(&root); }), 4);
}

// Pages of our own HTML export (a frame of linked text and a picture), and
// small hand-written pages with the layout's box tables after a NUL byte.
// The tutorials' "Do it for me" scripts, as the unit test plays them.
void DoItScriptSeeds()
{
    for (const auto& [name, script] : kDoItSeedScripts)
        Seed("doit_script", name, QByteArray(script));
}

void HtmlImportSeeds()
{
    const QByteArray boxes = QByteArray("\0", 1) +
        "page\t800\t900\ne\t2\t0\t0\t800\t900\tbackground=#ffffff\ne\t3\t8\t8\t784\t20\tsize=16\tweight=700\n"
        "t\t3\t0\t8\t8\t60\t20\ne\t4\t8\t40\t30\t20\tpositioned=1\n";
    DornelDoc document;
    document.SetQuiet(true);
    document.OnNewDocument();
    auto* frame = new Frame;
    frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
    frame->SetSize(CSize(300000, 60000));
    frame->SetTransform(V2DLtTranslate(36000, 36000));
    frame->SetStoryProxyFlag(true);
    document.GetSpread(0)->GetNextLayer()->AddObject(frame, true);
    frame->GetStory(0)->SetText(CString(u"Welcome to the harbour.\nBoats <leave> at \"dawn\" & dusk."));
    frame->Compose();
    QTemporaryDir folder;
    HTMLExport exporter(&document, {0}, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    exporter.SetThreadCount(1);
    HTMLExportRequest request;
    request.OutputFolder = CString(folder.path());
    exporter.ExportSite(request);
    int published = 0;
    QDirIterator pages(folder.path(), {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        QFile page(pages.next());
        if (page.open(QIODevice::ReadOnly)) {
            const QByteArray name = "published-" + QFileInfo(page.fileName()).baseName().toUtf8();
            Seed("html_import", name.constData(), page.readAll() + boxes);
            ++published;
        }
    }
    if (published == 0)
        Seed("html_import", "published-missing", "<!-- Vorel Tessary 10 --><p>x</p>" + boxes);
    Seed("html_import", "text-and-lists",
         "<title>T</title><h1>Head</h1><p>a <b>b</b> <i>c</i><br>d</p><ul><li>one<li>two</ul><ol><li>x</ol>" + boxes);
    Seed("html_import", "table",
         "<table border=1 cellpadding=2><tr><td colspan=2>a<td rowspan=2>b<tr><td>c<td><table><tr><td>d</table></table>" + boxes);
    Seed("html_import", "map",
         "<img src=p.gif usemap=#m><map name=m><area href=a.html coords=1,2,3,4><area shape=circle coords=5,5,3 "
         "href=b.html><area shape=poly coords=0,0,9,0,9,9 href=c.html></map>" + boxes);
    Seed("html_import", "form",
         "<form action=s.php><label>N <input name=n></label><select name=s><optgroup label=G><option selected>x"
         "</optgroup></select><textarea>t</textarea><input type=hidden value=v><button>Go</button></form>" + boxes);
    Seed("html_import", "media",
         "<embed src=a.wav><object data=v.mp4><param name=a value=1></object><applet code=VorelMarquee.class>"
         "<param name=text value=Hi></applet><iframe src=i.html></iframe><script>var a;</script><!--c-->" + boxes);
    Seed("html_import", "frameset", QByteArray("<frameset cols=*,*><frame src=a.html><frame src=b.html></frameset>"));

    Seed("html_crawl_files", "sitemap",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">"
         "<url><loc>http://example.com/site/a.html</loc></url><url><loc>http://example.com/b.html</loc>"
         "<lastmod>2026-01-01</lastmod></url><url><loc>http://evil.org/x.html</loc></url></urlset>\n");
    Seed("html_crawl_files", "sitemap-empty", "<urlset></urlset>");
    Seed("html_crawl_files", "sitemap-lookalike",
         "<urlset><url><loc>http://example.com.evil.org/</loc></url><url><loc>http://evil.org/?example.com</loc>"
         "</url><url><loc>HTTP://EXAMPLE.COM/c.html</loc></url></urlset>");
}

namespace {

// Border art of a small picture the document holds, embedded as PNG.
std::unique_ptr<DecorationObject> SeedBorderArt(DornelDoc& document, QRgb colour, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(qRgba(255, 255, 255, 0));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if ((x < size / 3 || y < size / 3) && (x + y) % 3 == 0)
                image.setPixel(x, y, colour);
    Kernel::CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap(image));
    Kernel::CPtr<VorelGDI::VOZBitmapResource> art(new VorelGDI::VOZBitmapResource(document.GetResourceManager()));
    art->SetEmbedding(true);
    if (!art->CreateFromBitmap(bitmap, 3, 3) || !DecorationObject::StorePngData(*art, *bitmap))
        return nullptr;
    document.GetResourceManager()->AddResource(art.get());
    return std::make_unique<DecorationObject>(art.get());
}

// Gallery files as the border art page's "Save as" writes them: one design,
// and two with the second drawn behind, stretched and centred.
void BorderGallerySeeds()
{
    QTemporaryDir dir;
    DornelDoc document;
    const CRect box(0, 0, 144000, 144000);
    const QString one = dir.filePath(QStringLiteral("One.gallery"));
    const QString two = dir.filePath(QStringLiteral("Two.gallery"));
    std::unique_ptr<DecorationObject> red = SeedBorderArt(document, qRgb(200, 0, 0), 30);
    std::unique_ptr<DecorationObject> blue = SeedBorderArt(document, qRgba(0, 0, 200, 128), 24);
    if (!red || !blue) {
        std::fprintf(stderr, "cannot make border art seeds\n");
        g_failed = true;
        return;
    }
    blue->SetBorderFlags(0x000F | 0x100 | 0x4000 | 0x8000);
    blue->SetWeight(9000);
    if (DecorationGalleryFile::StoreDesign(one, CString(u"One"), CString(u"Red"), *red, box, &document) != 1 ||
        DecorationGalleryFile::StoreDesign(two, CString(u"Two"), CString(u"Red"), *red, box, &document) != 1 ||
        DecorationGalleryFile::StoreDesign(two, CString(u"Two"), CString(u"Blue"), *blue, box, &document) != 2) {
        std::fprintf(stderr, "cannot write border art seeds\n");
        g_failed = true;
        return;
    }
    QFile a(one);
    QFile b(two);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) {
        g_failed = true;
        return;
    }
    Seed("border_gallery", "one-design", a.readAll());
    Seed("border_gallery", "front-and-behind", b.readAll());
}

// Albums: album files (current and older attributes, empty), an album
// cache over two folders and its index alone, pictures with XMP keywords
// and a rating written through our metadata writer.
void AlbumSeeds()
{
    QTemporaryDir dir;
    {
        CAlbum album;
        album.StopCache();
        album.AddImage(CString(u"/home/ann/Pictures/Harbour.jpg"), 1);
        album.AddImage(CString(u"$Pictures$\\Boats & Sea.png"), 2);
        album.AddImage(CString(u"/home/ann/写真/海.jpg"), 0);
        Seed("album_file", "album.alb", album.WriteAlbumFile());
    }
    Seed("album_file", "older.alb",
         "<album><image filename=\"/a.jpg\" embed=\"true\" dpi=\"96\"/><image filename=\"/b.jpg\" flags=\"4\"/>"
         "<other/><image flags=\"1\"/></album>");
    Seed("album_file", "empty.alb", "<album/>");

    const QString cachePath = dir.filePath("Album.cache");
    {
        AlbumCache cache;
        cache.StopThread();
        cache.Open(CString(cachePath));
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        CImageTagList tags;
        tags.Add(CString(u"xmp"), CString(u"sea"));
        tags.Add(CString(u"xmp.rating"), CString(u"4"));
        tags.Add(CString(u"Exif.Photo.ExposureTime"), CString(u"0.01"));
        cache.StoreThumbnail(CString(u"/home/ann/a/one.jpg"), image, tags);
        cache.StoreThumbnail(CString(u"/home/ann/b/two.jpg"), image, CImageTagList());
    }
    QFile container(cachePath);
    if (container.open(QIODevice::ReadOnly))
        Seed("album_cache", "container", container.readAll(), 0);
    Seed("album_cache", "index",
         AlbumCache::WriteIndex({{CString(u"/p/a/x.jpg"), 1}, {CString(u"/p/a/y.jpg"), 2}, {CString(u"/p/b/z.jpg"), 3}}), 1);

    for (const char* format : {"JPEG", "PNG"}) {
        const QString path = dir.filePath(QStringLiteral("tagged.") + QString::fromLatin1(format).toLower());
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(path, format);
        ImageMeta::XmpMetaData xmp;
        xmp.SetTags({QStringLiteral("sea"), QStringLiteral("sky")});
        xmp.m_nRating = 4;
        if (!xmp.Save(path)) {
            std::fprintf(stderr, "cannot tag %s\n", format);
            g_failed = true;
        }
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            Seed("image_metadata", QFileInfo(path).fileName().toUtf8().constData(), file.readAll());
    }
}

// Books as our writer makes them: two chapters, one beside the book and one
// by its full path, in the package and the older archive; a package cut
// short must be refused.
void BookFileSeeds()
{
    QTemporaryDir folder;
    auto first = std::make_unique<Chapter>();
    first->SetPath(CString(folder.filePath(QStringLiteral("a.dnd"))));
    first->m_SynchronizedTime = 1700000000;
    auto second = std::make_unique<Chapter>();
    second->SetPath(CString(u"/nonexistent/chapters/b.dnd"));
    second->m_bModifiedExternally = true;
    Book book;
    book.AddChapter(std::move(first));
    book.AddChapter(std::move(second));
    book.SetStyleSource(book.GetChapter(1));
    book.SetContinuePageNumbering(Book::kOdd);
    book.SetInsertBlankPage(false);
    const QString package = folder.filePath(QStringLiteral("book.dnb"));
    const QString archive = folder.filePath(QStringLiteral("archive.dnb"));
    if (!book.SaveBookFile(CString(package)))
        return Failed("book_file/package.dnb");
    {
        CFile file;
        if (!file.Open(CString(archive), CFile::modeCreate | CFile::modeWrite))
            return Failed("book_file/archive.dnb");
        CArchive ar(&file, CArchive::store);
        book.Serialize(ar);
        ar.Close();
    }
    Book empty;
    const QString none = folder.filePath(QStringLiteral("empty.dnb"));
    if (!empty.SaveBookFile(CString(none)))
        return Failed("book_file/empty.dnb");
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    Seed("book_file", "package.dnb", bytes(package));
    Seed("book_file", "archive.dnb", bytes(archive));
    Seed("book_file", "empty.dnb", bytes(none));
    const QByteArray whole = bytes(package);
    RefusedSeed("book_file", "package-cut.dnb", whole.left(whole.size() / 2));
}

} // namespace

void OldDocumentSeeds();
// The open dialog's previews: a saved site package (its stored picture), a
// compound document with a preview stream, one without, and a bare PNG.
void FilePreviewSeeds()
{
    DornelDoc site;
    site.SetQuiet(true);
    auto* spread = new Spread(&site, 0);
    spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
    spread->GetNextLayer()->AddObject(DocumentTree().release(), true);
    site.GetSpreads().Add(spread);
    CMemFile file;
    VCCompressionArchive archive;
    archive.NewArchive(&file);
    if (site.SavePackage(archive, nullptr, false) < 0 || !archive.CloseArchive())
        Failed("file_preview");
    Seed("file_preview", "site.tsy", file.Detach());

    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(qRgb(30, 120, 200));
    VCFFBitmapPreview preview;
    preview.SetBitmap(picture);
    VCFFStorage storage;
    VCFFDocBase::StoragePreview(storage, VCFFStorage::kModeWrite, preview);
    Seed("file_preview", "storage.tsy", storage.ToBytes());
    VCFFStorage bare;
    bare.SetStreamData(CString(u"Contents"), QByteArray("no preview"));
    // A document without a preview, and a picture that is no document,
    // show none.
    RefusedSeed("file_preview", "bare.tsy", bare.ToBytes());

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    RefusedSeed("file_preview", "picture.png", png);
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    // The toolbar layouts are written from real windows.
    Fuzz::StartWithWidgets();
    g_out = QDir(QString::fromLocal8Bit(argv[1]));
    if (!g_out.mkpath(".")) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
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
    PhotoGallerySeeds();
    HtmlImportSeeds();
    DoItScriptSeeds();
    BorderGallerySeeds();
    OldDocumentSeeds();
    AlbumSeeds();
    BookFileSeeds();
    FilePreviewSeeds();
    return g_failed ? 1 : 0;
}

// Old documents as scripts of the reader's callbacks: a site of three pages
// with shapes, a group, a hot spot and links; a portfolio; records a hostile
// file would give, which play into a sound document; and scripts the import
// refuses (more pages than a document holds, what it does not read yet).
#include "targets/OldDocumentScript.h"

namespace {

OldRecord OldDocumentRecord()
{
    OldRecord record;
    record.Reserve(1214);
    record.SetInt32(4, 12240).SetInt32(8, 15840).SetInt32(12, 19).SetInt32(16, 1).SetInt32(1210, 3);
    record.SetText(44, 264, CString(u"Harbour")).SetInt32(308, 0x0000FF).SetInt32(316, 0xFFFFFF);
    record.SetPointerText(1154, CString(u"Harbour news")).SetPointerText(1182, CString(u"4"));
    return record;
}

OldRecord OldShapeRecord(int left, int top, int right, int bottom, int lineWidth)
{
    OldRecord record;
    record.Reserve(56);
    record.SetInt32(0, left).SetInt32(4, top).SetInt32(8, right).SetInt32(12, bottom);
    record.SetInt32(16, 0x00102030).SetInt32(28, lineWidth).SetInt32(48, 20).SetInt32(52, 0x00804020);
    return record;
}

OldRecord OldPagesRecord(int count)
{
    OldRecord record;
    record.SetInt32(0, count).SetInt32(4, -4680).SetInt32(8, -6480).SetInt32(12, 4680).SetInt32(16, 6480);
    record.SetInt32(20, 2).SetInt32(24, 288);
    return record;
}

OldRecord OldPageInfoRecord(const char16_t* name, const char16_t* file)
{
    OldRecord record;
    record.Reserve(496);
    for (int i = 0; i < 50; ++i)
        record.SetInt32(16 + 4 * i, -32767).SetInt32(216 + 4 * i, -32767);
    for (int i = 0; i < 19; ++i)
        record.SetInt32(416 + 4 * i, -32767);
    record.SetInt32(16, 0).SetInt32(216, 1440).SetInt32(492, 1);
    record.SetPointerText(0, CString(name));
    if (file)
        record.SetPointerText(4, CString(file));
    return record;
}

QByteArray OldThreePageScript()
{
    using namespace OldDocumentScript;
    Writer script;
    const OldRecord document = OldDocumentRecord();
    script.Call(Document, 1, {}, {&document});
    OldRecord entries;
    entries.SetChars(0, 30, "Sea").SetInt32(30, 0x00804020).SetInt16(38, 3);
    entries.SetChars(46, 30, "Ink").SetInt32(76, 0x00102030).SetInt32(80, 0x44332211).SetInt16(84, 2);
    entries.Reserve(92);
    OldRecord palette;
    palette.SetInt16(0, 2).SetBlock(2, entries);
    script.Call(Document, 5, {}, {&palette});
    const OldRecord pages = OldPagesRecord(3);
    script.Call(Document, 2, {}, {&pages});
    OldRecord web;
    web.Reserve(2060);
    web.SetInt32(0, 0x4).SetText(280, 256, CString(u"Harbour")).SetText(1036, 1024, CString(u"Boats for hire"));
    script.Call(Document, 3, {}, {&web});
    const OldRecord home = OldPageInfoRecord(u"Home", u"index.html");
    const OldRecord boats = OldPageInfoRecord(u"Boats", u"boats.html");
    const OldRecord contact = OldPageInfoRecord(u"Contact", nullptr);
    script.Call(Document, 6, {1}, {&home}).Call(Document, 6, {2}, {&boats}).Call(Document, 6, {3}, {&contact});
    const OldRecord box = OldShapeRecord(-3000, -3000, 3000, 3000, 20);
    OldRecord corner;
    corner.SetInt16(0, 152).SetInt32(2, 400);
    script.Call(Document, 25, {1, 1, 0}, {&box, &corner});
    const OldRecord star = OldShapeRecord(-1000, 2000, 1000, 4000, 0);
    script.Call(Document, 25, {1, 2, 410}, {&star});
    OldRecord line;
    line.SetInt32(0, -4000).SetInt32(4, 5000).SetInt32(8, 4000).SetInt32(12, 5000).SetInt32(28, 20).SetInt32(32, 1);
    line.SetInt32(36, 60).SetInt32(40, 30);
    script.Call(Document, 26, {1, 3}, {&line});
    script.Call(Document, 31, {2, 10});
    const OldRecord left = OldShapeRecord(-4000, -4000, -2000, -2000, 0);
    const OldRecord right = OldShapeRecord(2000, -4000, 4000, -2000, 10);
    script.Call(Document, 25, {2, 11, 1}, {&left}).Call(Document, 25, {2, 12, 417}, {&right});
    script.Call(Document, 33, {0, 11, 10}).Call(Document, 33, {0, 12, 10}).Call(Document, 34, {0, 10});
    script.Call(Document, 29, {0, 1}).Call(Document, 30, {0, 2, 0, 1}).Call(Document, 36, {0, 11, 4500});
    OldRecord crop;
    crop.SetInt32(0, 100).SetInt32(4, 100).SetInt32(8, 900).SetInt32(12, 900);
    script.Call(Document, 37, {0, 1, 0, 0}, {&crop});
    OldRecord spot;
    spot.SetInt32(0, -500).SetInt32(4, -500).SetInt32(8, 500).SetInt32(12, 500).SetInt32(16, 5);
    OldRecord points;
    const int corners[][2] = {{-500, -500}, {500, -500}, {500, 500}, {-500, 500}, {-500, -500}};
    for (int i = 0; i < 5; ++i)
        points.SetInt32(i * 8, corners[i][0]).SetInt32(i * 8 + 4, corners[i][1]);
    spot.SetBlock(20, points);
    script.Call(Document, 27, {3, 20}, {&spot});
    OldRecord address;
    address.Reserve(566);
    address.SetText(0, 300, CString(u"https://example.org/boats")).SetInt16(304, 1);
    OldRecord sitePage;
    sitePage.Reserve(566);
    sitePage.SetInt32(300, 2).SetInt16(304, 2);
    OldRecord mail;
    mail.Reserve(566);
    mail.SetText(0, 300, CString(u"harbour@example.org")).SetInt16(304, 3);
    script.Call(Document, 39, {0, 1}, {&address}).Call(Document, 39, {0, 2}, {&sitePage});
    script.Call(Document, 39, {0, 20}, {&mail});
    OldRecord exportOptions;
    exportOptions.SetInt16(0, 0x2).SetText(2, 300, CString(u"A boat")).SetByte(302, 0x4);
    script.Call(Document, 38, {0, 2}, {&exportOptions});
    OldRecord attributes;
    attributes.Reserve(56);
    attributes.SetInt32(28, 20).SetInt32(52, 0x00804020);
    script.Call(Document, 8, {0}, {&attributes});
    OldRecord marquee;
    marquee.SetInt32(0, -2880).SetInt32(4, 5400).SetInt32(8, 2880).SetInt32(12, 6120).SetInt32(20, 4);
    marquee.SetText(28 + 16, 300, CString(u"Boats for hire")).SetText(28 + 316, 300, CString(u"https://example.org"));
    marquee.SetInt32(28 + 654, 50).SetText(28 + 654 + 16, 300, CString(u"Open all week")).SetInt32(28 + 654 + 650, 3);
    marquee.Reserve(28 + 3 * 654);
    script.Call(Document, 21, {2, 30}, {&marquee});
    OldRecord fragment;
    fragment.SetInt32(8, 2880).SetInt32(12, 1440).SetPointerText(16, CString(u"<b>Open</b> all week"));
    script.Call(Document, 41, {3, 31}, {&fragment});
    script.Call(Document, 0);
    return script.GetBytes();
}

QByteArray OldPortfolioScript()
{
    using namespace OldDocumentScript;
    Writer script;
    const OldRecord document = OldDocumentRecord();
    script.Call(Document, 1, {}, {&document});
    const OldRecord pages = OldPagesRecord(1);
    script.Call(Document, 2, {}, {&pages});
    const OldRecord first = OldShapeRecord(-1000, -1000, 1000, 1000, 0);
    script.Call(Portfolio, 1, {0, 0}).Call(Document, 25, {1, 1, 0}, {&first});
    const OldRecord second = OldShapeRecord(-2000, -1000, 2000, 1000, 20);
    script.Call(Portfolio, 1, {20000, 0}).Call(Document, 25, {1, 2, 1}, {&second});
    script.Call(Document, 31, {1, 3});
    const OldRecord member = OldShapeRecord(0, 0, 500, 500, 0);
    script.Call(Document, 25, {1, 4, 0}, {&member}).Call(Document, 33, {1, 4, 3});
    const OldRecord one = OldDocumentScript::Writer::TextRecord("First design");
    const OldRecord two = OldDocumentScript::Writer::TextRecord("Second design");
    const OldRecord three = OldDocumentScript::Writer::TextRecord("Grouped design");
    script.Call(Portfolio, 0, {1, 2}, {&one}).Call(Portfolio, 0, {2, 2}, {&two});
    script.Call(Portfolio, 0, {3, 3}, {&three}).Call(Portfolio, 0, {99, 2}, {&one});
    script.Call(Document, 0);
    return script.GetBytes();
}

// Records as a hostile file would give them; each plays into a sound
// document.
QByteArray OldHostileScript()
{
    using namespace OldDocumentScript;
    Writer script;
    OldRecord document = OldDocumentRecord();
    document.SetFloat32(0, -1.0f).SetChars(44, 264, QByteArray(264, 'S'));
    script.Call(Document, 1, {}, {&document});
    OldRecord entries(QByteArray(30, 'N'));
    OldRecord palette;
    palette.SetInt16(0, 32000).SetBlock(2, entries);
    script.Call(Document, 5, {}, {&palette});
    const OldRecord pages = OldPagesRecord(2);
    script.Call(Document, 2, {}, {&pages});
    const OldRecord escape = OldPageInfoRecord(u"Away", u"../../escape.html");
    script.Call(Document, 6, {1}, {&escape}).Call(Document, 6, {99}, {&escape});
    script.Call(Document, 31, {1, 1}).Call(Document, 31, {1, 2});
    script.Call(Document, 33, {0, 2, 1}).Call(Document, 33, {0, 1, 1}).Call(Document, 33, {0, 1, 2});
    OldRecord hairline;
    hairline.SetInt32(0, 0).SetInt32(8, 100).SetInt32(28, 1).SetInt32(32, 1).SetInt32(36, 2000000000);
    script.Call(Document, 26, {1, 5}, {&hairline});
    OldRecord spot;
    spot.SetInt32(8, 100).SetInt32(12, 100).SetInt32(16, -2147483647 - 1);
    script.Call(Document, 27, {1, 6}, {&spot});
    spot.SetInt32(16, 2147483647);
    script.Call(Document, 27, {1, 7}, {&spot});
    OldRecord noPage;
    noPage.Reserve(566);
    noPage.SetInt32(300, 0).SetInt16(304, 2);
    script.Call(Document, 39, {0, 6}, {&noPage});
    script.Call(Document, 0);
    return script.GetBytes();
}

// Defaults, a style, a story over two frames and a text block, with
// lists, a drop cap, tab stops, fields and a link.
QByteArray OldTextScript()
{
    using namespace OldDocumentScript;
    Writer script;
    const OldRecord document = OldDocumentRecord();
    script.Call(Document, 1, {}, {&document});
    const OldRecord pages = OldPagesRecord(2);
    script.Call(Document, 2, {}, {&pages});
    const OldRecord name = Writer::TextRecord("Harbour news");
    script.Call(Document, 10, {1}, {&name});
    OldRecord geometry;
    geometry.SetInt32(0, -4000).SetInt32(4, -6000).SetInt32(8, 4000).SetInt32(12, 0).SetInt32(16, 100);
    geometry.SetInt32(24, 200).SetInt32(28, 2).SetInt32(32, 3800).SetInt32(44, 3800).SetInt32(48, 100);
    geometry.Reserve(56);
    const OldRecord attributes = OldShapeRecord(0, 0, 0, 0, 10);
    script.Call(Document, 14, {1, 1, 5, 0, 0}, {&geometry, &attributes});
    script.Call(Document, 14, {2, 1, 6, 410, 0}, {&geometry, &attributes});
    script.Call(Document, 11, {1});
    OldRecord block;
    block.SetInt32(0, -2000).SetInt32(4, 3000).SetInt32(8, 2000).SetInt32(12, 3000).SetInt32(20, 3000);
    script.Call(Document, 15, {1, 7}, {&block});
    script.Call(Document, 16, {1, 2, 450, 0, 3000});

    const OldRecord face = Writer::TextRecord("DejaVu Sans");
    script.Call(Text, 0, {0, 0, 4}).Call(Text, 35, {}, {&face}).Call(Text, 32, {200}).Call(Text, 24, {30});
    script.Call(Text, 1);
    const OldRecord heading = Writer::TextRecord("Heading");
    OldRecord paragraph;
    paragraph.Reserve(36);
    script.Call(Text, 2, {}, {&heading}).Call(Text, 0, {0, 0, 3}).Call(Text, 3, {}, {&paragraph});
    script.Call(Text, 32, {360}).Call(Text, 33, {0x18}).Call(Text, 36, {6}).Call(Text, 1);

    OldRecord headingParagraph;
    headingParagraph.SetChars(0, 25, "Heading").SetInt32(30, 150).SetByte(34, 1).Reserve(36);
    const OldRecord words = Writer::TextRecord("  Boats come in");
    const OldRecord more = Writer::TextRecord("on the tide");
    script.Call(Text, 0, {1, 0, 1}).Call(Text, 3, {}, {&headingParagraph}).Call(Text, 7, {}, {&words});
    script.Call(Text, 37, {0x00804020}).Call(Text, 39, {40}).Call(Text, 8, {2}).Call(Text, 7, {}, {&more});
    script.Call(Text, 8, {1});
    OldRecord list;
    list.SetInt32(0, 0x52).SetInt32(4, '.').SetInt32(44, 360).Reserve(52);
    OldRecord drop;
    drop.SetInt32(0, 3).SetInt32(4, 100).SetByte(8, 1).SetChars(10, 32, "DejaVu Serif").Reserve(42);
    OldRecord tab;
    tab.SetInt32(0, 1440).SetInt32(4, 2).SetByte(8, '.');
    script.Call(Text, 3, {}, {&paragraph}).Call(Text, 20, {}, {&list}).Call(Text, 21, {}, {&drop});
    script.Call(Text, 18, {}, {&tab}).Call(Text, 54).Call(Text, 11, {1, 0}).Call(Text, 9, {4});
    OldRecord link;
    link.SetText(0, 300, CString(u"https://example.org/tides")).SetInt16(304, 1).Reserve(566);
    const OldRecord tides = Writer::TextRecord("tides");
    const OldRecord merge = Writer::TextRecord("Skipper");
    script.Call(Text, 17, {0}, {&link}).Call(Text, 7, {}, {&tides}).Call(Text, 16, {0});
    script.Call(Text, 13, {0}, {&merge}).Call(Text, 12, {0, 33}).Call(Text, 10, {0});
    OldRecord slant;
    slant.SetFloat32(0, 12.5f);
    script.Call(Text, 41, {}, {&slant}).Call(Text, 22, {2, 200}).Call(Text, 8, {1}).Call(Text, 1);

    const OldRecord caption = Writer::TextRecord("Open all week");
    script.Call(Text, 0, {1, 0, 2}).Call(Text, 3, {}, {&paragraph}).Call(Text, 34, {1000});
    script.Call(Text, 32, {240}).Call(Text, 36, {6}).Call(Text, 7, {}, {&caption}).Call(Text, 54);
    script.Call(Text, 8, {1}).Call(Text, 1);
    script.Call(Document, 0);
    return script.GetBytes();
}

} // namespace

void OldDocumentSeeds()
{
    Seed("old_document", "three_pages", OldThreePageScript(), 0);
    Seed("old_document", "portfolio", OldPortfolioScript(), 1);
    Seed("old_document", "hostile_records", OldHostileScript(), 0);
    using namespace OldDocumentScript;
    Writer tooMany;
    const OldRecord document = OldDocumentRecord();
    OldRecord pages;
    pages.SetInt32(0, 2000000000);
    tooMany.Call(Document, 1, {}, {&document}).Call(Document, 2, {}, {&pages});
    RefusedSeed("old_document", "too_many_pages", tooMany.GetBytes(), 0);
    Seed("old_document", "stories_and_text", OldTextScript(), 0);
}
