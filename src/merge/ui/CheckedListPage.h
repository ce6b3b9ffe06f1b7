#pragma once

#include "platform/ui/CPropertyPage.h"

class QTreeWidget;

// A page of the photo wizard holding one list of ticked rows under a single
// heading, with "Select &All", "Select N&one" and "&Toggle Select".
class CheckedListPage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_SELECT_ALL = 26620,
        IDC_SELECT_NONE = 26621,
        IDC_TOGGLE = 26622,
    };

    CheckedListPage(UINT templateId, UINT listId, UINT headingId);
    ~CheckedListPage() override;

    QTreeWidget* GetList() const { return m_pList; }
    // The ticked rows' texts, in row order.
    QStringList GetTicked() const;
    // Indexes of the ticked rows.
    std::vector<int> GetTickedRows() const;

protected:
    BOOL OnInitDialog() override;
    void SetRows(const QStringList& texts);

private:
    UINT m_nListId;
    UINT m_nHeadingId;
    QTreeWidget* m_pList = nullptr;
};
