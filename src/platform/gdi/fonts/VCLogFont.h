#pragma once

#include "platform/common/VCObject.h"
#include "platform/gdi/fonts/LOGFONT.h"

class PropertyExchange;

// A logical font stored as a class value of a property tree (the "logfont"
// of an embedded font).
class VCLogFont : public VCObject
{
    DECLARE_DYNCREATE(VCLogFont)

public:
    VCLogFont() = default;
    explicit VCLogFont(const LOGFONT& font) : m_font(font) {}

    const LOGFONT& Get() const { return m_font; }
    void Set(const LOGFONT& font) { m_font = font; }

    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

private:
    bool ExchangeProperties(PropertyExchange& ex);

    LOGFONT m_font;
};
