#pragma once

#include "platform/mfc/CString.h"

// The hosts of the three carts' scripts. They are settings: the program
// starts with the providers' own hosts, and a test points them at a local
// server. The paths are fixed.
class ECommProviderHosts
{
public:
    static CString PaypalLiveUrl();
    static CString PaypalSandboxUrl();
    static CString RomanCartUrl();
    static CString RomanSearchUrl();
    // The host the Mal's script addresses are made with, which a form's own
    // server replaces when it is published.
    static CString MalsMainHost();
    // The Mal's cart server of that mirror number.
    static CString MalsMirrorHost(int mirror);
    static CString MalsAddUrl(const CString& host);
    static CString MalsReviewUrl(const CString& host);

    // "scheme://host[:port]" prefixes; empty puts the provider's own back.
    static void SetPaypalLive(const CString& origin);
    static void SetPaypalSandbox(const CString& origin);
    static void SetRoman(const CString& origin);
    static void SetMalsMainHost(const CString& host);
};
