// Pictures: resources from the page's source, picture objects on the page.
#include "import/html/WebImportHtml.h"

#include <QFileInfo>
#include <QUrl>

#include "commands/CmdTransaction.h"
#include "commands/pages/RegisterResourcesCmd.h"
#include "document/DornelDoc.h"
#include "import/DNFilterManager.h"
#include "model/Hyperlink.h"
#include "model/links/LinkNameRules.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "model/text/frames/Frame.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/htmlparse/HtmlLocalPageSource.h"
#include "platform/htmlparse/IHtmlPageSource.h"

namespace
{
constexpr UINT kDownloadingImage = 3126;
constexpr UINT kMissingImage = 3127;
constexpr UINT kMissingImageText = 3128;
// Code written inside the picture's link tag.
constexpr int kInLinkTagPlacement = 6834;
} // namespace

// Looks the address up among the document's resources first, so a hit costs no import and no
// command. A miss goes to the import filters, from disk or through the page source. Null means the
// picture could not be had; that is reported as a problem, except when the document has no
// resource manager.
Kernel::CPtr<VorelGDI::DocResource> WebImportHtml::ImportPictureResource(const CString& address)
{
    ResourceManager* resources = m_document->GetResourceManager();
    if (!resources)
        return nullptr;
    if (VorelGDI::DocResource* existing = resources->FindResourceW(address))
        return Kernel::CPtr<VorelGDI::DocResource>(existing);
    QString text = address.ToQString();
    Kernel::CPtr<VorelGDI::DocResource> resource;
    DNFilterManager* filters = GetFilterManager();
    // An unchanged count after the import is taken to mean that the list already held the
    // resource. Registering such a resource would let Undo take away one that was there before.
    const int countBefore = resources->GetCount();
    if (!filters) {
    } else if (HtmlSiteLinks::IsLocal(text)) {
        // Local files only for a local page: a web page never reaches them.
        QString path = HtmlLocalPageSource::LocalPath(text);
        if (HtmlSiteLinks::IsLocal(GetLocation().ToQString()) && !path.isEmpty() && QFileInfo(path).isFile())
            resource = filters->ImportResource(CString(path), resources, true);
    } else {
        QByteArray bytes;
        QString mimeType;
        if (PageSource()->FetchResource(text, bytes, mimeType)) {
            resource = filters->ImportResourceFromMemory(bytes, resources);
            if (resource) {
                // QUrl::path drops the query and fragment, so pics/a.png?v=2 gives a.png. An
                // address ending in a slash gives no name, and the resource keeps the one the
                // import left it.
                QString name = QFileInfo(QUrl(text).path()).fileName();
                if (!name.isEmpty())
                    resource->SetFileName(CString(name));
            }
        }
    }
    const bool listedBefore = resource && resources->GetCount() == countBefore;
    if (!resource) {
        Problem(kMissingImage, kMissingImageText, address, GetLocation());
        return resource;
    }
    // A resource the import brought into the list leaves it again on Undo.
    if (!listedBefore)
        m_transaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new RegisterResourcesCmd(resources, {resource})));
    return resource;
}

// The new object belongs to the caller, which has to insert it. Null stands for a failed import
// and also for a resource that is not a bitmap; the second case reports no problem.
DrawObject* WebImportHtml::CreatePictureObject(const CString& address)
{
    CString resolved = address;
    // The prefix is 11 characters long, so about:blankpics/a.png leaves pics/a.png to be turned
    // into a path.
    if (address.ToQString().startsWith(u"about:blank"))
        resolved = CreatePathFromUrl(CString(address.ToQString().mid(11)));
    Report(kDownloadingImage, resolved);
    Kernel::CPtr<VorelGDI::DocResource> resource = ImportPictureResource(resolved);
    if (auto* bitmap = dynamic_cast<VorelGDI::BitmapResource*>(resource.get()))
        return new BitmapObject(bitmap);
    return nullptr;
}

void WebImportHtml::CreateImage(const CRect& box, const CString& address, const CString& alternative,
                                const CString& title, const CString& name1, const CString& name2,
                                int horizontalAlignment, int verticalAlignment, bool positioned,
                                const CString& mouseOver)
{
    PlaceImage(nullptr, box, address, alternative, title, name1, name2, horizontalAlignment, verticalAlignment,
               positioned, mouseOver);
}

