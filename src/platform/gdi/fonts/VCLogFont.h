#pragma once

#include "platform/common/VCObject.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/kernel/PropertyExchangeHandler.h"

class PropertyExchange;

// A logical font stored as a class value of a property tree (the "logfont"
// of an embedded font).
class VCLogFont : public VCObject, public PropertyExchangeHandler
{
    DECLARE_DYNCREATE(VCLogFont)

public:
    VCLogFont() = default;
    explicit VCLogFont(const LOGFONT& font) : m_font(font) {}

    const LOGFONT& Get() const { return m_font; }
    void Set(const LOGFONT& font) { m_font = font; }

    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    LOGFONT m_font;
};
