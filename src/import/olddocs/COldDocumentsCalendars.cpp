// The picture calendars of old documents.
#include "import/olddocs/COldDocuments.h"

#include <algorithm>
#include <memory>

#include "document/DornelDoc.h"
#include "model/tables/CalendarDates.h"
#include "model/Spread.h"
#include "model/pictures/CalendarObject.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/CalendarData.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "settings/CalendarMgr.h"

namespace {

// The background style value for which AddCalendar forces a white background colour.
constexpr int kPictureStyle = 2;
// Serves both as a colour and as the mask that keeps the low 24 bits of a stored one: 0x01FF0000
// becomes 0xFF0000.
constexpr DWORD kWhite = 0xFFFFFF;

// The style the record describes, for a name the program's styles lack.
CalendarData StyleFromRecord(const OldRecord& calendar, const CString& name)
{
    CalendarData style;
    // The colours are stored with the day before the month, so the offsets do not rise with the
    // order of the calls.
    style.SetMonthColour(DWORD(calendar.Int32(686)) & kWhite);
    style.SetDayColour(DWORD(calendar.Int32(682)) & kWhite);
    style.SetDatesColour(DWORD(calendar.Int32(690)) & kWhite);
    style.SetLineColour(DWORD(calendar.Int32(694)) & kWhite);
    style.SetBkColour(DWORD(calendar.Int32(698)) & kWhite);
    style.SetBackgroundStyle(calendar.Int32(62));
    // Three fields of 32 stand one after another and end at 682, where the colours begin. An empty
    // name keeps the font that CalendarData starts with.
    const CString fonts[3] = {calendar.Text(586, 32), calendar.Text(618, 32), calendar.Text(650, 32)};
    if (!fonts[0].IsEmpty())
        style.SetMonthFont(fonts[0]);
    if (!fonts[1].IsEmpty())
        style.SetDayFont(fonts[1]);
    if (!fonts[2].IsEmpty())
        style.SetDatesFont(fonts[2]);
    style.SetWantLines(calendar.Int32(702) != 0);
    style.SetStyleName(name);
    return style;
}

} // namespace

// Builds the style completely before applying it, then sets what belongs to this one calendar, and
// places it last. Returns 0, with nothing created, when the page has no spread.
int COldDocuments::AddCalendar(int page, int objectId, const OldRecord& calendar)
{
    Spread* spread = PageSpread(page);
    if (!spread)
        return 0;
    auto* object = new CalendarObject;
    const CString name = calendar.Text(710, 260);
    const CalendarData* known = name.IsEmpty() ? nullptr : GetOldCalendarStyles().Find(name);
    // A copy is taken even of a known style, so the recolouring below stays with this calendar and
    // does not reach the shared styles.
    CalendarData style = known ? *known : StyleFromRecord(calendar, name);
    if (style.GetBackgroundStyle() == kPictureStyle)
        style.SetBkColour(kWhite);

    // The fill recolours the style: a solid one gives its colour to the
    // texts and lines.
    const std::unique_ptr<VorelGDI::CFill> fill = FillFromPattern(0, calendar.Int32(20), calendar.Int32(16));
    style.SetMetafileFill(fill.get());
    if (auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(fill.get())) {
        style.SetMonthColour(solid->GetColour());
        style.SetDayColour(solid->GetColour());
        style.SetDatesColour(solid->GetColour());
        style.SetLineColour(solid->GetColour());
    } else if (dynamic_cast<const VorelGDI::CFillNone*>(fill.get())) {
        // No fill: the shade tints the style's own colours.
        const short tint = short(std::clamp<int>(fill->GetShade(), VorelGDI::CColour::MinTint,
                                                 VorelGDI::CColour::MaxTint));
        // The getters hand out the style's colours as constants, so each is cloned and the clone
        // tinted. The temporary lives until the setter that receives it has returned.
        auto tinted = [tint](const VorelGDI::CColour& colour) {
            std::unique_ptr<VorelGDI::CColour> copy(colour.Clone());
            copy->SetTint(tint);
            return copy;
        };
        style.SetMonthColour(*tinted(style.GetMonthColour()));
        style.SetDayColour(*tinted(style.GetDayColour()));
        style.SetDatesColour(*tinted(style.GetDatesColour()));
        style.SetLineColour(*tinted(style.GetLineColour()));
    }
    // Comes after the last change to the style, since later edits to this local copy are not
    // passed on.
    object->ApplyStyle(style);
    // Only a calendar whose style was not found takes its background picture from the record.
    if (!known) {
        const CString picture = calendar.Text(66, 260);
        if (!picture.IsEmpty()) {
            Kernel::CPtr<VorelGDI::MetafileResource> background(
                new VorelGDI::MetafileResource(m_document.GetResourceManager()));
            // A picture that cannot be read leaves the calendar without one.
            if (background->Create(picture, false, nullptr))
                object->SetBackground(background.get());
        }
    }

    VorelGDI::CLineStyleSolid line;
    line.SetWidth(100);
    object->SetLineStyle(&line);
    ApplyColourMap(*object, calendar, 34);
    // The transparency colour at 30 counts only when the lowest bit at 28 is set.
    if (calendar.Byte(28) & 0x1) {
        VorelGDI::CTransparencyAttributes transparency;
        transparency.SetTransparencyColour(DWORD(calendar.Int32(30)) & kWhite);
        object->SetTransparencyAttributes(transparency);
    }

    // The month and the first weekday index name tables when drawn, so
    // values out of their range keep the calendar's own.
    const int month = calendar.Int32(46);
    // Months count from 0, so with twelve of them 11 is the last accepted value.
    if (month >= 0 && month < CalendarDates::kMonthCount)
        object->SetMonth(month);
    object->SetYear(calendar.Int32(38));
    const int startDay = calendar.Int32(50);
    if (startDay >= 0 && startDay < CalendarDates::kWeekdayCount)
        object->SetStartDay(startDay);
    object->SetDayLength(calendar.Int32(54));
    object->SetRoomForText(calendar.Int32(58) != 0);

    // The contents are complete before the calendar is fitted to its rectangle, and only then does
    // it join the spread and get its id.
    PlaceInRect(*object, ConvertRect(calendar, 0, page));
    Place(object, *spread, objectId);
    return 1;
}