// Tries a pop-up rollover first and makes a plain picture only when that fails. The picture is
// then scaled, given its texts and name, and goes either into a story as an inline object or
// straight onto the page; the layout pointer decides which, null meaning the page.
void WebImportHtml::PlaceImage(HtmlTableHandle table, const CRect& box, const CString& address,
                               const CString& alternative, const CString& title, const CString& name1,
                               const CString& name2, int horizontalAlignment, int verticalAlignment, bool positioned,
                               const CString& mouseOver)
{
    if (!HasOption(OptionImages))
        return;
    // True means a rollover has already been inserted for this picture, so a second object must
    // not follow. The picture's own code is tried before m_mouseOver.
    if (ImportPopupRollover(mouseOver, box, address) || ImportPopupRollover(m_mouseOver, box, address))
        return;
    DrawObject* picture = CreatePictureObject(address);
    if (!picture)
        return;
    const CString& code = mouseOver.IsEmpty() ? m_mouseOver : mouseOver;
    if (!code.IsEmpty()) {
        DrawObjectAnnotations& annotations = picture->GetAnnotationPart();
        if (!annotations.FindAnnotation(kInLinkTagPlacement))
            annotations.AddAnnotation(kInLinkTagPlacement);
        if (CString* item = annotations.FindAnnotation(kInLinkTagPlacement))
            *item = code;
    }
    // The picture's own size in pixels, unless the page gives it a box.
    const CSize natural = picture->GetSize();
    // The scale takes the natural size to document units. A box 200 wide over a picture 100 wide
    // gives 2 * kUnitsPerPixel, and each axis is worked out alone, so the box may change the
    // proportions. Testing the natural size keeps a zero out of the division.
    if (box.Width() > 0 && box.Height() > 0 && natural.cx > 0 && natural.cy > 0)
        picture->SetScale(V2DLtScale(double(box.Width()) * kUnitsPerPixel / natural.cx,
                                     double(box.Height()) * kUnitsPerPixel / natural.cy));
    else
        picture->SetScale(V2DLtScale(kUnitsPerPixel, kUnitsPerPixel));
    // A picture in the flow stands in its text: the text's bounds take its
    // box, and its own place is the text's.
    Story::CStory* layout = nullptr;
    if (!positioned) {
        // An open cell of the given table wins over the frame. A table that is not in m_tables, or
        // has no open cell, falls through to the text being built, and with neither frame nor
        // label the picture goes on the page.
        const auto open = m_tables.find(table);
        if (table && open != m_tables.end() && open->second.cell)
            layout = open->second.cell;
        else if (m_frame || (HasOption(OptionForms) && InFormLabel()))
            layout = CurrentLayout(nullptr);
    }
    // Without a laid-out box the picture takes its own size where it stands.
    const CRect flowBox = box.Width() > 0 && box.Height() > 0 ? box : CRect(box.TopLeft(), natural);
    // Bounds grow only for story 0 of the open frame or label. A layout matching neither, such as
    // a table cell's own story, changes no bounds here.
    if (layout && m_frame && layout == m_frame->GetStory(0))
        AddToBounds(flowBox);
    else if (Frame* label = layout ? LabelFrameIfOpen() : nullptr; label && layout == label->GetStory(0))
        AddToLabelBounds(flowBox);
    const CPoint at = layout ? CPoint(0, 0) : box.TopLeft();
    picture->SetTransform(V2DLtGeneral(V2DLtTranslate(at.x * kUnitsPerPixel, at.y * kUnitsPerPixel)));
    picture->RecalcBoundingBoxes();
    if (WebExportInfo* info = picture->GetWebExportInfo(true)) {
        info->SetAltText(alternative);
        info->SetTitleText(title);
    }
    if (auto* bitmap = dynamic_cast<BitmapObject*>(picture))
        KeepPublishedName(bitmap, address);
    // A page's name is kept only when it is a valid id no other picture of
    // the run took, so the published page keeps unique ids.
    const CString name = name1.IsEmpty() ? name2 : name1;
    // name2 stands in only for an empty name1, not for an invalid one. A picture whose name is
    // refused is still placed, just without an object id.
    if (!name.IsEmpty() && IsValidHtmlId(name) && !m_pictureNames.contains(name.ToQString())) {
        m_pictureNames.insert(name.ToQString());
        picture->SetObjectID(name);
    }
    if (layout) {
        InsertInlineObject(layout, picture, horizontalAlignment, verticalAlignment);
        return;
    }
    if (Hyperlink* link = NewAnchorHyperlink())
        picture->SetHyperlink(link);
    Insert(picture);
}

void WebImportHtml::CreateTableImage(HtmlTableHandle table, const CRect& box, const CString& address,
                                     const CString& alternative, const CString& title, int horizontalAlignment,
                                     int verticalAlignment, bool positioned)
{
    PlaceImage(table, box, address, alternative, title, CString(), CString(), horizontalAlignment, verticalAlignment,
               positioned, CString());
}
