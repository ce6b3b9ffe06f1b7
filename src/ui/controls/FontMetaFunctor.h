#pragma once

#include "platform/gdi/fonts/VCFont.h"
#include "platform/mfc/CString.h"

// A test the font list's search applies to each font.
class FontMetaFunctor
{
public:
    virtual ~FontMetaFunctor() = default;
    virtual bool operator()(const VCFont& font) = 0;
};

// The name tests sit in a namespace of their own: the gallery's search has
// classes of the same names, and two program-wide classes of one name
// would share one set of virtual functions.
namespace FontSearch {

// The face name holds the text, ignoring case.
class ContainsFunctor : public FontMetaFunctor
{
public:
    explicit ContainsFunctor(const CString& text) : m_strText(text) {}
    bool operator()(const VCFont& font) override
    {
        return font.GetFaceName().ToQString().contains(m_strText.ToQString(), Qt::CaseInsensitive);
    }

private:
    CString m_strText;
};

// The face name begins with the text, ignoring case.
class StartsWithFunctor : public FontMetaFunctor
{
public:
    explicit StartsWithFunctor(const CString& text) : m_strText(text) {}
    bool operator()(const VCFont& font) override
    {
        return font.GetFaceName().ToQString().startsWith(m_strText.ToQString(), Qt::CaseInsensitive);
    }

private:
    CString m_strText;
};

} // namespace FontSearch

// The family's own traits.
class IsFontBold : public FontMetaFunctor
{
public:
    bool operator()(const VCFont& font) override { return font.GetBold(); }
};

class IsFontItalic : public FontMetaFunctor
{
public:
    bool operator()(const VCFont& font) override { return font.GetItalic(); }
};

class IsFontRaster : public FontMetaFunctor
{
public:
    bool operator()(const VCFont& font) override { return font.IsRaster(); }
};

class IsFontMonospaced : public FontMetaFunctor
{
public:
    bool operator()(const VCFont& font) override { return font.IsMonospaced(); }
};

class IsFontWebSafe : public FontMetaFunctor
{
public:
    bool operator()(const VCFont& font) override { return font.GetWebExportStrategy() == VCFont::WebSafe; }
};

class IsFontTrueType : public FontMetaFunctor
{
public:
    bool operator()(const VCFont& font) override { return font.IsTrueType(); }
};

class IsFontSymbol : public FontMetaFunctor
{
public:
    bool operator()(const VCFont& font) override { return font.IsSymbolFont(); }
};

class IsFontDevice : public FontMetaFunctor
{
public:
    bool operator()(const VCFont& font) override { return font.IsDevice(); }
};

class IsFontType1 : public FontMetaFunctor
{
public:
    bool operator()(const VCFont& font) override { return font.IsType1(); }
};

// The lists hold installed fonts only, so none is missing.
class IsFontMissing : public FontMetaFunctor
{
public:
    bool operator()(const VCFont&) override { return false; }
};
