#include "platform/kernel/DocumentLimits.h"

#include <QLocale>

namespace Kernel {

CString OverLimitReason(DocumentLimit limit)
{
    const DocumentLimitRow& row = kDocumentLimits[static_cast<int>(limit)];
    // Digits as the file's reader counts them, whatever the user's locale.
    return CString(QStringLiteral("over a limit: more than %1 %2")
                       .arg(QLocale::c().toString(row.maximum), QString::fromLatin1(row.counted)));
}

} // namespace Kernel
