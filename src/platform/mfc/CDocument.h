#pragma once

#include "platform/mfc/CObject.h"

// Base of the program's documents. The document layer builds on it; an
// archive carries one in m_pDocument.
class CDocument : public CObject
{
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument() = default;
    ~CDocument() override = default;
};
