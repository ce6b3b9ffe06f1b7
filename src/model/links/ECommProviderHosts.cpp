/*
 * Builds the carts' script addresses from hosts held in one process-wide set, which the setters
 * change. Results are returned by value, so an address made before a setter call keeps the old
 * host.
 */
#include "model/links/ECommProviderHosts.h"

#include <QString>

namespace {

const char16_t kPaypalLive[] = u"https://www.paypal.com";
const char16_t kPaypalSandbox[] = u"https://www.sandbox.paypal.com";
const char16_t kRoman[] = u"http://www.romancart.com";
const char16_t kMalsMain[] = u"ww4.aitsafe.com";

struct Origins
{
    CString paypalLive = kPaypalLive;
    CString paypalSandbox = kPaypalSandbox;
    CString roman = kRoman;
    CString malsMain = kMalsMain;
};

Origins& Current()
{
    // Made on the first call with the providers' own hosts; later calls return this same object,
    // so a change lasts until the next setter call.
    static Origins origins;
    return origins;
}

void SetOrKeep(CString& origin, const CString& value, const char16_t* own)
{
    origin = value.IsEmpty() ? CString(own) : value;
}

} // namespace

CString ECommProviderHosts::PaypalLiveUrl()
{
    // The path brings its own leading slash, so an origin is set without one at its end.
    return Current().paypalLive + u"/cgi-bin/webscr";
}

CString ECommProviderHosts::PaypalSandboxUrl()
{
    return Current().paypalSandbox + u"/cgi-bin/webscr";
}

CString ECommProviderHosts::RomanCartUrl()
{
    return Current().roman + u"/cart.asp";
}

CString ECommProviderHosts::RomanSearchUrl()
{
    return Current().roman + u"/search.asp";
}

CString ECommProviderHosts::MalsMainHost()
{
    return Current().malsMain;
}

CString ECommProviderHosts::MalsMirrorHost(int mirror)
{
    // Mirror 11 gives ww11.aitsafe.com; a host set with SetMalsMainHost has no effect here.
    return CString(QStringLiteral("ww%1.aitsafe.com").arg(mirror));
}

CString ECommProviderHosts::MalsAddUrl(const CString& host)
{
    return CString(u"http://") + host + u"/cf/addmulti.cfm";
}

CString ECommProviderHosts::MalsReviewUrl(const CString& host)
{
    return CString(u"http://") + host + u"/cf/review.cfm";
}

void ECommProviderHosts::SetPaypalLive(const CString& origin)
{
    SetOrKeep(Current().paypalLive, origin, kPaypalLive);
}

void ECommProviderHosts::SetPaypalSandbox(const CString& origin)
{
    SetOrKeep(Current().paypalSandbox, origin, kPaypalSandbox);
}

void ECommProviderHosts::SetRoman(const CString& origin)
{
    SetOrKeep(Current().roman, origin, kRoman);
}

void ECommProviderHosts::SetMalsMainHost(const CString& host)
{
    SetOrKeep(Current().malsMain, host, kMalsMain);
}
