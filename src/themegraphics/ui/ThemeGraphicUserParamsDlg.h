#pragma once

#include <memory>
#include <vector>

#include "model/themegraphics/ThemeGraphicParams.h"
#include "platform/kernel/CPtr.h"
#include "platform/ui/CPropertySheet.h"

class DornelDoc;
class ReplaceThemeGraphicParamsBaseCmd;
class ThemeGraphicUser;
class ThemeGraphicUserParamsPage;

// The settings of one object drawn from a theme graphic: a page for each
// parameter its definition lets the user set, at the object's level and,
// for fonts, fills and colours, at its type's and its set's. Preview shows
// the values in the document without recording them; OK records the
// levels that changed as one undo step; Cancel leaves the document as it
// was.
class ThemeGraphicUserParamsDlg : public CPropertySheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 5721,
        IDS_PREVIEW = 4661
    };

    ThemeGraphicUserParamsDlg(QWidget* parent, ThemeGraphicUser* user);
    ~ThemeGraphicUserParamsDlg() override;

    INT_PTR DoModal() override;

    // The values the dialog started from: the object's own, its
    // definition's and its set's (level 0, 1, 2).
    const ThemeGraphicParams& GetLevelParams(int level) const { return m_reference[level]; }
    const ThemeGraphicParams& GetObjectParams() const { return m_reference[0]; }
    const std::vector<std::unique_ptr<ThemeGraphicUserParamsPage>>& GetPages() const { return m_pages; }

    // The page values in the document, outside the undo history.
    void Preview();
    // The document of the object (for the pages' dialogs).
    DornelDoc* GetDocument() const;

protected:
    BOOL OnInitDialog() override;
    void OnSheetClosing(int result) override;

private:
    void UndoPreviews();
    // The commands of the levels whose values the pages change.
    std::vector<Kernel::CPtr<ReplaceThemeGraphicParamsBaseCmd>> MakeCommands();
    void Commit();

    ThemeGraphicUser* m_pUser;
    std::vector<Kernel::CPtr<ReplaceThemeGraphicParamsBaseCmd>> m_previews;
    std::vector<std::unique_ptr<ThemeGraphicUserParamsPage>> m_pages;
    ThemeGraphicParams m_reference[3];
};
