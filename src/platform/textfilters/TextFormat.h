#pragma once

#include <QUuid>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// A text format files may be imported from.
struct TextFormat
{
    QUuid m_id;
    UINT m_nNameId = 0;
    CString m_strName;
    UINT m_nExtensionId = 0;
    // Without the full stop.
    CString m_strExtension;
    QUuid m_preferredFilter;
};
