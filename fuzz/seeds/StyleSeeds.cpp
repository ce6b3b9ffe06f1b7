// Seeds of styles, fills and resources: instant effects, style sheets old
// and new, fills and gradients, the document's resources, colour schemes,
// line styles and fill thumbnails.

#include "SeedFamilies.h"
#include "SeedWriting.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <memory>
#include <utility>

#include "InstantEffectsFixture.h"
#include "model/Border.h"
#include "model/CFillBitmapThumbnail.h"
#include "model/ColourScheme.h"
#include "model/Selection.h"
#include "model/ThumbnailFiles.h"
#include "model/resources/AnimatedGIFResource.h"
#include "model/resources/FileResource.h"
#include "model/resources/FileResourceList.h"
#include "model/resources/JavaClassResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/resources/SoundResource.h"
#include "model/resources/VideoResource.h"
#include "model/settings/LineStyleTable.h"
#include "model/settings/TransparencyBitmap.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/shapes/QuickShape.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt.h"
#include "model/styles/ObStyleAtt_Border.h"
#include "model/styles/ObStyleAtt_Text_GlyphAtts.h"
#include "model/styles/ObStyleAtt_Text_ParaAtts.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "model/styles/ObjectStyle.h"
#include "model/styles/ObjectStyleSheet.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/VCCryptoID.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fills/CFillConical.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CGradientFillWithTransparency.h"
#include "platform/gdi/fills/CGradientFillWithTransparencyMixed.h"
#include "platform/gdi/fills/CTransparencyBitmap.h"
#include "platform/gdi/fills/CTransparencyConical.h"
#include "platform/gdi/fills/CTransparencyEllipse.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/metafiles/EPSResource.h"
#include "platform/gdi/metafiles/EnhMetafileResource.h"
#include "platform/gdi/metafiles/SMetaFileResource.h"
#include "platform/kernel/CGradientSolid.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CDocument.h"
#include "platform/raster/CLayerEffects.h"
#include "settings/AppColourSchemeTable.h"
#include "settings/AppLineStyleTable.h"
#include "settings/SettingsArchive.h"
#include "styles/CConfigurableSerializableProxy.h"
#include "styles/CInstantEffect.h"
#include "styles/CInstantEffectsTable.h"
#include "support/ColourPairs.h"

// Builds sample objects in memory, writes them in the forms the program can store, and in nearly
// every case hands the bytes to Seed under a family name and a seed name. Archive and
// ArchiveObject give the binary form, Properties and PropertiesObject the XML form. The number
// passed last to Seed is a selector, which tells apart the kinds of data within one family, so it
// must match the form of the bytes beside it. The functions pass nothing to one another; the state
// they have in common is the output directory g_out and the flag g_failed.
void InstantEffectsSeeds()
{
    // The presets and both file forms as the importer's tests write them.
    const auto table = InstantFixture::MakeThreePresets();
    // The proxy is given a bare pointer, so table is held in a local until both files are written.
    CConfigurableSerializableProxy proxy(table.get());
    // The two writers get full file paths inside this subdirectory, so it is made first. mkpath
    // also succeeds when the directory is already there.
    g_out.mkpath("instant_effects");
    InstantFixture::WritePackage(g_out.filePath("instant_effects/presets.pkg"), proxy);
    InstantFixture::WriteLegacy(g_out.filePath("instant_effects/presets.old"), proxy);
}

namespace {

// A document that answers a query for any service with null. It lets the style sheet be written as
// properties with no real document behind it.
class NoServices : public IDocument
{
public:
    void* QueryService(int) override { return nullptr; }
};

} // namespace

