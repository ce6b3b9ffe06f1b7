#pragma once

#include "platform/gdi/DocResource.h"
#include "platform/kernel/CPtr.h"
#include "web/navbars/options/ScriptNavBarOption.h"

class WebExportInfo;

// A button drawn from two pictures of one height: the wide left one behind
// the inner span (the span name's variable), the narrow right one behind
// the anchor (the option's name), so the button grows with its text.
template <typename Owner> class AttributeTable;

class ScriptNavBarOptionSlidingDoors : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionSlidingDoors)

public:
    static const AttributeTable<ScriptNavBarOptionSlidingDoors>& GetAttributeTable();

    ScriptNavBarOptionSlidingDoors();
    ScriptNavBarOptionSlidingDoors(const ScriptNavBarOptionSlidingDoors& other);
    ~ScriptNavBarOptionSlidingDoors() override;

    ScriptNavBarOptionSlidingDoors& operator=(const ScriptNavBarOptionSlidingDoors& other)
    {
        Assign(other);
        return *this;
    }
    void Assign(const ScriptNavBarOptionSlidingDoors& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionSlidingDoors(*this); }
    CString GetTypeName() const override { return CString(u"Sliding Doors"); }
    // "left.png;right.png".
    CString GetValueText() const override;
    // The anchor's and the span's variables.
    void CollectExport(ScriptNavBarExportVariables& variables, INavBarExporter* exporter, bool flash, bool quoteMode,
                       const WebEditCommand* command) const override;

    const CString& GetNameSpan() const { return m_strNameSpan; }
    void SetNameSpan(const CString& name) { m_strNameSpan = name; }
    Kernel::CPtr<VorelGDI::DocResource> GetImageLeft() const { return m_pLeft; }
    Kernel::CPtr<VorelGDI::DocResource> GetImageRight() const { return m_pRight; }
    // The picture and a copy of the info (a default one for none).
    void SetImageLeft(VorelGDI::DocResource* picture, const WebExportInfo* info);
    void SetImageRight(VorelGDI::DocResource* picture, const WebExportInfo* info);
    const WebExportInfo& GetExportInfoLeft() const { return *m_pLeftInfo; }
    const WebExportInfo& GetExportInfoRight() const { return *m_pRightInfo; }
    void SetImageLeftResource(VorelGDI::DocResource* picture) { m_pLeft = picture; }
    void SetImageRightResource(VorelGDI::DocResource* picture) { m_pRight = picture; }
    int GetTextHeight() const { return m_nTextHeight; }
    void SetTextHeight(int height) { m_nTextHeight = height; }

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // Each side has an export info, a default one for none.
    void EnsureExportInfos();

    CString m_strNameSpan;
    Kernel::CPtr<VorelGDI::DocResource> m_pLeft;
    std::unique_ptr<WebExportInfo> m_pLeftInfo;
    Kernel::CPtr<VorelGDI::DocResource> m_pRight;
    std::unique_ptr<WebExportInfo> m_pRightInfo;
    int m_nTextHeight = 10;
};
