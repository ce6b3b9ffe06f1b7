#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class IClassProperty;
class PropertyExchange;
template <typename Owner> class AttributeTable;

// The target types by their names in property streams: entry i names type
// i, and the empty name last ends the table. Built before any document is
// read; nothing changes it.
extern const Kernel::EnumName HyperlinkTargetTypeNames[8];

// Where a link opens: the same window, a frame, a new or named window, an
// inline frame on a page, or the site's default.
class HyperlinkTarget : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(HyperlinkTarget)

public:
    enum TargetKind
    {
        Self = 0,
        Parent = 1,
        Top = 2,
        New = 3,
        Named = 4,
        IFrame = 5,
        Default = 6
    };

    explicit HyperlinkTarget(int targetType = Self, const char16_t* targetName = nullptr, int activeFramePage = -1,
                             const char16_t* activeFrame = nullptr);
    HyperlinkTarget(const HyperlinkTarget& other);
    HyperlinkTarget& operator=(const HyperlinkTarget& other);
    ~HyperlinkTarget() override = default;

    // The HTML target text; empty for the site's default, so that no
    // attribute is written.
    CString GetTargetString() const;
    // Types 4 and 5 compare names ignoring case; frame names count only
    // while the active-frame page is 0 or below.
    virtual bool IsEqual(const HyperlinkTarget& other) const;

    // The target-window string of older link archives and of text links.
    void SetFromTargetString(const CString& text);

    int GetTargetType() const { return m_nTargetType; }
    void SetTargetType(int type) { m_nTargetType = type; }
    const CString& GetTargetName() const { return m_strTargetName; }
    void SetTargetName(const CString& name) { m_strTargetName = name; }
    int GetActiveFramePage() const { return m_nActiveFramePage; }
    void SetActiveFramePage(int page) { m_nActiveFramePage = page; }
    const CString& GetActiveFrame() const { return m_strActiveFrame; }
    void SetActiveFrame(const CString& frame) { m_strActiveFrame = frame; }

    // The type's name; empty for a type of no name.
    static CString GetTargetTypeName(int type);
    // False, with the type unchanged, for a name of no type.
    static bool GetTargetTypeFromName(const CString& name, int& type);
    // "TargetType": the type's name, left out for the same window unless
    // the node writes all values.
    static void WriteTargetTypeProperty(IClassProperty* node, int type);
    // A missing key or a name of no type gives the same window and false.
    static bool ReadTargetTypeProperty(IClassProperty* node, int& type);

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<HyperlinkTarget>& GetAttributeTable();

private:

    int m_nTargetType = Self;
    CString m_strTargetName;
    int m_nActiveFramePage = -1;
    CString m_strActiveFrame;
};
