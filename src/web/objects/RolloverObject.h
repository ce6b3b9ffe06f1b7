#pragma once

#include <array>

#include "model/DrawObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/kernel/CPtr.h"

namespace VorelGDI {
class DocResource;
}
template <typename Owner> class AttributeTable;

// A web button of up to four pictures, one per mouse state, that the
// published page swaps as the pointer moves over, presses and leaves it.
// On the page it shows the picture of one chosen state.
//
// Stored forms: docs/formats.md "Rollover objects".
class RolloverObject : public DrawObject
{
    DECLARE_SERIAL(RolloverObject)

public:
    // The states shown and whether the button is one of a group, after the
    // drawable's rows.
    static const AttributeTable<RolloverObject>& GetAttributeTable();
    static constexpr int kSchema = 1;
    enum State
    {
        Normal = 0,
        Over = 1,
        Down = 2,
        DownOver = 3,
        StateCount = 4
    };

    RolloverObject();
    RolloverObject(const RolloverObject& other);
    ~RolloverObject() override;

    VorelGDI::DocResource* GetStateResource(int state) const;
    void SetStateImage(int state, VorelGDI::DocResource* resource);
    const WebExportInfo& GetStateExportInfo(int state) const;
    // The record itself, for a command that replaces its contents.
    WebExportInfo& GetStateExportInfo(int state);
    // Null gives the state default settings.
    void SetStateExportInfo(int state, const WebExportInfo* settings);
    int GetInitialState() const { return m_nInitialState; }
    void SetInitialState(int state);
    int GetDrawState() const { return m_nDrawState; }
    // The picture shown on the page; its preview is made ready.
    void SetDrawState(int state);
    bool GetRadio() const { return m_bRadio; }
    void SetRadio(bool radio) { m_bRadio = radio; }
    // Unless other is this object: the drawable part and every setting.
    void CopyRollover(const RolloverObject& other);

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CSize GetDefaultSize() const override;
    CString GetDescription() const override;
    void SetPenFill(const VorelGDI::CFill* fill) override;
    void SetPenTransparency(const VorelGDI::CFill* transparency) override;
    void SetBrushFill(const VorelGDI::CFill* fill) override;
    void SetBrushTransparency(const VorelGDI::CFill* transparency) override;
    void SetExtraFill(const VorelGDI::CFill* fill) override;
    void SetExtraTransparency(const VorelGDI::CFill* transparency) override;
    void CopyFrom(const DrawObject* other) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    const CRuntimeClass* GetEditToolClass() const override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    static bool IsState(int state) { return state >= Normal && state < StateCount; }

private:
    // Each state's picture and its export settings, in the archive.
    static void SerializeStates(CArchive& ar, RolloverObject& rollover, int schema);

    std::array<Kernel::CPtr<VorelGDI::DocResource>, StateCount> m_Images;
    std::array<WebExportInfo, StateCount> m_ExportInfo;
    int m_nInitialState = Normal;
    int m_nDrawState = Normal;
    bool m_bRadio = false;
};
