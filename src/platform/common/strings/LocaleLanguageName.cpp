/*
 * Translates between Windows language ids and ICU locales, in one direction to a readable name and
 * in the other to the user's own id.
 */
#include "platform/common/strings/LocaleLanguageName.h"

#include <unicode/uloc.h>

#include <QLocale>
#include <QString>

CString GetLocaleLanguageName(int languageId)
{
    if (languageId <= 0)
        return CString();
    char locale[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        uloc_getLocaleForLCID(static_cast<uint32_t>(languageId), locale, ULOC_FULLNAME_CAPACITY, &status);
    if (U_FAILURE(status) || length <= 0)
        return CString();
    // An id of an unknown sublanguage maps to its language alone: that is
    // not the system knowing the id.
    if (static_cast<int>(uloc_getLCID(locale)) != languageId)
        return CString();
    UChar name[256] = {};
    // ICU calls do nothing when handed a failing status, so each one starts from U_ZERO_ERROR.
    status = U_ZERO_ERROR;
    const int32_t nameLength = uloc_getDisplayName(locale, "en", name, 256, &status);
    if (U_FAILURE(status) || nameLength <= 0)
        return CString();
    // The length is passed along, so a name that fills all 256 units needs no terminator.
    return CString(QString::fromUtf16(reinterpret_cast<const char16_t*>(name), nameLength));
}

int GetUserDefaultLanguageId()
{
    // QLocale gives names such as en_US, which ICU maps to 1033.
    const QByteArray name = QLocale::system().name().toLatin1();
    return name.isEmpty() ? 0 : static_cast<int>(uloc_getLCID(name.constData()));
}
