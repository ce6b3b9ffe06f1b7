#pragma once

#include "platform/mfc/CString.h"

class DornelDoc;
class DrawObject;

// The code of an encrypted button pasted from PayPal's button generator:
// its encrypted value, the address of its picture, and the picture button
// a form gets for it.
class PaypalEncryptedCode
{
public:
    static constexpr int kRemoteWidth = 70;
    static constexpr int kRemoteHeight = 35;
    static constexpr int kUnitsPerPixel = 750;

    // False when the encrypted input is missing or unterminated. The
    // picture address is empty when the code has no picture input.
    static bool Read(const CString& code, CString& encrypted, CString& pictureUrl);

    // The new submit button for the address, or null when the current
    // button already shows it: one of the program's standard pictures when
    // the address ends in one's file name (it goes into the document's
    // pictures), otherwise a remote picture.
    static DrawObject* BuildButton(const CString& pictureUrl, const DrawObject* currentButton,
                                   DornelDoc* document = nullptr);
};
