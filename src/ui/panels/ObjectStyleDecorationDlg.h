#pragma once

#include <memory>

#include "platform/ui/CPropertySheet.h"

class DecorationObject;
class DornelDoc;
class ObjectStyleDecoration;

// "Line and Border" holding the style decoration page alone: the style
// attribute editor's dialog for a style's decoration.
class ObjectStyleDecorationDlg : public CPropertySheet
{
    Q_OBJECT

public:
    // The page starts from the decoration (null for none).
    ObjectStyleDecorationDlg(DornelDoc* document, const DecorationObject* decoration,
                             QWidget* parent = nullptr);
    ~ObjectStyleDecorationDlg() override;

    ObjectStyleDecoration* GetDecorationPage() const { return m_pPage.get(); }

    // The style decoration editor: the dialog on the decoration; true on OK
    // with the page's decoration (null for none) in result.
    static bool EditStyleDecoration(DornelDoc& document, const DecorationObject* decoration,
                                    std::unique_ptr<DecorationObject>& result);

private:
    std::unique_ptr<ObjectStyleDecoration> m_pPage;
};
