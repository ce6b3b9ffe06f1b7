#pragma once

#include <memory>

#include "platform/ui/CPropertySheet.h"

class Border;
class DornelDoc;
class ObjectStyleBorder;

// "Line and Border" holding the style border page alone: the style
// attribute editor's dialog for a style's border.
class ObjectStyleBorderDlg : public CPropertySheet
{
    Q_OBJECT

public:
    // The page starts from the border (null for none).
    ObjectStyleBorderDlg(DornelDoc* document, const Border* border, QWidget* parent = nullptr);
    ~ObjectStyleBorderDlg() override;

    ObjectStyleBorder* GetBorderPage() const { return m_pPage.get(); }

    // The style border editor: the dialog on the border; true on OK with
    // the page's border (null for none) in result.
    static bool EditStyleBorder(DornelDoc& document, const Border* border, std::unique_ptr<Border>& result);

private:
    std::unique_ptr<ObjectStyleBorder> m_pPage;
};
