#pragma once

#include <memory>

#include "web/objects/PopupRolloverBaseObject.h"
#include "web/objects/PopupRolloverPicture.h"

class PopupRolloverDrawObject;
class PopupRolloverTextObject;
template <typename Owner> class AttributeTable;

// A picture on the page that, in the published page, shows a second
// picture and a text box when the pointer moves over it. It owns the two
// companions, which are not children in the object tree.
//
// Stored forms: docs/formats.md "Pop-up rollovers".
class PopupRolloverObject : public PopupRolloverBaseObject
{
    DECLARE_SERIAL(PopupRolloverObject)

public:
    // The companions and the placing flags, after the drawable's rows.
    static const AttributeTable<PopupRolloverObject>& GetAttributeTable();
    static constexpr int kSchema = 0;

    PopupRolloverObject();
    PopupRolloverObject(const PopupRolloverObject& other);
    ~PopupRolloverObject() override;

    VorelGDI::DocResource* GetPopupResource() const { return m_Picture.GetImage(); }
    void SetImage(VorelGDI::DocResource* resource);
    const WebExportInfo& GetImageExportInfo() const { return m_Picture.GetExportInfo(); }
    // The record itself, for a command that replaces its contents.
    WebExportInfo& GetImageExportInfo() { return m_Picture.GetExportInfo(); }
    // Null gives default settings.
    void SetImageExportInfo(const WebExportInfo* settings) { m_Picture.SetExportInfo(settings); }
    PopupRolloverDrawObject& GetPopupDrawObject() const { return *m_pPopupDrawObject; }
    PopupRolloverTextObject& GetPopupTextObject() const { return *m_pPopupTextObject; }
    bool GetIsInitialised() const { return m_bIsInitialised; }
    void SetIsInitialised(bool on) { m_bIsInitialised = on; }
    bool GetShowImage() const { return m_bShowImage; }
    void SetShowImage(bool on) { m_bShowImage = on; }
    bool GetIsPositionRelative() const { return m_bIsPositionRelative; }
    void SetIsPositionRelative(bool on) { m_bIsPositionRelative = on; }
    // With relative positions on, each companion goes to the trigger's
    // place plus its offset; its own size stays.
    void PositionPopupsRelative();
    void CopyPopupRollover(const PopupRolloverObject& other);

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    CSize GetDefaultSize() const override;
    void SetPenFill(const VorelGDI::CFill* fill) override;
    void SetPenTransparency(const VorelGDI::CFill* transparency) override;
    void SetBrushFill(const VorelGDI::CFill* fill) override;
    void SetBrushTransparency(const VorelGDI::CFill* transparency) override;
    void SetExtraFill(const VorelGDI::CFill* fill) override;
    void SetExtraTransparency(const VorelGDI::CFill* transparency) override;
    void CopyFrom(const DrawObject* other) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    const CRuntimeClass* GetEditToolClass() const override;
    DrawObject* Clone() const override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    static void SerializePicture(CArchive& ar, PopupRolloverObject& rollover, int schema);

    PopupRolloverPicture m_Picture;
    std::unique_ptr<PopupRolloverDrawObject> m_pPopupDrawObject;
    std::unique_ptr<PopupRolloverTextObject> m_pPopupTextObject;
    bool m_bIsInitialised = false;
    bool m_bShowImage = true;
    bool m_bIsPositionRelative = false;
};
