// Our own published pages: their generated folder, their pictures'
// published names and their pop-up rollovers.
#include "import/html/WebImportHtml.h"

#include <QRegularExpression>

#include <cmath>

#include "commands/CmdTransaction.h"
#include "commands/web/EditWebSiteDirectoryCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/pictures/BitmapObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPathHelpers.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/geom/V2DLtGeneral.h"
#include "web/objects/BaseSquare.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PopupRolloverTextObject.h"

namespace
{
constexpr UINT kImportingPopupRollover = 6825;
const char16_t kGeneratedFolder[] = u"_tz_generated";
// Our pages call the pop-up with this many arguments, each but the last
// followed by a comma.
constexpr int kPopupArguments = 15;

// "#rrggbb" as a colour; anything else black.
VorelGDI::CRGBColour* ReadHashColour(const QString& text)
{
    bool ok = false;
    const uint value = text.trimmed().mid(1).toUInt(&ok, 16);
    // The page gives red first but the DWORD holds red in its low byte, so the outer bytes change
    // places: #ff8000 becomes 0x0080ff.
    const DWORD rgb = ok && text.trimmed().startsWith(u'#')
                          ? DWORD(((value >> 16) & 0xff) | (value & 0xff00) | ((value & 0xff) << 16))
                          : 0;
    return new VorelGDI::CRGBColour(rgb);
}

CPoint Translation(const DrawObject& object)
{
    const V2DLtGeneral& transform = object.GetTransform();
    return CPoint(LONG(std::lround(transform.GetDx())), LONG(std::lround(transform.GetDy())));
}
} // namespace

// Versions 9 and 10 use a folder under the site's root, looked up first and made when absent; the
// document's own generated folder serves in all other cases and whenever making one fails.
WebSiteDirectory* WebImportHtml::GeneratedFolder()
{
    WebSiteDirectory* root = m_document->GetWebRootDir();
    if ((m_generatorVersion != 9.0 && m_generatorVersion != 10.0) || !root)
        return m_document->GetWebGeneratedDir();
    if (WebSiteDirectory* folder = root->FindChild(CString(kGeneratedFolder)))
        return folder;
    auto* command = new EditWebSiteDirectoryCmd(*m_document);
    if (!command->SetAdd(root, CString(kGeneratedFolder))) {
        // Nothing holds the command yet, so it has to be deleted by hand.
        delete command;
        return m_document->GetWebGeneratedDir();
    }
    // Held here so that the command outlives DoDocumentCmd and GetFolder can still be asked.
    // Running it in the transaction makes the new folder part of the import's undo.
    Kernel::CPtr<DocumentCmd> held(command);
    m_transaction->DoDocumentCmd(held);
    return command->GetFolder() ? command->GetFolder() : m_document->GetWebGeneratedDir();
}

QString WebImportHtml::PublishedNamePrefix() const
{
    // Version 9.0 gives tz9_ and 10.0 gives tz10_.
    return QString::asprintf("tz%.0f_", m_generatorVersion);
}

QString WebImportHtml::WithoutBracketedParts(QString name)
{
    // photo[1].png becomes photo.png; a bracket that is never closed stays.
    static const QRegularExpression kBrackets(QStringLiteral("\\[[^\\]]*\\]"));
    return name.remove(kBrackets);
}

Hyperlink* WebImportHtml::NewAnchorHyperlink() const
{
    if (!m_inLink)
        return nullptr;
    auto* link = new Hyperlink;
    const QString address = m_linkAddress.ToQString();
    if (address.startsWith(u"mailto:", Qt::CaseInsensitive)) {
        link->SetType(Hyperlink::Email);
        link->SetEmail(CString(address.mid(7)));
    } else {
        link->SetType(Hyperlink::InternetPage);
        link->SetURL(m_linkAddress);
    }
    return link;
}

// The last part of the address decides, without query or fragment and with backslashes read as
// slashes, so pics/tz9_a.png?x=1 is tested as tz9_a.png. The new name is not that one: it is built
// from the picture's present output name, photo[1].png becoming tz9_photo.png for version 9, in
// GeneratedFolder.
void WebImportHtml::KeepPublishedName(BitmapObject* picture, const CString& address)
{
    // Our pages' pictures carry a "tz" name; published again they keep it.
    const QString name = address.ToQString().section(u'?', 0, 0).section(u'#', 0, 0).replace(u'\\', u'/').section(
        u'/', -1);
    if (!name.startsWith(u"tz"))
        return;
    WebExportInfo* info = picture->GetWebExportInfo(true);
    if (!info)
        return;
    const CString output = info->GetUserOutputFile().GetResourceFileName(WebFileNameOptions(), picture->GetResource());
    info->GetUserOutputFile() =
        WebOutputFile(CString(PublishedNamePrefix() + WithoutBracketedParts(output.ToQString())), GeneratedFolder());
}

