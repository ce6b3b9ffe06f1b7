/*
 * Builds a small web site in memory and runs the site checker over it, so that a test can look at
 * the problems found. The constructor puts a temporary registry and a scripted host in place and
 * makes named pages linked from the home page; the destructor puts the defaults back. Helpers then
 * add objects, text or one deliberate mistake to a page. Check runs the engine over the document
 * and keeps the problems, and Of picks them by kind.
 */
#include "CheckerSite.h"

#include <algorithm>

#include <QBuffer>
#include <QImage>

#include "model/pictures/BitmapObject.h"
#include "model/webinfo/WebPictureOptions.h"
#include "platform/geom/V2DLtGeneral.h"
#include "model/resources/ResourceManager.h"
#include "platform/gdi/bitmaps/BitmapResource.h"

#include "commands/CmdTransaction.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/QuickShape.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "document/text/ObjectMoveQueue.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "web/export/checks/PublishProblemFixes.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormObject.h"
#include "web/sitecheck/WebSiteChecker.h"
#include "web/sitecheck/errors/WebSiteError.h"
#include "web/sitecheck/WebSiteErrorFixes.h"
#include "web/sitecheck/WebSiteErrorVisitor.h"

// The question is logged before it is answered, so a test can see what was asked and in which
// order. Every question gets the same answer until the test changes it.
int ScriptedCheckHost::Ask(UINT stringId, const CString&, UINT)
{
    asked.push_back(stringId);
    return answer;
}

bool ScriptedCheckHost::ReplaceFonts(const std::vector<CString>& fonts, std::map<CString, CString>& replacements)
{
    fontLists.push_back(fonts);
    if (!fontsOk)
        return false;
    for (const CString& font : fonts)
        replacements[font] = replacement;
    return true;
}

void ScriptedCheckHost::BeginProgress(const CString& title, int steps)
{
    progress.push_back({title.ToQString(), steps, {}, false});
}

// The text is logged before the step is tested, so the step that cancels is in the log too. With
// cancelAtStep 3, steps 1 and 2 return true and step 3 returns false.
bool ScriptedCheckHost::StepProgress(const CString& text, int step)
{
    if (!progress.empty())
        progress.back().texts.push_back(text.ToQString());
    return cancelAtStep == 0 || step < cancelAtStep;
}

void ScriptedCheckHost::EndProgress()
{
    if (!progress.empty())
        progress.back().closed = true;
}

CheckerSite::CheckerSite(int pages)
{
    VCAppRegistry::Instance()->SetFiles(m_Dir.File(QStringLiteral("user.txt")),
                                        m_Dir.File(QStringLiteral("install.txt")));
    ISiteCheckHost::Set(&m_Host);
    m_Document.SetDocModel(std::make_unique<DocModelMultiple>());
    m_Document.GetDocModel()->CreateDefaultSpreads();
    // Starts at 1 because the default spreads already bring the first page: 3 pages take two
    // insertions.
    for (int i = 1; i < pages; ++i)
        m_Document.GetDocModel()->InsertPage(-1, nullptr, m_Document.GetMasterSpread(0));
    static const char16_t* names[] = {u"Home", u"About", u"Team", u"Deep", u"Extra"};
    for (int i = 0; i < pages; ++i)
    {
        // Page 0 is named Home but its file is index.html; page 1 is About in about.html. From
        // index 5 on, the name is made from the number.
        const CString name = i < 5 ? CString(names[i]) : CString(QStringLiteral("Page %1").arg(i));
        WebPageProperties* properties = m_Document.GetSpread(i)->GetPageProperties();
        properties->SetPageName(name);
        properties->SetFileName(i == 0 ? CString(u"index.html")
                                       : CString(name.ToQString().toLower() + QStringLiteral(".html")));
    }
    // Every other page is linked from the home page, one small box each.
    for (int i = 1; i < pages; ++i)
    {
        auto* box = new QuickShape;
        // Each box is 10000 wide on a step of 20000, so page 1 gets 420000 to 430000 and page 2
        // starts at 440000: the boxes never overlap.
        box->FitToRect(CRect(400000 + i * 20000, 700000, 410000 + i * 20000, 710000), false);
        auto* link = new Hyperlink;
        link->SetSitePage(i);
        box->SetHyperlink(link);
        Add(0, box);
    }
}

