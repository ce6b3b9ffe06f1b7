#pragma once

#include "platform/mfc/CPoint.h"
#include "web/objects/PopupRolloverBaseObject.h"
#include "web/objects/PopupRolloverPicture.h"

template <typename Owner> class AttributeTable;

// The picture a pop-up rollover shows when the pointer is over its
// trigger, placed at its offset from the trigger. On the page it shows
// faintly, except while its image is being published.
class PopupRolloverDrawObject : public PopupRolloverBaseObject
{
    DECLARE_SERIAL(PopupRolloverDrawObject)

public:
    // The offset and the publishing state, after the drawable's rows.
    static const AttributeTable<PopupRolloverDrawObject>& GetAttributeTable();
    static constexpr int kSchema = 0;

    PopupRolloverDrawObject();
    PopupRolloverDrawObject(const PopupRolloverDrawObject& other);
    ~PopupRolloverDrawObject() override;

    VorelGDI::DocResource* GetPopupResource() const { return m_Picture.GetImage(); }
    void SetImage(VorelGDI::DocResource* resource);
    const WebExportInfo& GetImageExportInfo() const { return m_Picture.GetExportInfo(); }
    // The record itself, for a command that replaces its contents.
    WebExportInfo& GetImageExportInfo() { return m_Picture.GetExportInfo(); }
    // Null gives default settings.
    void SetImageExportInfo(const WebExportInfo* settings) { m_Picture.SetExportInfo(settings); }
    const CPoint& GetRelativeOffset() const { return m_RelativeOffset; }
    void SetRelativeOffset(const CPoint& offset) { m_RelativeOffset = offset; }
    bool GetExportingImage() const { return m_bExportingImage; }
    void SetExportingImage(bool on) { m_bExportingImage = on; }
    void CopyPopupPicture(const PopupRolloverDrawObject& other);

    // DrawObject operations.
    CSize GetDefaultSize() const override;
    void CopyFrom(const DrawObject* other) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    DrawObject* Clone() const override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    static void SerializePicture(CArchive& ar, PopupRolloverDrawObject& picture, int schema);

    PopupRolloverPicture m_Picture;
    CPoint m_RelativeOffset;
    bool m_bExportingImage = false;
};