void StyleSheetSeeds()
{
    // One sheet is filled step by step and written twice at the end, as an archive and as XML, so
    // whatever is added before those two calls shows up in both seeds.
    ObStyleSheet sheet;
    ObStyleCategoryPtr shapes(new ObStyleCategory(u"Shapes", VCCryptoID::GenerateId(), true));
    sheet.AddCategory(shapes.get());
    shapes->SetEdited(true);
    ObStyleCategoryPtr round(new ObStyleCategory(u"Round", VCCryptoID::GenerateId(), true));
    // Round goes into Shapes and not into the sheet itself, so the sheet holds a category nested
    // in another.
    shapes->AddCategory(round.get());
    // Kind 1 gives the style "Edited", with the edited flag on and the used flag off, placed in
    // Shapes. Kind 2 gives "Used", with the flags the other way round, placed in Round. So each
    // flag and each category level occurs.
    for (int kind : {1, 2}) {
        ObStylePtr style(new ObStyle);
        style->SetLabel(kind == 1 ? u"Edited" : u"Used");
        style->AddAttribute(new ObStyleAtt(kind));
        // The same number makes the attribute and goes into the set of defined ids, which keeps
        // the set in step with the attributes the style holds.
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
        // The controls are set to the same rectangle as the shape, and before the fill is handed
        // over, so the shape gets a finished gradient.
        gradient.SetDefaultControls(CRect(0, 0, 36000, 18000));
        shape.SetBrushFill(&gradient);
        const VorelGDI::CLineStyleSolid line(2000);
        shape.SetLineStyle(&line);
        // The style is captured from a selection, not from a shape, so the single shape is wrapped
        // in one. The shape must live until the capture on the next line is done.
        Selection one(nullptr, &shape);
        ObStylePtr captured(new ObStyle(&one, true));
        captured->SetLabel(u"Captured");
        // These three are added by hand after the capture and before the copy is made, so the
        // sheet and both clipboard seeds are built from the complete style.
        captured->AddAttribute(new ObStyleAtt_Text_GlyphAtts);
        captured->AddAttribute(new ObStyleAtt_Text_ParaAtts);
        captured->AddAttribute(new ObStyleAtt_Border(nullptr));
        captured->SetEdited(true);
        shapes->AddStyle(captured.get());
        // The same look as Copy puts it on the clipboard, and in the older
        // archive of one style.
        ObStylePtr copied(new ObStyle(*captured));
        // The flag is set on the copy, so the captured style that already sits in Shapes is not
        // marked temporary.
        copied->SetTemporary(true);
        Seed("clipboard_style", "style.zip", copied->GetClipboardData(), 0);
        Seed("clipboard_style", "style-archive", ArchiveObject(copied.get()), 0);
    }
    // A freshly generated id matches no style in the sheet, while the category hidden next is one
    // that exists. The hidden entries thus cover both an id with nothing behind it and a real one.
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
    // The two styles split the fields between them: box takes fill, border and font, line takes
    // line colour, line style and effects. Nothing here deletes either object; both are given to
    // m_Styles further down.
    ObjectStyleSheet sheet;
    auto* box = new ObjectStyle;
    box->m_strName = u"Blue box";
    // No style in this sheet is called "Box", so the base name points at a style that cannot be
    // found here.
    box->m_strBaseName = u"Box";
    box->m_strCategory = u"Boxes";
    // The mask names the groups of fields that are filled in below. When a group is added or
    // dropped, change the mask and the members together, so that the flags still describe the
    // data.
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
    // These are the same two names the styles carry in m_strCategory, so each style belongs to a
    // listed category.
    sheet.m_Categories = {u"Boxes", u"Lines"};
    Seed("old_object_styles", "sheet", Archive([&](CArchive& ar) { sheet.Serialize(ar); }), 0);
    // A sheet with no styles and no categories, for the case where both lists are empty.
    ObjectStyleSheet empty;
    Seed("old_object_styles", "empty", Archive([&](CArchive& ar) { empty.Serialize(ar); }), 0);
}