CheckerSite::~CheckerSite()
{
    // The members are still alive in this body, so the problems go before the document does. The
    // host pointer and the registry files are reset before m_Host and m_Dir are destroyed, or both
    // would be left pointing at things that are gone.
    for (WebSiteError* problem : m_Problems)
        delete problem;
    ISiteCheckHost::Set(nullptr);
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
}

Spread* CheckerSite::Page(int index)
{
    return m_Document.GetSpread(index);
}

void CheckerSite::Add(int page, DrawObject* object)
{
    Page(page)->GetNextLayer()->AddObject(object, true);
}

Frame* CheckerSite::AddText(int page, const QString& text, const CRect& rect, const QString& face)
{
    auto* frame = new Frame;
    frame->AttachStoryLayout(m_Document.GetStoryRoot(), nullptr);
    frame->SetSize(CSize(rect.Width(), rect.Height()));
    frame->SetTransform(V2DLtTranslate(rect.left, rect.top));
    frame->SetColumnCount(1);
    Add(page, frame);
    Story::CGlyphAttsDelta glyphs;
    glyphs.Add(Story::GlyphString::FontName, CString(face));
    frame->GetStory(0)->SetText(CString(text), Story::CGlyphAtts::GetDefault()->ApplyToCopy(glyphs));
    frame->Compose();
    return frame;
}

WebFormObject* CheckerSite::AddForm(int page, const CRect& rect)
{
    auto* form = new WebFormObject;
    form->SetFormName(CString(u"contact"));
    form->FitToRect(rect, false);
    form->SetSubmitType(WebFormSubmitType::Email);
    form->SetAction(CString(u"me@example.com"));
    Add(page, form);
    auto* submit = new WebFormButtonObject;
    submit->SetButtonType(WebFormButtonType::Submit);
    submit->SetName(CString(u"send"));
    // The button is placed from the form's corner, so a form must be larger than 30000 by 10000 to
    // hold it. The default form puts it at 37000 to 66000 across and 201000 to 210000 down.
    submit->FitToRect(CRect(rect.left + 1000, rect.top + 1000, rect.left + 30000, rect.top + 10000), false);
    AddToForm(form, submit);
    return form;
}

void CheckerSite::AddToForm(WebFormObject* form, DrawObject* control)
{
    Layer* layer = form->GetNextLayer(nullptr);
    // A form without a layer gets one with its first control. Later controls are appended to that
    // same layer, so they keep the order in which they were added.
    if (!layer)
    {
        layer = new Layer;
        form->AppendChild(layer);
    }
    layer->AppendChild(control);
}

void CheckerSite::LinkText(Frame* frame, int type, const CString& target, int from, int to)
{
    auto* link = new HyperLinkAttProxy(static_cast<Story::GlyphHyperLink::Type>(type));
    link->SetString(target);
    CmdTransaction direct(&m_Document, false, CString());
    Story::CStory* story = frame->GetStory(0);
    // The positions lie between glyphs of paragraph 0: the default 0 to 4 links glyphs 0 to 3.
    ApplyTextLink(direct, Story::CLogPos(story, 0, from), Story::CLogPos(story, 0, to), link);
}

QuickShape* CheckerSite::AddBox(int page, const CRect& rect)
{
    auto* box = new QuickShape;
    box->FitToRect(rect, false);
    Add(page, box);
    return box;
}

DrawObject* CheckerSite::AddLooseSubmitButton(int page)
{
    auto* button = new WebFormButtonObject;
    button->SetButtonType(WebFormButtonType::Submit);
    button->FitToRect(CRect(36000, 500000, 90000, 520000), false);
    Add(page, button);
    return button;
}

DrawObject* CheckerSite::AddLinkToMissingAnchor(int page)
{
    QuickShape* box = AddBox(page, CRect(36000, 36000, 60000, 60000));
    auto* link = new Hyperlink;
    // The target is page index 2 whatever page the box stands on, so the site needs at least three
    // pages for the anchor alone to be missing.
    link->SetAnchor(2, CString(u"gone"));
    box->SetHyperlink(link);
    return box;
}

