#pragma once

#include <memory>

#include "platform/mfc/CString.h"
#include "platform/ui/VCResourceDialog.h"

class DornelDoc;
class QComboBox;
class QSpinBox;
class ScriptNavBarBorder;
class VUIColourButton;

// "Underline": the bottom side of a border: style, width and colour. The
// other sides are never touched. The opener takes a copy of GetBorder.
class ScriptNavBarUnderlineCDialog : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20786,
        IDC_STYLE = 25685,
        IDC_WIDTH = 25688,
        IDC_COLOUR = 25681,
    };
    static constexpr int kBottom = 2;

    ScriptNavBarUnderlineCDialog(DornelDoc* document, const ScriptNavBarBorder* border, const CString* caption,
                                 QWidget* parent = nullptr);
    ~ScriptNavBarUnderlineCDialog() override;

    const ScriptNavBarBorder* GetBorder() const { return m_pBorder.get(); }
    void OnColour();

    QComboBox* GetStyleBox() const { return m_pStyle; }
    QSpinBox* GetWidthEdit() const { return m_pWidth; }

protected:
    BOOL OnInitDialog() override;

private:
    DornelDoc* m_pDocument;
    const CString* m_pCaption;
    std::unique_ptr<ScriptNavBarBorder> m_pBorder;
    QComboBox* m_pStyle = nullptr;
    QSpinBox* m_pWidth = nullptr;
    VUIColourButton* m_pColour = nullptr;
};
