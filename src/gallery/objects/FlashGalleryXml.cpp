/*
 * Builds the XML texts the two Flash gallery players read, and stores them on disk. The text
 * functions assemble strings from an image set: CachedInOrder picks the images, ImageLine and
 * LinkAttributes format them, and Escape makes user text fit for XML on the way in.
 * SilentPhotoGalleryText works on the finished output of PhotoGalleryText, so that text has to be
 * built first. Nothing is remembered between calls, and WriteFile is the one function that touches
 * the disk.
 */
#include "gallery/objects/FlashGalleryXml.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "gallery/objects/CGalleryAlbumData.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/GalleryMarkup.h"
#include "model/Hyperlink.h"
#include "model/webinfo/WebPopupInfo.h"
#include "web/export/HtmlEscape.h"

namespace FlashGalleryXml {

namespace {

constexpr int kPreviewImages = 10;
const QString kEnd = QStringLiteral("\r\n");

bool IsXmlChar(char32_t ch)
{
    // The ranges XML 1.0 allows: tab, line feed and carriage return below 0x20, then everything
    // but the surrogates, 0xFFFE and 0xFFFF.
    return ch == 0x9 || ch == 0xA || ch == 0xD || (ch >= 0x20 && ch <= 0xD7FF) || (ch >= 0xE000 && ch <= 0xFFFD) ||
           (ch >= 0x10000 && ch <= 0x10FFFF);
}

QString Attribute(const char* name, const CString& value)
{
    // An empty value gives no attribute at all; otherwise the result starts with its own space, so
    // callers append it directly.
    if (value.IsEmpty())
        return QString();
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), Escape(value).ToQString());
}

// The link's part of an image line, for the image's own picture.
QString LinkAttributes(const Hyperlink& link, const CGalleryImage& image)
{
    const QString file = Escape(image.GetExportFileName()).ToQString();
    const HyperlinkTarget& target = link.GetWindowTarget();
    const int type = target.GetTargetType();
    const int popup = link.GetPopupType();
    const CString targetText = target.GetTargetString();
    // The script popup needs both a new or named target window and a fixed or picture-sized popup;
    // any other mix falls through to the plain link and target pair at the end.
    if ((type == HyperlinkTarget::New || type == HyperlinkTarget::Named) &&
        (popup == Hyperlink::PopupFixed || popup == Hyperlink::PopupImage)) {
        CString popupName(u"Picture");
        CString window = targetText;
        // A target name becomes the popup's name and the window turns into "_blank"; without one
        // the popup is called "Picture" and the window keeps the target string.
        if (!target.GetTargetName().IsEmpty()) {
            popupName = target.GetTargetName();
            window = CString(u"_blank");
        }
        // Names reach a script string inside an attribute: escaped for the
        // script, then for the attribute.
        const auto inScript = [](const CString& text) {
            return Escape(GalleryMarkup::ScriptText(text)).ToQString();
        };
        CString features;
        if (const WebPopupInfo* info = link.GetPopupInfo()) {
            if (popup == Hyperlink::PopupImage) {
                // A picture-sized popup is measured by the exported image: an 800 by 600 export
                // passes the rectangle 0, 0, 800, 600.
                const CRect picture(0, 0, image.GetExportSize().cx, image.GetExportSize().cy);
                features = info->GetFeatures(&picture);
            } else {
                features = info->GetFeatures();
            }
        }
        const QString onclick = popup == Hyperlink::PopupFixed ? QStringLiteral("onclick") : QStringLiteral("onClick");
        QString out = QStringLiteral("link=\"%1\" target=\"%2\" %3=\"javascript:TZImagePopup('%4','%5','%6','")
                          .arg(file, Escape(window).ToQString(), onclick, inScript(popupName), inScript(window),
                               inScript(image.GetExportFileName()));
        out += inScript(features) + QStringLiteral("'); return false;\"");
        return out;
    }
    return QStringLiteral("link=\"%1\" target=\"%2\"").arg(file, Escape(targetText).ToQString());
}

QString ImageLine(const CGalleryImage& image, const Hyperlink* link)
{
    QString line = QStringLiteral("<img src=\"%1\" tn=\"%2\"%3")
                       .arg(Escape(image.GetExportFileName()).ToQString(),
                            Escape(image.GetThumbFileName()).ToQString(), Attribute("caption", image.GetCaption()));
    if (link)
        line += u' ' + LinkAttributes(*link, image);
    return line + QStringLiteral("/>") + kEnd;
}

std::vector<const CGalleryImage*> CachedInOrder(const CGalleryObject& set)
{
    std::vector<const CGalleryImage*> images;
    // Null entries and images that are not cached are passed over; the pointers still belong to
    // the set.
    for (const CGalleryImage* image : set.GetImagesInOrder())
        if (image && image->IsCached())
            images.push_back(image);
    return images;
}

} // namespace

CString Unescape(const CString& text)
{
    QString shown = text.ToQString();
    shown.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    shown.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    shown.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    shown.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // Ampersands come last: "&amp;lt;" has to end as "&lt;", and replacing "&amp;" earlier would
    // let the "&lt;" step turn it into "<".
    shown.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return CString(shown);
}

