/*
 * A line style that draws nothing: it starts with width 0, which is also its default, and answers
 * true to IsNone, so callers need not judge by the width. It adds no state.
 */
#pragma once

#include "platform/gdi/lines/CLineStyle.h"

namespace VorelGDI {

// No line.
class CLineStyleNone : public CLineStyle
{
    DECLARE_SERIAL(CLineStyleNone)

public:
    static const AttributeTable<CLineStyleNone>& GetAttributeTable();
    CLineStyleNone() : CLineStyle(0) {}
    CLineStyleNone(const CLineStyleNone&) = default;
    CLineStyleNone& operator=(const CLineStyleNone&) = default;

    CLineStyleNone* Clone() const override { return new CLineStyleNone(*this); }
    bool IsNone() const override { return true; }

protected:
    int GetDefaultWidth() const override { return 0; }
};

} // namespace VorelGDI