DrawObject* CheckerSite::AddTwinIds(int page, DrawObject** second)
{
    QuickShape* a = AddBox(page, CRect(36000, 36000, 60000, 60000));
    QuickShape* b = AddBox(page, CRect(100000, 36000, 130000, 60000));
    for (QuickShape* box : {a, b})
    {
        box->SetObjectID(CString(u"twin"));
        box->SetWriteIds(1, 0, 0, 0);
    }
    if (second)
        *second = b;
    return a;
}

DrawObject* CheckerSite::AddBadlyOptimisedGroup(int page)
{
    auto* group = new GroupObject;
    Add(page, group);
    Frame* html = AddText(page, QStringLiteral("Words"));
    html->SetStoryProxyFlag(true);
    // Published as a graphic already, so its fonts are not reported.
    html->GetWebExportInfo(true)->SetWebErrorAction(1);
    // AddText has put the frame on the page, so it must be taken off there before the group can
    // become its parent.
    html->Unlink();
    group->AppendChild(html);
    group->GetWebExportInfo(true)->SetTreeOutputType(WebExportInfo::TreeSingleGraphic);
    return group;
}

namespace {

// The picture encoded in the format, as a resource of that file name.
Kernel::CPtr<VorelGDI::BitmapResource> PictureResource(const QImage& image, const char* format, const char16_t* name)
{
    // QBuffer writes straight into this array, so the encoded picture is here once save returns.
    // The format decides the data and the name is only a label, so callers keep the two in step.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Create(bytes.constData(), bytes.size(), nullptr);
    resource->SetFileName(CString(name));
    return resource;
}

} // namespace

BitmapObject* CheckerSite::AddJpegAsPng(int page, int width, int height)
{
    // The bitmap is 4 by 4 pixels whatever size is asked for; only the rectangle on the page
    // varies. A width of 101 gives 36000 to 36101 across.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    Kernel::CPtr<VorelGDI::BitmapResource> resource = PictureResource(image, "JPEG", u"photo.jpg");
    m_Document.GetResourceManager()->AddResource(resource.get());
    auto* picture = new BitmapObject(resource.get());
    picture->FitToRect(CRect(36000, 300000, 36000 + width, 300000 + height), false);
    picture->GetWebExportInfo(true)->SetWebPicType(WebExportInfo::PicPng);
    Add(page, picture);
    return picture;
}

BitmapObject* CheckerSite::AddPngWithHack(int page)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(qRgba(20, 40, 60, 128));
    Kernel::CPtr<VorelGDI::BitmapResource> resource = PictureResource(image, "PNG", u"shade.png");
    m_Document.GetResourceManager()->AddResource(resource.get());
    auto* picture = new BitmapObject(resource.get());
    picture->SetTransform(V2DLtGeneral(V2DLtTranslate(72000, 300000)));
    picture->GetWebExportInfo(true)->SetWebPicType(WebExportInfo::PicPng);
    Add(page, picture);
    // The options belong to the document, so they are copied, changed and set back. That keeps the
    // other settings, but the change holds for the whole site and not just this picture.
    WebPictureOptions options(*m_Document.GetWebPictureOptions());
    options.SetExportTransparentPNGs(true);
    options.SetUseTransparentPNGHack(true);
    m_Document.SetWebPictureOptions(options);
    return picture;
}

BitmapObject* CheckerSite::AddHeavyPicture(int page)
{
    // Noise does not compress: the picture alone is well over 200 KB.
    QImage image(320, 320, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            // The seed is fixed and unsigned arithmetic wraps, so every run draws the same noise.
            // The low bits of such a generator repeat quickly; the shift drops 8 of them and
            // leaves 24 for the three colour channels. At 3 bytes a pixel the picture holds 307200
            // bytes before encoding.
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, seed >> 8);
        }
    Kernel::CPtr<VorelGDI::BitmapResource> resource = PictureResource(image, "PNG", u"noise.png");
    m_Document.GetResourceManager()->AddResource(resource.get());
    auto* picture = new BitmapObject(resource.get());
    // 320 pixels wide on the page, published as PNG: the noise stays.
    picture->FitToRect(CRect(36000, 300000, 276000, 540000), false);
    picture->GetWebExportInfo(true)->SetWebPicType(WebExportInfo::PicPng);
    Add(page, picture);
    return picture;
}