CString Escape(const CString& text)
{
    QString kept;
    const QString in = text.ToQString();
    for (qsizetype i = 0; i < in.size(); ++i) {
        char32_t ch = in[i].unicode();
        qsizetype length = 1;
        // A valid pair is judged as one character: the units D83D DE00 combine to 0x1F600, which
        // is kept with length 2. A surrogate without its partner is dropped.
        if (in[i].isHighSurrogate() && i + 1 < in.size() && in[i + 1].isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(in[i], in[i + 1]);
            length = 2;
        } else if (in[i].isSurrogate()) {
            continue;
        }
        if (IsXmlChar(ch))
            kept += in.mid(i, length);
        i += length - 1;
    }
    return EscapeXmlText(CString(kept));
}

CString PhotoGalleryText(const CGalleryObject& set, const CString& expandedTemplate)
{
    const bool limited = set.IsPreviewLimited();
    QString text = QStringLiteral("<?xml version=\"1.0\"?>") + kEnd + QStringLiteral("<Slides>") + kEnd;
    for (const CGalleryImage* image : CachedInOrder(set)) {
        // The limit tests the position, not the number of slides written: with positions 1 to 12
        // and images 3 and 7 not cached, eight slides come out. The break relies on images
        // arriving in rising position order.
        if (limited && image->GetPosition() > kPreviewImages)
            break;
        text += QStringLiteral("<slideNode jpegURL=\"%1\" thumbURL=\"%2\" jpegWidth=\"%3\" jpegHeight=\"%4\">%5</slideNode>")
                    .arg(Escape(image->GetExportFileName()).ToQString(), Escape(image->GetThumbFileName()).ToQString())
                    .arg(image->GetExportSize().cx)
                    .arg(image->GetExportSize().cy)
                    .arg(Escape(image->GetCaption()).ToQString()) +
                kEnd;
    }
    text += QStringLiteral("</Slides>") + kEnd;
    text += expandedTemplate.ToQString();
    // This runs over the slides as well, but Escape has turned quotes in captions into entities,
    // so a caption holding ".mp3" in quotes is not touched.
    text.replace(QStringLiteral("\".mp3\""), QStringLiteral("\"\""));
    return CString(text);
}

CString SilentPhotoGalleryText(const CString& text)
{
    QString silent = text.ToQString();
    // The match is exact, case included; a text without this setting comes back unchanged.
    return CString(silent.replace(QStringLiteral("Autoplay=\"true\""), QStringLiteral("Autoplay=\"false\"")));
}

CString SlideGalleryText(const CGalleryObject& set, const Hyperlink* link)
{
    if (link && link->GetType() == Hyperlink::NoLink)
        link = nullptr;
    const bool limited = set.IsPreviewLimited();
    const std::vector<const CGalleryImage*> images = CachedInOrder(set);
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + kEnd + QStringLiteral("<gallery>") + kEnd;
    // Without albums the images go into one untitled album, and the preview limit works by
    // position as in PhotoGalleryText.
    if (!set.AreAlbumsEnabled() || set.GetNumAlbums() <= 0) {
        text += QStringLiteral("<album>") + kEnd;
        for (const CGalleryImage* image : images) {
            if (limited && image->GetPosition() > kPreviewImages)
                break;
            text += ImageLine(*image, link);
        }
        text += QStringLiteral("</album>") + kEnd;
    } else {
        // With albums the limit counts images written across the slots instead of positions: for
        // albums of 7 and 5 images, the second gets 3.
        int considered = 0;
        bool stopped = false;
        for (int slot = 0; slot < CGalleryAlbumData::kSlots && !stopped; ++slot) {
            std::vector<const CGalleryImage*> inSlot;
            for (const CGalleryImage* image : images)
                if (image->GetAlbumId() == slot)
                    inSlot.push_back(image);
            // Skipping empty slots also guarantees that front() below finds an image for the
            // album's thumbnail.
            if (inSlot.empty())
                continue;
            const CGalleryAlbumData& album = set.GetAlbum(slot);
            const CString audio = album.GetFile().IsEmpty()
                                      ? CString()
                                      : CString(QFileInfo(album.GetFile().ToQString()).fileName());
            text += QStringLiteral("<album title=\"%1\"%2 tn=\"%3\"")
                        .arg(Escape(album.GetTitle()).ToQString(), Attribute("description", album.GetDescription()),
                             Escape(inSlot.front()->GetThumbFileName()).ToQString());
            if (!album.GetFile().IsEmpty())
                text += Attribute("audio", audio) + Attribute("audioCaption", album.GetLabel());
            text += QStringLiteral(">") + kEnd;
            for (const CGalleryImage* image : inSlot) {
                if (limited && considered >= kPreviewImages) {
                    // The flag ends the outer loop too, while the closing tag below is still
                    // written, so the XML stays balanced.
                    stopped = true;
                    break;
                }
                ++considered;
                text += ImageLine(*image, link);
            }
            text += QStringLiteral("</album>") + kEnd;
        }
    }
    text += QStringLiteral("</gallery>") + kEnd;
    return CString(text);
}

bool WriteFile(const CString& path, const CString& text)
{
    const QString target = path.ToQString();
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed write
    // leaves an earlier file as it was.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("\xEF\xBB\xBF");
    file.write(text.ToQString().toUtf8());
    // The writes above are not tested one by one; if one failed, commit returns false.
    return file.commit();
}

} // namespace FlashGalleryXml
