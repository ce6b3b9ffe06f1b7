#pragma once

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"
#include "web/navbars/options/ScriptNavBarExportMethod.h"
#include "web/navbars/values/NavBarValueEnums.h"

template <typename Owner> class AttributeTable;
class INavBarExporter;
class PropertyExchange;
class WebEditCommand;
class WebExportInfo;

// A CSS background: colour (none is transparent), picture with how it is
// published, repeat, attachment and position in percent.
class ScriptNavBarBackground : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(ScriptNavBarBackground)

public:
    static const AttributeTable<ScriptNavBarBackground>& GetAttributeTable();

    ScriptNavBarBackground();
    ScriptNavBarBackground(const ScriptNavBarBackground& other);
    explicit ScriptNavBarBackground(const VorelGDI::CColour* colour);
    ScriptNavBarBackground& operator=(const ScriptNavBarBackground& other);
    ~ScriptNavBarBackground() override;

    ScriptNavBarBackground* Clone() const { return new ScriptNavBarBackground(*this); }
    // The defaults; the export info is dropped (the caller gives one).
    void Reset();
    void Clear();
    void Assign(const ScriptNavBarBackground& other);

    const VorelGDI::CColour* GetColour() const { return m_pColour.get(); }
    void SetColour(const VorelGDI::CColour* colour);
    VorelGDI::DocResource* GetPicture() const { return m_pPicture.get(); }
    void SetPicture(VorelGDI::DocResource* picture) { m_pPicture = picture; }
    const WebExportInfo* GetExportInfo() const { return m_pExportInfo.get(); }
    // Keeps the info (taking it over); the old one is deleted, or handed
    // back when deleteOld is clear.
    WebExportInfo* SetExportInfo(WebExportInfo* info, bool deleteOld);
    int GetRepeat() const { return m_nRepeat; }
    void SetRepeat(int repeat) { m_nRepeat = repeat; }
    int GetAttachment() const { return m_nAttachment; }
    void SetAttachment(int attachment) { m_nAttachment = attachment; }
    int GetXPosition() const { return m_nXPosition; }
    int GetYPosition() const { return m_nYPosition; }
    void SetPosition(int x, int y)
    {
        m_nXPosition = x;
        m_nYPosition = y;
    }

    virtual bool operator==(const ScriptNavBarBackground& other) const;
    bool operator!=(const ScriptNavBarBackground& other) const { return !(*this == other); }

    // The colour name and picture title; "Transparent" for neither.
    CString GetDisplayText() const;
    // The value of a "background" declaration; publishing the picture
    // through the exporter.
    CString GetCssValue(ScriptNavBarExportMethod method, INavBarExporter* exporter,
                        const WebEditCommand* command) const;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    std::unique_ptr<VorelGDI::CColour> m_pColour;
    Kernel::CPtr<VorelGDI::DocResource> m_pPicture;
    std::unique_ptr<WebExportInfo> m_pExportInfo;
    int m_nRepeat = Repeat_xy;
    int m_nAttachment = Attachment_Scroll;
    int m_nXPosition = 0;
    int m_nYPosition = 0;
};
