/*
 * Declares the dialog form of the decoration editor, which adds a caption, a layout and OK
 * handling to the shared template.
 */
#pragma once

#include "platform/ui/services/VCResourceDialog.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarTextDecorationDlg.h"

class DornelDoc;

// "Text Decoration": the value dialog of a text decoration row.
class ScriptNavBarTextDecorationCDialog : public ScriptNavBarTextDecorationDlg<VCResourceDialog>
{
public:
    enum : UINT
    {
        IDD = 20787,
    };

    ScriptNavBarTextDecorationCDialog(DornelDoc* document, bool set, int bits, const CString* caption,
                                      QWidget* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Not owned and may be null; OnInitDialog is where it is read.
    const CString* m_pCaption;
};
