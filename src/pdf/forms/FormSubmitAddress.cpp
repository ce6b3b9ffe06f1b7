/*
 * Builds and takes apart submit addresses from one shared prefix, so both directions agree on
 * where the form ID begins.
 */
#include "pdf/forms/FormSubmitAddress.h"

#include <QUrl>

namespace FormSubmitAddress {

namespace {
QString Prefix(const CString& serviceAddress)
{
    return serviceAddress.ToQString() + QStringLiteral("?formid=");
}
} // namespace

CString Build(const CString& serviceAddress, const CString& formId)
{
    return CString(Prefix(serviceAddress) + QString::fromLatin1(QUrl::toPercentEncoding(formId.ToQString())));
}

bool Read(const CString& serviceAddress, const CString& url, CString& formId)
{
    const QString prefix = Prefix(serviceAddress);
    if (!url.ToQString().startsWith(prefix))
        return false;
    // Only the part after the prefix is decoded: "a%26b" gives "a&b". On a mismatch formId stays
    // untouched.
    formId = CString(QUrl::fromPercentEncoding(url.ToQString().mid(prefix.size()).toUtf8()));
    return true;
}

} // namespace FormSubmitAddress
