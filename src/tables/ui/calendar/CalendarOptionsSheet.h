#pragma once

#include <memory>
#include <vector>

#include "commands/tables/CalendarOptions.h"
#include "platform/ui/CPropertySheet.h"

class CPropertyPage;
class DornelDoc;
namespace Table {
class TableFormat;
}

// Every setting of a table calendar on six pages: steps with Back, Next and
// Finish when a calendar is made, tabs with OK when one is edited. The
// sheet only keeps the values; its callers fill it and read it back.
class CalendarOptionsSheet : public CPropertySheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 1411,
        IDS_PROPERTIES = 1404,
    };

    CalendarOptionsSheet(DornelDoc* document, bool wizard, QWidget* parent = nullptr);
    ~CalendarOptionsSheet() override;

    DornelDoc* GetDocument() const { return m_pDocument; }
    bool IsWizardSheet() const { return m_bWizard; }
    CalendarOptions& Options() { return m_options; }
    const CalendarOptions& Options() const { return m_options; }

    // Choices as the pages show them: room to write 0 yes, 1 no; day names
    // 0 initials ("DayLen" 1), 1 abbreviated (3), 2 whole (0); dates 0
    // cardinal, 1 ordinal.
    int GetRoomToWriteChoice() const { return m_options.roomForText ? 0 : 1; }
    void SetRoomToWriteChoice(int choice) { m_options.roomForText = choice == 0; }
    int GetDayNameChoice() const;
    void SetDayNameChoice(int choice);
    int GetDateChoice() const { return m_options.showOrdinals ? 1 : 0; }
    void SetDateChoice(int choice) { m_options.showOrdinals = choice == 1; }

    // Keeps a clone, of the document's default calendar format for null.
    void SetTableFormat(const Table::TableFormat* format);
    const Table::TableFormat* GetTableFormat() const { return m_pFormat.get(); }

    INT_PTR DoModal() override;

private:
    DornelDoc* m_pDocument;
    bool m_bWizard;
    CalendarOptions m_options;
    std::unique_ptr<Table::TableFormat> m_pFormat;
    std::vector<std::unique_ptr<CPropertyPage>> m_pages;
};
