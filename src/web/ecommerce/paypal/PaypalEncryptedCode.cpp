#include "web/ecommerce/paypal/PaypalEncryptedCode.h"

#include "model/forms/WebFormObjectInfo.h"
#include "web/objects/RemotePictureObject.h"

namespace {

const char16_t kEncryptedInput[] = u"<input type=\"hidden\" name=\"encrypted\" value=\"";
const char16_t kPictureInput[] = u"<input type=\"image\" src=\"";

} // namespace

bool PaypalEncryptedCode::Read(const CString& code, CString& encrypted, CString& pictureUrl)
{
    const CString input(kEncryptedInput);
    const int start = code.Find(input);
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
        if (urlEnd >= 0)
            pictureUrl = code.Mid(urlStart, urlEnd - urlStart);
    }
    return true;
}

DrawObject* PaypalEncryptedCode::BuildButton(const CString& pictureUrl, const DrawObject* currentButton)
{
    // The program ships no standard button pictures yet, so every address
    // is shown as a remote picture.
    const auto* remote = dynamic_cast<const RemotePictureObject*>(currentButton);
    if (remote && remote->GetUrl() == pictureUrl)
        return nullptr;
    auto* button = remote ? new RemotePictureObject(*remote) : new RemotePictureObject();
    button->SetUrl(pictureUrl);
    WebFormObjectInfo* tag = button->GetWebFormObjectInfo(true);
    tag->SetECommType(WebFormObjectInfo::ECommSubmit);
    tag->SetImageButton(true);
    tag->SetImageButtonAction(WebFormObjectInfo::ActionSubmit);
    button->FitToRect(CRect(0, 0, kRemoteWidth * kUnitsPerPixel, kRemoteHeight * kUnitsPerPixel), false);
    return button;
}