// True means a rollover was inserted and the caller has nothing left to place; false sends
// PlaceImage on to its next choice. Each test that can return false stands before the rollover
// object is made, so no half-built object is left behind.
bool WebImportHtml::ImportPopupRollover(const CString& code, const CRect& box, const CString& address)
{
    const QString text = code.ToQString();
    const qsizetype call = text.indexOf(u"PopupRolloverShow");
    if (call < 0)
        return false;
    qsizetype end = text.indexOf(u')', call);
    if (end < 0)
        end = text.size();
    QString inside = text.mid(call, end - call);
    const qsizetype open = inside.indexOf(u'(');
    inside = open < 0 ? QString() : inside.mid(open + 1);
    // Empty parts are kept by split, so an argument left blank does not move the later ones. 13
    // commas give 14 parts, the fewest accepted, which covers index 12, the highest read below.
    QStringList arguments = inside.split(u',');
    // Arguments 0 to 12 must each be followed by a comma.
    if (arguments.size() < kPopupArguments - 1)
        return false;
    for (QString& argument : arguments) {
        argument = argument.trimmed();
        if (argument.size() >= 2 && argument.startsWith(u'\'') && argument.endsWith(u'\''))
            argument = argument.mid(1, argument.size() - 2);
        else if (argument.startsWith(u'\''))
            argument = argument.mid(1);
    }
    Report(kImportingPopupRollover, CString());

    Kernel::CPtr<VorelGDI::DocResource> normal = ImportPictureResource(address);
    Kernel::CPtr<VorelGDI::DocResource> over = ImportPictureResource(ResolveAddress(CString(arguments[0])));
    // The over picture must be a bitmap, while the normal one may be a resource of any kind.
    // dynamic_cast gives null for null, so a failed import ends here too.
    if (!dynamic_cast<VorelGDI::BitmapResource*>(over.get()))
        return false;
    if (!normal)
        return false;

    constexpr int k = kUnitsPerPixel;
    auto* rollover = new PopupRolloverObject;
    rollover->SetImage(normal.get());
    // The natural size is added below without the pixel factor, being in document units already,
    // while the box is multiplied by it.
    const CSize natural = rollover->GetDefaultSize();
    if (box.Width() > 0 && box.Height() > 0)
        rollover->FitToRect(CRect(box.left * k, box.top * k, box.right * k, box.bottom * k), false);
    else
        rollover->FitToRect(CRect(box.left * k, box.top * k, box.left * k + natural.cx, box.top * k + natural.cy),
                            false);

    PopupRolloverDrawObject& popup = rollover->GetPopupDrawObject();
    popup.SetImage(over.get());
    const CSize popupSize = popup.GetDefaultSize();
    const CPoint popupAt(arguments[1].toInt() * k, arguments[2].toInt() * k);
    popup.FitToRect(CRect(popupAt.x, popupAt.y, popupAt.x + popupSize.cx, popupAt.y + popupSize.cy), false);

    PopupRolloverTextObject& caption = rollover->GetPopupTextObject();
    caption.SetTextDescription(CString(arguments[3]));
    caption.SetIncludeText(!arguments[3].isEmpty());
    caption.SetTextColour(ReadHashColour(arguments[6]));
    caption.SetFontType(CString(arguments[7]));
    const int size = arguments[8].toInt();
    if (size > 0)
        caption.SetTextSize(size);
    caption.SetIsItalic(arguments[9] == u"1");
    caption.SetIsBold(arguments[10] == u"1");
    caption.SetUseBackgroundColour(arguments[11] == u"1");
    caption.SetBackgroundColour(ReadHashColour(arguments[12]));
    // A one pixel context is enough, as the caption is only measured in it. Font, size, bold and
    // italic have to be set before this, since the measured box becomes the caption's rectangle.
    VorelGDI::CBitmapRC context(1, 1);
    context.SetFontMap(m_document->GetFontMap());
    caption.MeasureText(context);
    const CRect measured = BaseSquare::MappedBox(caption);
    const CPoint captionAt(arguments[4].toInt() * k, arguments[5].toInt() * k);
    caption.FitToRect(
        CRect(captionAt.x, captionAt.y, captionAt.x + measured.Width(), captionAt.y + measured.Height()), false);

    // Published again, the companions keep their places beside the picture.
    const CPoint trigger = Translation(*rollover);
    popup.SetRelativeOffset(Translation(popup) - trigger);
    caption.SetRelativeOffset(Translation(caption) - trigger);
    rollover->SetIsInitialised(true);
    if (Hyperlink* link = NewAnchorHyperlink())
        rollover->SetHyperlink(link);
    rollover->RecalcBoundingBoxes();
    // It goes onto the page with Insert even when PlaceImage was asked for a picture in the flow.
    Insert(rollover);
    return true;
}