// Selectors 0, 1 and 2 stand for a bitmap, a fill and a gradient in archive form. The XML form of
// each is the same number plus 3, so a fill is 1 as an archive and 4 as XML.
void GdiSeeds()
{
    // This bitmap is used three times: as a seed of its own, as the tile of a transparency, and as
    // the source of the PNG in a resource. Changing it changes all of those seeds.
    CPtr<VorelGDI::CLtBitmap> bitmap(new VorelGDI::CLtBitmap);
    bitmap->Create(5, 3, 32, 1, 0);
    bitmap->GetImage().fill(QColor(200, 20, 30, 100));
    bitmap->SetTransparent(true);
    bitmap->SetResolution(150, 72);
    Seed("gdi_fills", "bitmap", ArchiveObject(bitmap.get()), 0);
    Seed("gdi_fills", "bitmap.xml", PropertiesObject(*bitmap), 3);

    // Each pair is a position and a colour. Positions run from 0 to 10000, so the stop at 2000
    // lies a fifth of the way along.
    VorelGDI::CFillLinear linear(Pairs({{0, 0x102030}, {2000, 0x0000FF}, {10000, 0xFFFFFF}}));
    linear.SetControlPoints(CPoint(100, -200), CPoint(30000, 4000));
    VorelGDI::CFillSolid solid(0x336699);
    // Levels pairs a position on the same 0 to 10000 scale with a single transparency value
    // instead of a colour; here the value goes from 10 at the start to 200 at the end.
    VorelGDI::CTransparencyLinear fade(Levels({{0, 10}, {10000, 200}}));
    VorelGDI::CFillEllipse ellipse(Pairs({{0, 0x0000FF}, {6000, 0x00FF00}, {10000, 0xFF0000}}));
    ellipse.SetControls(CPoint(5000, 5000), CPoint(30000, 6000), CPoint(4000, -12000));
    VorelGDI::CFillConical conical(Pairs({{0, 0x000000}, {10000, 0xFFFFFF}}));
    conical.SetControls(CPoint(-300, 800), CPoint(9000, 100));
    VorelGDI::CTransparencyEllipse softEdge(Levels({{0, 255}, {10000, 0}}));
    VorelGDI::CTransparencyConical sweep(Levels({{0, 40}, {5000, 255}, {10000, 0}}));
    VorelGDI::CTransparencyBitmap picture;
    // The new CPtr is a second holder of the same bitmap, not a transfer: the local bitmap is
    // still needed for the PNG below.
    picture.SetBitmap(CPtr<VorelGDI::CBitmap>(bitmap.get()));
    picture.SetTileControls(CPoint(500, 500), CPoint(1000, 500), CPoint(500, 0));
    picture.SetWhiteTransparent(true);
    // The program's own: the picture a document resource.
    TransparencyBitmap resourcePicture;
    {
        QByteArray png;
        QBuffer buffer(&png);
        // The buffer must be open for writing before save is called. It writes straight into png,
        // so the array holds the whole picture as soon as save returns.
        buffer.open(QIODevice::WriteOnly);
        bitmap->GetImage().save(&buffer, "PNG");
        CPtr<VorelGDI::DocResource> resource(new VorelGDI::BitmapResource);
        resource->SetFileName(CString(u"grey.png"));
        if (!resource->Create(png.constData(), png.size(), nullptr))
            Failed("transparency picture");
        resourcePicture.SetResource(resource);
    }
    // The table holds base class pointers to the locals above, so one loop can write them all.
    // Nine fills in two forms give eighteen seeds.
    const std::pair<const char*, VorelGDI::CFill*> fills[] = {
        {"linear", &linear},       {"solid", &solid},      {"fade", &fade},    {"ellipse", &ellipse},
        {"conical", &conical},     {"soft-edge", &softEdge}, {"sweep", &sweep}, {"picture-transparency", &picture},
        {"resource-transparency", &resourcePicture}};
    for (const auto& [name, fill] : fills) {
        Seed("gdi_fills", name, ArchiveObject(fill), 1);
        // The temporary name lives until the end of the full expression, so the pointer from
        // constData stays valid throughout the call.
        Seed("gdi_fills", (QByteArray(name) + ".xml").constData(), PropertiesObject(*fill), 4);
    }

    // This gradient takes its positions as fractions such as 0.3, unlike the whole numbers in
    // Pairs and Levels. The object is made with new, handed to mixed below and not deleted here.
    auto* stops = new Kernel::CGradientSolid();
    stops->AddColourStop(0.3, 0x00FF00, 0.4);
    stops->AddAlphaStop(0.0, 90);
    // The two lists have stops at different places: the colours end at 10000 but the levels
    // already at 6000, so colour and transparency stops do not line up.
    VorelGDI::CGradientFillWithTransparency pairs(Pairs({{0, 0xFF0000}, {10000, 0x00FF00}}),
                                                  Levels({{0, 255}, {6000, 20}}));
    VorelGDI::CGradientFillWithTransparencyMixed mixed(stops, Levels({{0, 0}, {10000, 255}}), 1);
    const std::pair<const char*, Kernel::CGradient*> gradients[] = {{"pairs", &pairs}, {"mixed", &mixed}};
    for (const auto& [name, each] : gradients) {
        // Named, as lambdas cannot capture a structured binding under clang 14.
        const Kernel::CGradient* gradient = each;
        // Gradients are written by the static WriteInline and not as archive objects, which is why
        // they have a selector apart from the fills.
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
    // Three pairs of offset and length: PostScript, an absent metafile (0, 0), and TIFF. The
    // PostScript is 64 bytes and starts at 30, so the TIFF starts at 94. The inner loop writes
    // each value as four bytes, lowest first: 30 becomes 1E 00 00 00.
    for (quint32 value : {30u, quint32(postScript.size()), 0u, 0u, 30u + quint32(postScript.size()),
                          quint32(tiff.size())})
        for (int shift = 0; shift < 32; shift += 8)
            binary.append(static_cast<char>((value >> shift) & 0xFF));
    // These two bytes bring the header to 4 + 24 + 2 = 30, the offset given for the PostScript. A
    // header of another length would make both offsets wrong.
    binary.append("\xFF\xFF", 2);
    binary += postScript + tiff;

    CPtr<VorelGDI::EPSResource> eps(new VorelGDI::EPSResource);
    eps->Create(binary.constData(), binary.size(), nullptr);
    eps->SetFileName(CString(u"art.eps"));
    CPtr<VorelGDI::SMetaFileResource> own(new VorelGDI::SMetaFileResource);
    // The length is the eight letters without the closing zero; a changed text needs a changed
    // number.
    own->Create("metafile", 8, nullptr);
    own->SetBBox(CRect(0, 0, 72000, 36000));
    // The linked case: Create is not called, so the resource is given a path and a time stamp but
    // no bytes, and embedding is turned off.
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
             // The same pointer has to go into the same archive twice, since that is what makes
             // the second one a back reference. The null between them adds an empty entry.
             ar.WriteObject(eps.get());
             ar.WriteObject(nullptr);
             ar.WriteObject(eps.get());
         }),
         0);
}

