/*
 * Turns objects of the program into seed files and builds the sample objects that several families
 * store. Archive() and Properties() are the two basic routes to bytes, one through a CArchive and
 * one through a property tree written as XML; ArchiveObject() and PropertiesObject() wrap them for
 * a single object. The tree builders return a root that the caller owns, while the Fill functions
 * add stories to a root the caller supplies. The resulting bytes go to Seed() or RefusedSeed(),
 * which write below g_out. Failures don't stop the run: they set g_failed and usually print a line
 * to stderr.
 */
#include "SeedWriting.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <cstdio>

#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Tree.h"
#include "model/connect/Port.h"
#include "model/logo/LogoObject.h"
#include "model/shapes/ArcObject.h"
#include "model/shapes/ConnectorObject.h"
#include "model/shapes/DecorationObject.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/HotSpot.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/WarpObject.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/WebGlyphAnchor.h"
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
#include "model/webinfo/AnchorInfo.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/ColourIntPairs.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/mesh/CWarpMesh.h"
#include "platform/geom/V2DArrayPoint.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DMesh_Net.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

// A default QDir means the current folder, so seeds land there until the caller assigns another
// path.
QDir g_out;
// Goes from false to true and is not cleared by the functions here, so one failure marks the whole
// run.
bool g_failed = false;

// Writes one file at g_out/target/name, replacing an earlier one. With a selector the file starts
// with that byte: selector 1 and the bytes "AB" give 01 41 42.
void Seed(const char* target, const char* name, const QByteArray& bytes, int selector)
{
    // Makes the folders on the way too, g_out included; if that fails, the open below fails and is
    // reported.
    g_out.mkpath(target);
    QFile file(g_out.filePath(QString::fromUtf8(target) + '/' + name));
    QByteArray content = bytes;
    // Zero is a real selector, so the test is for negative values; the default of -1 leaves the
    // bytes as they are.
    if (selector >= 0)
        content.prepend(static_cast<char>(selector));
    // A short write counts as a failure as well, since a truncated seed would be a different
    // input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
        std::fprintf(stderr, "cannot write %s/%s\n", target, name);
        g_failed = true;
    }
}

// A bad input made from a seed (an archive cut short, say): replayed with
// the seeds, where it must be refused cleanly rather than accepted.
void RefusedSeed(const char* target, const std::string& name, const QByteArray& bytes, int selector)
{
    // The bad input goes to a folder of its own, so "pdf_page_settings" becomes
    // "pdf_page_settings-refused" and the two kinds stay apart. The joined string is a temporary
    // that lives until the call returns, which keeps c_str() valid.
    Seed((std::string(target) + "-refused").c_str(), name.c_str(), bytes, selector);
}

// A writer that did not make its seed.
void Failed(const char* what)
{
    // Only reports and sets the flag; the caller has to skip the seed itself, as FontTablesSeeds()
    // does with continue.
    std::fprintf(stderr, "cannot make the seed %s\n", what);
    g_failed = true;
}

// Runs the caller's writer on a storing archive over a memory file and returns what was written.
// The document may be null, which is the default.
QByteArray Archive(const std::function<void(CArchive&)>& write, CDocument* document)
{
    CMemFile file;
    {
        // The archive refers to the file, so it is declared after it and ends before Detach()
        // empties the file into the result.
        CArchive out(&file, CArchive::store, document);
        write(out);
        out.Close();
    }
    return file.Detach();
}

QByteArray ArchiveObject(const CObject* object)
{
    // Goes through the archive's WriteObject() rather than calling the object's own Serialize(),
    // which is what AutoCorrectSeeds() does for a bare object.
    return Archive([&](CArchive& ar) { ar.WriteObject(object); });
}

// Lets the caller fill the root of a fresh property tree and returns the tree as XML. The root is
// reached through the session, so the text has to be made before the session goes out of scope.
QByteArray Properties(const std::function<void(VCClassProperty&)>& write, IDocument* document)
{
    VCClassPropertySession session(document, false, false);
    write(*session.GetRoot());
    return VCPropertyXml::Write(*session.GetRoot());
}