Frame* CheckerSite::AddCoveredText(int page)
{
    Frame* frame = AddText(page, QStringLiteral("Covered text"));
    // Added after the text, so that it lies above it, and wholly within the default frame: 50000
    // to 250000 inside 36000 to 300000 across, 40000 to 95000 inside 36000 to 100000 down.
    QuickShape* box = AddBox(page, CRect(50000, 40000, 250000, 95000));
    const VorelGDI::CFillSolid blue(0xFF0000u);
    box->SetBrushFill(&blue);
    box->GetWebExportInfo(true)->SetWebPicType(WebExportInfo::PicJpg);
    box->GetWebExportInfo(true)->SetWebPictureOption(WebExportInfo::PictureUserFormat);
    return frame;
}

void CheckerSite::UnlinkText(Frame* frame, int from, int to)
{
    CmdTransaction direct(&m_Document, false, CString());
    Story::CStory* story = frame->GetStory(0);
    RemoveLink(direct, nullptr, -1, Story::CLogPos(story, 0, from), Story::CLogPos(story, 0, to));
}

void PlaceTextAnchor(Frame* frame, const char16_t* name)
{
    Story::CStory* story = frame->GetStory(0);
    // The text needs at least two glyphs before this. The anchor borrows the attributes of glyph 0
    // and moves the glyphs from index 2 on one place along, so positions a test worked out earlier
    // shift by one.
    story->Insert(2, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphAnchor(name, 1)),
                                            (*story->GetParagraph(0))[0].GetAtts())});
}

void CheckerSite::Check(WebSiteChecker& engine)
{
    // Pointers a test took from Of earlier are dead after this. The new list is freed by the next
    // Check or by the destructor, so one engine can serve several checks in a row.
    for (WebSiteError* problem : m_Problems)
        delete problem;
    m_Problems.clear();
    engine.CreateDetectors();
    WebSiteErrorVisitor visitor(nullptr, &engine);
    visitor.Run(&m_Document);
    m_Problems = engine.GetProblems();
}

std::vector<WebSiteError*> CheckerSite::Of(int kind) const
{
    std::vector<WebSiteError*> found;
    for (WebSiteError* problem : m_Problems)
        if (problem->GetKind() == kind)
            found.push_back(problem);
    return found;
}

WebTreeHtmlPage* CheckerSite::AddHtmlPage(const CString& title)
{
    WebSiteProperties& site = *m_Document.GetWebSiteProperties();
    // Each call replaces the page that HtmlPage returns, so a test with several pages must keep
    // the returned pointers itself.
    m_pHtmlPage = new WebTreeHtmlPage(&m_Document, NextHtmlPageNumber(&m_Document));
    m_pHtmlPage->SetTitle(title);
    site.AddNode(m_pHtmlPage, m_Document.FindSitePage(Page(0)), false, false);
    // Linked from the home page like every other page.
    auto* box = new QuickShape;
    box->FitToRect(CRect(400000, 740000, 410000, 750000), false);
    auto* link = new Hyperlink;
    link->SetSitePageIndex(m_pHtmlPage->GetId());
    box->SetHyperlink(link);
    Add(0, box);
    return m_pHtmlPage;
}

int CheckerSite::UndoCount()
{
    int count = 0;
    // CanUndo takes a depth, so the count is the first depth that cannot be undone: with two
    // steps, 0 and 1 succeed and 2 fails. Nothing is undone on the way.
    while (m_Document.GetCmdStack()->CanUndo(count))
        ++count;
    return count;
}

void CheckerSite::Undo()
{
    m_Document.GetCmdStack()->Undo();
}

QuickShape* CheckerSite::PlaceInText(TextObject* text, int at)
{
    auto* box = new QuickShape;
    box->SetSize(CSize(15000, 12000));
    auto* glyph = new GlyphObject(box, &m_Document);
    Story::CStory* story = text->GetStory(0);
    // The object takes the attributes of the glyph before it: at 2 uses glyph 1, while at 0 the
    // clamp uses glyph 0 instead of index -1.
    story->Insert(at, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph),
                                             story->GetState(std::max(0, at - 1)).GetAttsPtr())});
    text->Uncompose();
    text->Compose();
    // The composition places the object; the document's queue moves it there.
    if (auto* queue = dynamic_cast<ObjectMoveQueue*>(m_Document.GetMoveQueue()))
        queue->ApplyAll();
    return box;
}
