#pragma once

#include <memory>

#include "model/pictures/PictureObject.h"
#include "model/settings/CalendarData.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/kernel/CPtr.h"

// The older picture calendar: one month drawn as a fixed grid (title, day
// names, up to six rows of dates, optional lines) over an optional
// background metafile, in the fonts and colours of a calendar style. Its
// text is not editable; it is drawn from the settings every time.
class CalendarObject : public PictureObject
{
    DECLARE_SERIAL(CalendarObject)

public:
    CalendarObject();
    CalendarObject(const CalendarObject& other);
    CalendarObject& operator=(const CalendarObject&) = delete;
    ~CalendarObject() override;

    // The picture part, the style, the background, the date and the
    // settings.
    void CopyFromCalendar(const CalendarObject& other);

    // Holds the resource (null for none); a background fills a new colour
    // mapper from its metafile.
    void SetBackground(VorelGDI::MetafileResource* resource);
    VorelGDI::MetafileResource* GetBackground() const { return m_pBackground.get(); }
    // Takes the style: its background kind sets the brush, its picture the
    // background (from the "Images" folder of the registry's "Directories").
    void ApplyStyle(const CalendarData& style);
    const CalendarData& GetStyle() const { return m_style; }

    int GetMonth() const { return m_nMonth; }
    void SetMonth(int month) { m_nMonth = month; }
    int GetYear() const { return m_nYear; }
    void SetYear(int year) { m_nYear = year; }
    int GetStartDay() const { return m_nStartDay; }
    void SetStartDay(int day) { m_nStartDay = day; }
    // 0 one letter, 1 three letters, anything else the whole names.
    int GetDayLength() const { return m_nDayLength; }
    void SetDayLength(int length) { m_nDayLength = length; }
    bool GetRoomForText() const { return m_bRoomForText; }
    void SetRoomForText(bool room) { m_bRoomForText = room; }

    // The day name drawn for a column: whole, or cut by the day length.
    CString GetShownDayName(int weekday) const;
    // The height the day names are drawn at for a cell of that size, after
    // the fitting of the longest name (needs the context's fonts).
    int FitDayNameHeight(VorelGDI::CRenderContextStack& context, int cellWidth, int cellHeight) const;

    // ---- DrawObject
    void Serialize(CArchive& ar) override;
    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CString GetDescription() const override;
    CString GetTypeName() const override;
    const CRuntimeClass* GetEditToolClass() const override;
    bool TakeResource(VorelGDI::DocResource* resource) override;
    VorelGDI::DocResource* GetResource() const override;
    void StoreDefaultAttributes(VCAttributesMgr* attributes) override;
    void ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect) override;
    // The rows of what a new object takes from the application's defaults.
    static const AttributeTable<CalendarObject>& GetAttributeTable();
    void CopyFrom(const DrawObject* other) override;
    DrawObject* Clone() const override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    int RenderContent(VorelGDI::CRenderContextStack& context) override;
    void RenderPicture(VorelGDI::CRenderContextStack& context, const CRect& rect) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // A linked background whose file went missing is looked for again in
    // the calendar pictures' folder.
    void RepairBackgroundFile();
    void DrawBackground(VorelGDI::CRenderContextStack& context, const CRect& box);

    Kernel::CPtr<VorelGDI::MetafileResource> m_pBackground;
    CalendarData m_style;
    int m_nMonth = 0;
    int m_nYear = 0;
    int m_nStartDay = 0;
    int m_nDayLength = 0;
    bool m_bRoomForText = true;
};
