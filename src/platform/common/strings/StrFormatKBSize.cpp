/*
 * Formats a byte count as grouped kilobytes, cut to fit a buffer.
 */
#include "platform/common/strings/StrFormatKBSize.h"

#include <QLocale>

CString StrFormatKBSizeW(std::uint64_t bytes, int bufferLength)
{
    if (bufferLength <= 0)
        return CString();
    // Adding 1023 before dividing could overflow; the remainder test cannot. 1025 bytes give 2.
    const std::uint64_t kilobytes = bytes / 1024 + (bytes % 1024 != 0 ? 1 : 0);
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    const QString text = locale.toString(static_cast<qulonglong>(kilobytes)) + QStringLiteral(" KB");
    return CString(text.left(bufferLength - 1));
}
