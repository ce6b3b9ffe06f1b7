/*
 * Extracts the encrypted value and picture address from pasted button code, and makes the picture
 * button that shows that address. Read searches for fixed pieces of markup rather than parsing it.
 * BuildButton tries a standard picture first and falls back to a remote one, returning null when
 * the current button can stay.
 */
#include "web/ecommerce/paypal/PaypalEncryptedCode.h"

#include "model/forms/WebFormObjectInfo.h"
#include "platform/gdi/DocResource.h"
#include "web/ecommerce/ECommBitmapButtonObject.h"
#include "web/ecommerce/ECommButtonBuilder.h"
#include "web/ecommerce/ECommButtonChoice.h"
#include "web/ecommerce/ECommButtonImageCatalogue.h"
#include "web/objects/RemotePictureObject.h"

namespace {

// Both texts end with the quote that opens the value, so the value starts right after the match.
// They must match exactly: other spacing or attribute order is not found.
const char16_t kEncryptedInput[] = u"<input type=\"hidden\" name=\"encrypted\" value=\"";
const char16_t kPictureInput[] = u"<input type=\"image\" src=\"";

// The standard picture the address names, by the file name after its last
// '/'; empty when it names none.
CString StandardPictureOf(const CString& pictureUrl)
{
    const int slash = pictureUrl.ReverseFind(u'/');
    if (slash < 0)
        return CString();
    const CString name = pictureUrl.Mid(slash + 1);
    return ECommButtonImageCatalogue::IsSinglePicture(name) ? name : CString();
}

void SizeAtOrigin(DrawObject& button, CSize pixels)
{
    button.FitToRect(CRect(0, 0, pixels.cx * PaypalEncryptedCode::kUnitsPerPixel,
                           pixels.cy * PaypalEncryptedCode::kUnitsPerPixel),
                     false);
}

} // namespace

bool PaypalEncryptedCode::Read(const CString& code, CString& encrypted, CString& pictureUrl)
{
    const CString input(kEncryptedInput);
    const int start = code.Find(input);
    // On either false return the two output strings are left as they were.
    if (start < 0)
        return false;
    const int valueStart = start + input.GetLength();
    const int valueEnd = code.Find(u'"', valueStart);
    if (valueEnd < 0)
        return false;
    encrypted = code.Mid(valueStart, valueEnd - valueStart);
    pictureUrl.Empty();
    const CString picture(kPictureInput);
    const int pictureStart = code.Find(picture);
    if (pictureStart >= 0) {
        const int urlStart = pictureStart + picture.GetLength();
        const int urlEnd = code.Find(u'"', urlStart);
        // A picture address without a closing quote leaves pictureUrl empty, and the read still
        // succeeds.
        if (urlEnd >= 0)
            pictureUrl = code.Mid(urlStart, urlEnd - urlStart);
    }
    return true;
}

DrawObject* PaypalEncryptedCode::BuildButton(const CString& pictureUrl, const DrawObject* currentButton,
                                             DornelDoc* document)
{
    const CString standard = StandardPictureOf(pictureUrl);
    if (!standard.IsEmpty()) {
        const auto* bitmap = dynamic_cast<const ECommBitmapButtonObject*>(currentButton);
        // Null means keep the current button, not a failure.
        if (bitmap && bitmap->GetResource() && bitmap->GetResource()->GetFileName() == standard)
            return nullptr;
        ECommButtonChoice choice;
        choice.m_nKind = ECommButtonChoice::StandardPicture;
        choice.m_strPictureName = standard;
        bool isFormButton = false;
        CString failed;
        // Without a document to hold the picture, or when it does not
        // load, the address is shown as it is.
        if (DrawObject* button = ECommButtonBuilder::Build(document, choice, bitmap, isFormButton, failed)) {
            const VCRect box = button->GetBBox(true);
            // The division drops part pixels before the size is scaled up again: a width of 52,900
            // units is 70 pixels and becomes 52,500.
            SizeAtOrigin(*button, CSize(box.Width() / kUnitsPerPixel, box.Height() / kUnitsPerPixel));
            return button;
        }
    }
    const auto* remote = dynamic_cast<const RemotePictureObject*>(currentButton);
    if (remote && remote->GetUrl() == pictureUrl)
        return nullptr;
    // Copying the current remote picture keeps its other settings; only the address, form button
    // mark and size are set anew.
    auto* button = remote ? new RemotePictureObject(*remote) : new RemotePictureObject();
    button->SetUrl(pictureUrl);
    ECommButtonBuilder::MarkFormButton(*button);
    // The remote picture gets a fixed 70 by 35 pixels, which is 52,500 by 26,250 units.
    SizeAtOrigin(*button, CSize(kRemoteWidth, kRemoteHeight));
    return button;
}