QByteArray PropertiesObject(IPropHandler& object)
{
    // The object names its own class for the entry below the root, so the caller can't pair it
    // with the wrong name.
    return Properties([&](VCClassProperty& root) { root.PutObject(object.GetOutputRuntimeClassName(), &object); });
}

// A 4 by 3 picture of one colour in the format.
QByteArray FilledPicture(Qt::GlobalColor colour, const char* format)
{
    // Format_RGB32 has no transparency, so the picture is opaque in whatever format it is saved.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes straight into the byte array, so the bytes are there to return once save()
    // is done.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A package holding each fork's tree.
QByteArray Package(const std::function<void(VCPropertyForkStore&)>& fill)
{
    // The order matters: the archive is opened on the file, the forks are filled, then saved into
    // the archive, and CloseArchive() finishes the package before its bytes are detached.
    CMemFile file;
    VCCompressionArchive archive;
    archive.NewArchive(&file);
    VCClassPropertySession session;
    VCPropertyForkStore store(&session);
    fill(store);
    XMLSaveAllUsedForksToArchive(store, archive);
    // A package that could not be closed properly still yields its bytes, but the run is marked as
    // failed.
    if (!archive.CloseArchive())
        g_failed = true;
    return file.Detach();
}

// A page with a group of two, a plain node, and decorated drawables.
std::unique_ptr<DrawObject> DocumentTree()
{
    // Only the root is held by a smart pointer; the nodes made with new are handed over through
    // AppendChild() and are reached through the tree afterwards.
    auto root = std::make_unique<DrawObject>();
    auto* page = new DrawObject;
    root->AppendChild(page);
    // A bare Tree among the drawables, so the stored form also covers a node that is not a
    // DrawObject.
    page->AppendChild(new Tree);
    auto* group = new DrawObject;
    page->AppendChild(group);
    // The values grow with n, so the two objects can be told apart: the second is moved by (200,
    // -100), is 2000 wide, has the colour 0x204060 and the ID "id2".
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
    // CreateMesh() comes before the envelope style and before GetMesh() below, since both work on
    // the mesh.
    warp->CreateMesh(2, 2);
    warp->ApplyEnvelopeStyle(38295);
    // A junction made sharp with one handle pulled away, and one smooth.
    if (VorelGDI::CWarpMesh* mesh = warp->GetMesh()) {
        // A reference to the warp's own net, so the edits take effect without being set back.
        // Without a mesh the tree is still returned, just without these edited junctions.
        V2DMesh_Net& net = mesh->GetNet();
        net.SetSmoothness(1, 1, V2DMesh_Net::Sharp);
        net.SetHandlePoint(1, 1, V2DMesh_Net::Right, {0.9, 0.2});
        net.SetSmoothness(2, 2, V2DMesh_Net::Smooth);
        net.SetHandlePoint(2, 2, V2DMesh_Net::Up, {0.8, 0.4});
    }
    page->AppendChild(warp);
    // A second, empty child of the root, next to the page that holds everything else.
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
    // One cubic segment from (0, 0) to (3000, 3000); the first two points are its handles.
    open.AddCubic(CPoint(1000, 0), CPoint(2000, 1000), CPoint(3000, 3000), V2DCurve::Smooth, V2DCurve::Sharp);
    V2DCurve closed;
    closed.AddRect(CRect(4000, 0, 6000, 2000));
    V2DPolyCurve both;
    // Both curves go into one poly curve, so the object has an open and a closed part under a
    // single fill.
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
    // The type is set first and its parameters are asked for afterwards; a shape without any keeps
    // its plain form. GetParam() is stored in a local copy, so the changed value counts only once
    // SetParam() puts it back.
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
    // Takes the root by reference because a unique_ptr can't be copied into the lambda. The
    // returned pointer is for further setup only; the object already belongs to the tree.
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
    // (12000, 6000) is the middle of the top edge of the right-hand box, which runs from x = 10000
    // to 14000.
    right->AddUserPort(new Port(right, CPoint(12000, 6000)));
    for (const int type : {int(ConnectorObject::Straight), int(ConnectorObject::Elbow)}) {
        auto* connector = new ConnectorObject;
        V2DCurve line;
        line.StartCurve(CPoint(4000, 0));
        // Both lines start at (4000, 0), the first box's top right corner. A nonzero type ends at
        // the user's port, and type zero at the second box's top left corner, (10000, 6000).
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
    // Some corners are negative on purpose: the shape spans -800 to 7000 across and -1000 to 6000
    // down, so it doesn't start at its own origin.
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
    // Starts from the default layout and replaces only the margins, so the other layout values
    // stay as the program sets them.
    Layout layout = LogoObject::DefaultCanvasLayout();
    // Four different numbers, so no two sides can be swapped without the stored bytes changing.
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
    // Nothing is appended to this logo, so the canvas rectangle is all that gives it a size.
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
        // The members sit at x = 2000 and x = 4000, both inside the 5000 wide clip area set below.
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
    // The PNG data is stored only once the bitmap has been made, because || stops at the first
    // failure. Either failure marks the run, and the tree is still built and returned.
    if (!art->CreateFromBitmap(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(picture)), 3, 3) ||
        !DecorationObject::StorePngData(*art, *art->GetOverallBitmap()))
        g_failed = true;
    // All the art's settings are made before it is handed to the group and then to the root, so
    // both places get the finished decoration.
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
    // Inserts before the story's last position. The size is read anew at each call, so a later
    // glyph lands behind an earlier one: the anchor comes first, then the note.
    const auto put = [&](Story::CGlyph* glyph) {
        first->Insert(first->size() - 1,
                      {Story::CLogGlyphState(CPtr<const Story::CGlyph>(glyph), Story::CGlyphAtts::GetDefault())});
    };
    put(new Story::CGlyphAnchor(CString(u"top"), 7));
    auto* note = new Story::CGlyphNote(1, CString(u"*"));
    // The body is filled while the note is still held as a plain pointer, because put() passes it
    // on as a const glyph.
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
    // Wraps a new attribute in a counted pointer to const, so attributes that need more settings,
    // such as the link and the rule, are completed before they go through here.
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
    // The character attributes cover the whole text, so both "effects" and "plain" carry them.
    // ApplyToCopy() works on a copy, which leaves the shared defaults unchanged.
    story->SetText(CString(u"effects\nplain"), Story::CGlyphAtts::GetDefault()->ApplyToCopy(glyphs));
    const VorelGDI::CLineStyleSolid ruleLine(300);
    const VorelGDI::CFillSolid ruleFill(0x808080);
    LineAtt* rule = new LineAtt(&ruleLine, &ruleFill, 100, 200, LineAtt::Text, 50, 60);
    rule->SetLength(72000);
    Story::CParaAttsDelta paras;
    paras.Add(Story::ParaAtt::RuleBelow, att(rule));
    // The rule goes to the first paragraph only, so "plain" keeps the default paragraph
    // attributes.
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
    // Position 6 is just behind the word "fields", before the line break. Each insert there pushes
    // the earlier ones on, so the story holds them in reverse: the wizard string first and the
    // date last.
    for (Story::CGlyph* field : fields)
        story->Insert(6, {Story::CLogGlyphState(CPtr<const Story::CGlyph>(field), Story::CGlyphAtts::GetDefault())});
}

// Anchors in text: a listed one with every setting, a plain one.
void FillAnchorsRoot(Story::CRoot& root)
{
    const CPtr<Story::CStory> story = root.NewStory();
    story->SetText(CString(u"anchors\nend"));
    // The angle brackets and quotation marks have to be escaped wherever the text is written as
    // markup.
    const AnchorInfo listed(true, CString(u"Top <of> \"page\""), true, false, CString(u"Start here"));
    Story::CGlyph* anchors[] = {new WebGlyphAnchor(CString(u"top"), listed),
                                new WebGlyphAnchor(CString(u"\u00e9t\u00e9 #2"), AnchorInfo())};
    // Position 7 follows "anchors" in the same way, so the plain anchor ends up in front of the
    // listed one.
    for (Story::CGlyph* anchor : anchors)
        story->Insert(7, {Story::CLogGlyphState(CPtr<const Story::CGlyph>(anchor), Story::CGlyphAtts::GetDefault())});
}