// Selectors 0 to 5 go with archive forms: loose objects, file list, output pairs, counted list,
// colour scheme and background. 6 and 7 are the XML of the scheme and the background.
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
    // The resource was given PNG bytes under a .gif name, so its picture and size are set by hand
    // here.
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
    // The list takes pointers to non-const resources, hence the cast. Each CPtr built here is a
    // further holder beside the locals above.
    for (const FileResource* resource : kinds)
        list.Add(CPtr<FileResource>(const_cast<FileResource*>(resource)));
    // The sound is added a second time, so Add is called five times for four different resources.
    list.Add(sound);
    Seed("resource_archive", "file-list", Archive([&](CArchive& ar) { list.Serialize(ar); }), 1);
    ResourceOutputPairList pairs;
    WebOutputFile output;
    // The pairs cover an output and no output (null), and the sound appears once with each.
    pairs.Add(new ResourceOutputPair(CPtr<VorelGDI::DocResource>(sound), &output));
    pairs.Add(new ResourceOutputPair(CPtr<VorelGDI::DocResource>(gif), nullptr));
    pairs.Add(new ResourceOutputPair(CPtr<VorelGDI::DocResource>(sound), nullptr));
    Seed("resource_archive", "output-pairs", Archive([&](CArchive& ar) { pairs.Serialize(ar); }), 2);
    // The store's own list: a count and each resource as an object.
    Seed("resource_archive", "store-list", Archive([&](CArchive& ar) {
             // The count must equal the number of objects written after it; both come from kinds,
             // so adding a resource there keeps them in step.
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
    // Each index gets its own colour, so a swapped entry would show: 0 gives 0x102030, 1 gives
    // 0x204060 and 10 gives 0xB16210. The largest still fits in 24 bits.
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

void ColourSchemeSeeds()
{
    // The table holds the defaults plus one appended scheme, in which just the name and one colour
    // are set and the rest stays as constructed.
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
    // The class is written by hand ahead of the table's data, so a reader meets the class first.
    // The order of the two calls is part of the format.
    Seed("line_style_table", "built-in-legacy", Archive([&](CArchive& ar) {
             ar.WriteClass(RUNTIME_CLASS(AppLineStyleTable));
             table.Serialize(ar);
         }),
         0);
    // The same styles copied into the plain table type, so that the archive names LineStyleTable
    // as the class and not AppLineStyleTable. It goes with selector 1.
    LineStyleTable plain;
    plain.CopyFrom(table);
    Seed("line_style_table", "built-in-archive", ArchiveObject(&plain), 1);
}

// The selector's low bit reads names only.
void FillThumbnailSeeds()
{
    VorelGDI::FilterManager filters;
    const QImage picture = ThumbnailFiles::MakePicture(12, 9);
    // The picture is saved to a real file first, because the entry is given its path below.
    const QString source = g_out.filePath("fill_thumbnail-source.png");
    picture.save(source, "PNG");
    CFillBitmapThumbnail entry(0, false, VCFileName(CString(u"/fills")), VCFileName(CString(u"/user/fills")));
    const QString saved = g_out.filePath("fill_thumbnail-entry.thm");
    // The source lies directly in g_out, so the part after the base directory is just the file
    // name. SaveToFile runs only if the name was accepted. A failure is printed and noted in
    // g_failed, and the function then goes on.
    if (!entry.SetRelativeFileName(CString(source), CString(g_out.path() + '/')) || !entry.SaveToFile(CString(saved))) {
        std::fprintf(stderr, "cannot write a thumbnail file\n");
        g_failed = true;
    }
    QFile file(saved);
    file.open(QIODevice::ReadOnly);
    // The package exists only on disk, so it is read back before the file is removed. The source
    // picture goes too, leaving neither helper file among the seeds.
    const QByteArray package = file.readAll();
    file.remove();
    QFile::remove(source);
    Seed("fill_thumbnail", "package", package, 0);
    // The same bytes as the seed before, with the low bit set, so one package serves both the full
    // read and the names-only read.
    Seed("fill_thumbnail", "package-names", package, 1);
    // One path has a byte outside ASCII and the other a backslash as separator. The escape \xE9
    // ends at the dot, which is not a hex digit.
    const QByteArray older =
        ThumbnailFiles::OlderForm("/old/caf\xE9.png", "wood\\oak.png", ThumbnailFiles::PngBytes(picture));
    Seed("fill_thumbnail", "older", older, 0);
    Seed("fill_thumbnail", "older-names", older, 1);
    // The entry filled above is written again as a class followed by its data, straight into an
    // archive and without a package around it.
    Seed("fill_thumbnail", "single-object", Archive([&](CArchive& ar) {
             ar.WriteClass(RUNTIME_CLASS(CFillBitmapThumbnail));
             entry.Serialize(ar);
         }), 0);
}
