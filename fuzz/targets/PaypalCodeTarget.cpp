// Code pasted from PayPal's button generator, as text: the encrypted
// button's value and picture are read, and the picture button built from
// the address, then again for the button it made.

#include "FuzzSupport.h"

#include <memory>
#include <stdexcept>

#include "model/DrawObject.h"
#include "web/ecommerce/paypal/PaypalEncryptedCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CString encrypted;
    CString picture;
    if (!PaypalEncryptedCode::Read(CString(QString::fromUtf8(bytes)), encrypted, picture))
        return 0;
    std::unique_ptr<DrawObject> button(PaypalEncryptedCode::BuildButton(picture, nullptr));
    if (button && PaypalEncryptedCode::BuildButton(picture, button.get()))
        throw std::logic_error("the same address made a second button");
    return 0;
}
