#include "StoredClassExemptions.h"

const std::vector<StoredClassExemption>& StoredClassExemptions()
{
    static const std::vector<StoredClassExemption> exemptions = {
        {"CObArray",
         "the framework's list of objects: its form is the count and the objects it holds, no attributes"},
        {"CStringArray",
         "the framework's list of texts: its form is the count and the texts, no attributes"},
        {"DrawObjectArray",
         "the framework's list of objects holding drawables: the same count and objects, no attributes"},
    };
    return exemptions;
}

const std::vector<FixedRow>& RowsAKindFixes()
{
    static const std::vector<FixedRow> rows = {
        {"SiteSearchObject", "Active",
         "the results of a site search are always an active frame, whatever a file says"},
    };
    return rows;
}

const std::vector<const char*>& StoredClassesWithoutTablesYet()
{
    static const std::vector<const char*> classes = {
        "AnimatedGIFObject", "AnimatedGIFResource", "AppAttributesMgr", "AppAutoCorrectCfgOptions", "AppColourSchemeTable", "AppObjectStyleSheet",
        "ArcObject", "ArtTextLayout", "AtCorrectReplacementText", "AtFormattedText", "AutoCorrectTable",
        "BitmapObject", "BitmapResource", "Bookmark", "BookmarkManager", "Border", "CADOMappedRecordset",
        "CADORecordset", "CBevelEffect", "CCMYKBitmap",
        "CColorRGBAtt", "CColourAttributes", "CColourFillEffect", "CColourMapper", "CColumn",
        "CCompositeFilterParams", "CEnhMetafile", "CExportCacheData", "CFeatherEffect",
        "CFillBitmap", "CFillBitmapThumbnail", "CGDIMetafile",
        "CGlyphAttsDelta", "CGlyphAttsFlat",
        "CGlyphNote",
        "CGradientFillWithTransparency", "CGradientFillWithTransparencyMixed",
        "CGradientSolid", "CHyperLinkAtt", "CInnerGlowEffect", "CInnerShadowEffect",
        "CInstantEffect", "CInstantEffectsTable", "CLayerEffects", "CLayout", "CLevelsParams", "CLineAtt",
        "CListAtt", "CListAtts", "CLtBitmap", "CMetafile", "CNoteAtts",
        "COuterGlowEffect", "COutlineEffect", "CParaAttsDelta", "CParaAttsFlat", "CRedEyeParams",
        "CReflectionEffect", "CRoot", "CShadowEffect", "CStory", "CStoryProxy", "CStyle", "CStyleSheet",
        "CTabStops", "CTabStopsDelta", "CTableProxy",
        "CTransparencyAttributes", "CTransparencyBitmap", "CVDB_MM_Provider", "CWarpMesh",
        "CWrapShape",
        "CalendarAutoFormat", "CalendarTableObject", "ColourAtt",
        "ColourScheme", "ColourSchemeTable", "ColumnProxy",
        "DecorationObject", "DocAsset", "DocAttributesMgr", "DocResource", "EPSObject",
        "ECommBitmapButtonObject", "ECommDummyObject",
        "EPSResource", "EnhMetafileResource", "FileResource", "FillAtt", "FillBitmap", "FrameLayout",
        "GalleryCategory", "GalleryItem",
        "GlyphFieldTableExpression",
        "GlyphFieldUserDetails", "GlyphFieldWizardString",
        "GroupObject", "Guides",
        "HyperLinkAttProxy", "Hyperlink", "InnerSpread", "JavaClassResource", "KeyFontMap", "KeyStory", "Layout", "LineAtt", "LineStyleAtt",
        "LogoGalleryItem", "LogoObject", "LogoSpread", "MergeArea", "MergeAreaLayoutManager", "MetaFileObject",
        "MetafileResource", "NameValueList", "NavBarStyle", "NavBarStyleDocAsset", "NavTree", "NavTreeDocAsset",
        "ObStyleArchiver", "Page", "PasteboardSpread", "PathTextLayout", "PathTextObject", "PdfObject",
        "PaypalComboboxObject", "PaypalEditObject", "PaypalRadioObject",
        "PdfResource", "PictureFieldObject", "RSSFeedObject", "ResourceOutputPair",
        "SMetaFile", "SMetaFileObject", "SMetaFileResource", "SchemeColour",
        "ScriptNavBarBackground", "ScriptNavBarBorder", "ScriptNavBarHR", "ScriptNavBarObject",
        "ScriptNavBarOptionArray", "ScriptNavBarOptionBackground",
        "ScriptNavBarOptionBorder", "ScriptNavBarOptionColour", "ScriptNavBarOptionCombo",
        "ScriptNavBarOptionCursor", "ScriptNavBarOptionFixedStyle",
        "ScriptNavBarOptionHR", "ScriptNavBarOptionImage", "ScriptNavBarOptionList",
        "ScriptNavBarOptionMarginPadding", "ScriptNavBarOptionOpacity",
        "ScriptNavBarOptionResourceFile", "ScriptNavBarOptionRolloverBorder",
        "ScriptNavBarOptionRolloverPadding", "ScriptNavBarOptionSeparator", "ScriptNavBarOptionSlidingDoors",
        "ScriptNavBarOptionSwitch",
        "ScriptNavBarOptionTextStyle", "ScriptNavBarOptionTree", "ScriptNavBarOptionTreeRoot",
        "ScriptNavBarOptionUnderline", "ScriptNavBarTextStyle", "SoundResource", "Spread", "SpreadArray",
        "StdObject", "Story::CColumn", "Story::CStory", "Story::CWrapShape",
        "ThreeDObject", "TransparencyAtt", "Tree", "V2DQuickShape", "VOZBitmapResource",
        "VideoResource", "WarpObject", "WebBackgroundImageInfo",
        "WebFormBaseObject", "WebFormButtonObject",
        "WebFormCaptchaObject", "WebFormComboboxObject", "WebFormEditObject",
        "WebFormFileObject", "WebFormObject", "WebFormTextAreaObject",
        "WebNavMenuProperties", "WebPageProperties",
        "WebPictureOptions", "WebSiteDirectory", "WebSiteDocPage",
        "WebSiteProperties", "WebTree", "WebTreeExternalLink", "WebTreeHtmlPage",
    };
    return classes;
}
