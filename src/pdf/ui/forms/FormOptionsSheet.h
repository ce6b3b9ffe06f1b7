#pragma once

#include <memory>
#include <vector>

#include "platform/ui/VUIPropSheet.h"

class CmdTransaction;
class DornelDoc;
class Selection;

// The options of the selected PDF form fields, one sheet for any number of
// them: the pages that apply to every selected kind, and for one field its
// actions and scripts. Each page runs its changes in the form command's
// transaction.
class FormOptionsSheet : public VUIPropSheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 2702,
    };
    static constexpr int kAllPages = 4095;

    FormOptionsSheet(CmdTransaction* transaction, DornelDoc* document, Selection* selection,
                     QWidget* parent = nullptr);
    ~FormOptionsSheet() override;

    // Cancel takes back what the pages ran at once (a format changed, say)
    // unless the sheet can only be closed by then.
    INT_PTR DoModal() override;

    // 4095 narrowed by the option pages of every selected field.
    static int PageMask(const Selection& selection);

    // The first page of the class; null when the sheet has none.
    template <class Page> Page* FindPage() const
    {
        for (int i = 0; i < GetPageCount(); ++i)
            if (auto* page = dynamic_cast<Page*>(GetPage(i)))
                return page;
        return nullptr;
    }
    // Whether the format page's category is Number.
    bool IsNumberFormat() const;
    // The text field page's default text, or the combo box page's items,
    // begin with a number; false with neither page.
    bool AreDefaultsNumeric() const;
    bool CheckDefaultsAgainstFormat() const;

    // A text begins with a number; a combo box item also passes when it
    // holds nothing but blanks.
    static bool BeginsWithNumber(const QString& text, bool blanksPass);

private:
    CmdTransaction* m_pTransaction;
    std::vector<std::unique_ptr<CPropertyPage>> m_pages;
};
