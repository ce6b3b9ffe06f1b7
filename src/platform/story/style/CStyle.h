#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"

class PropertyExchange;

namespace Story {

// A named text style: what it changes on the style it is based on. A
// paragraph style carries a paragraph delta and a glyph delta for its text;
// a character style only a glyph delta. Styles are shared by reference;
// the sheet owns the ones it lists and changes them only through itself.
class CStyle : public VCObject, public PropertyExchangeHandler, public Kernel::CRefCount
{
    DECLARE_SERIAL(CStyle)
public:
    CStyle() = default;
    CStyle(const CString& name, bool paragraph) : m_strName(name), m_bPara(paragraph) {}
    CStyle(const CStyle& other);
    CStyle& operator=(const CStyle& other);

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    // Empty when the style stands on the defaults alone.
    const CString& GetBasedOn() const { return m_strBasedOn; }
    void SetBasedOn(const CString& name) { m_strBasedOn = name; }
    // The style a new paragraph takes after one in this style; empty for
    // this style itself.
    const CString& GetNextStyle() const { return m_strNext; }
    void SetNextStyle(const CString& name) { m_strNext = name; }
    bool IsPara() const { return m_bPara; }
    void SetIsPara(bool paragraph) { m_bPara = paragraph; }
    // A fourth name carried with the style and kept as it is: a new
    // paragraph style follows on to itself, a character style to nothing.
    const CString& GetFollowOn() const { return m_strFollowOn; }
    void SetFollowOn(const CString& name) { m_strFollowOn = name; }
    // Above kListedPriority the studio always lists the style.
    enum : int { kListedPriority = 10 };
    int GetListingPriority() const { return m_nPriority; }
    void SetListingPriority(int priority) { m_nPriority = priority; }

    const CGlyphAttsDelta& GetGlyphAttsDelta() const { return m_glyph; }
    const CParaAttsDelta& GetParaAttsDelta() const { return m_para; }
    // Null clears the delta. A paragraph delta on a character style is
    // refused (std::logic_error): it would never reach any text.
    void SetGlyphAttsDelta(const CGlyphAttsDelta* delta);
    void SetParaAttsDelta(const CParaAttsDelta* delta);

    Kernel::CPtr<CStyle> Clone() const { return Kernel::CPtr<CStyle>(new CStyle(*this)); }
    bool operator==(const CStyle& other) const;
    bool operator!=(const CStyle& other) const { return !(*this == other); }

    void Serialize(CArchive& ar) override;
    // A read starts from a new style and changes this one only when the
    // whole node was accepted.
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    bool ExchangeValues(PropertyExchange& ex);
    CString m_strName;
    CString m_strBasedOn;
    CString m_strNext;
    bool m_bPara = true;
    CString m_strFollowOn;
    int m_nPriority = kListedPriority;
    CGlyphAttsDelta m_glyph;
    CParaAttsDelta m_para;
};

} // namespace Story
