#pragma once

#include <memory>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

namespace VorelGDI {
class CColour;
class CFill;
} // namespace VorelGDI

// One named calendar style of the picture calendar: whether grid lines are
// drawn, the background kind with its picture, the three fonts, the four
// text and line colours and the background colour, and an extra fill that
// recolours the picture. Stored as one text of eleven comma-separated
// columns (Parse).
class CalendarData
{
public:
    CalendarData();
    CalendarData(const CalendarData& other);
    CalendarData& operator=(const CalendarData& other);
    virtual ~CalendarData();

    // kind, picture, three fonts, five lower-case hexadecimal colours
    // (month, day, dates, lines, background), flag.
    void Parse(const CString& text);
    // Reads the digits from the last; anything but "0123456789abcdef"
    // counts as 0. The RRGGBB value comes back as a colour word (red low).
    static DWORD ParseHexColour(const CString& text);

    bool GetWantLines() const { return m_bWantLines; }
    void SetWantLines(bool want) { m_bWantLines = want; }
    // 0 no background fill; any other kind a solid background colour.
    int GetBackgroundStyle() const { return m_nBackgroundStyle; }
    void SetBackgroundStyle(int style) { m_nBackgroundStyle = style; }
    // A file name in the calendar pictures' folder; empty or "-" for none.
    const CString& GetBackgroundFile() const { return m_strBackgroundFile; }
    void SetBackgroundFile(const CString& file) { m_strBackgroundFile = file; }
    const CString& GetMonthFont() const { return m_strMonthFont; }
    void SetMonthFont(const CString& font) { m_strMonthFont = font; }
    const CString& GetDayFont() const { return m_strDayFont; }
    void SetDayFont(const CString& font) { m_strDayFont = font; }
    const CString& GetDatesFont() const { return m_strDatesFont; }
    void SetDatesFont(const CString& font) { m_strDatesFont = font; }
    const CString& GetStyleName() const { return m_strStyleName; }
    void SetStyleName(const CString& name) { m_strStyleName = name; }
    // True when a picture file is named (neither empty nor "-").
    bool HasBackgroundFile() const;

    const VorelGDI::CColour& GetDayColour() const { return *m_pDayColour; }
    const VorelGDI::CColour& GetMonthColour() const { return *m_pMonthColour; }
    const VorelGDI::CColour& GetDatesColour() const { return *m_pDatesColour; }
    const VorelGDI::CColour& GetLineColour() const { return *m_pLineColour; }
    const VorelGDI::CColour& GetBkColour() const { return *m_pBkColour; }
    // A new RGB colour of the word.
    void SetDayColour(DWORD word);
    void SetMonthColour(DWORD word);
    void SetDatesColour(DWORD word);
    void SetLineColour(DWORD word);
    void SetBkColour(DWORD word);
    // Clones of the given colours.
    void SetDayColour(const VorelGDI::CColour& colour);
    void SetMonthColour(const VorelGDI::CColour& colour);
    void SetDatesColour(const VorelGDI::CColour& colour);
    void SetLineColour(const VorelGDI::CColour& colour);
    void SetBkColour(const VorelGDI::CColour& colour);
    // Null when none.
    const VorelGDI::CFill* GetMetafileFill() const { return m_pMetafileFill.get(); }
    // Keeps a clone; a no-fill (or null) leaves none.
    void SetMetafileFill(const VorelGDI::CFill* fill);

private:
    bool m_bWantLines = true;
    int m_nBackgroundStyle = 0;
    CString m_strBackgroundFile;
    CString m_strMonthFont;
    CString m_strDayFont;
    CString m_strDatesFont;
    CString m_strStyleName;
    std::unique_ptr<VorelGDI::CColour> m_pDayColour;
    std::unique_ptr<VorelGDI::CColour> m_pMonthColour;
    std::unique_ptr<VorelGDI::CColour> m_pDatesColour;
    std::unique_ptr<VorelGDI::CColour> m_pLineColour;
    std::unique_ptr<VorelGDI::CColour> m_pBkColour;
    std::unique_ptr<VorelGDI::CFill> m_pMetafileFill;
};
