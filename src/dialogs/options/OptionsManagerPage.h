#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/VUIPageDlg.h"

class DornelDoc;
class OptionsManager;
class QCheckBox;
class QLineEdit;
class VUIColourButton;

// A page of the Options dialog: made from its template with the document it
// edits. Pages read their values when the dialog opens and write them in
// OnOK; OnKillActive refuses while a value the page holds is not valid.
class OptionsManagerPage : public VUIPageDlg
{
    Q_OBJECT

public:
    OptionsManagerPage(DornelDoc* document, UINT templateId, OptionsManager* dialog);
    ~OptionsManagerPage() override;

    DornelDoc* GetDocument() const { return m_pDocument; }
    OptionsManager* GetOptionsManager() const { return m_pDialog; }

    // A check box bound to a bool setting of the application.
    struct CheckSetting
    {
        UINT id;
        const char16_t* text;
        const char16_t* key;
    };

protected:
    // A check box named by its control id.
    QCheckBox* NewCheck(UINT id, const QString& text);
    // The boxes of the table, in its order; loaded from and saved to their
    // settings by the two calls below.
    std::vector<QCheckBox*> AddCheckSettings(std::span<const CheckSetting> table);
    void LoadCheckSettings();
    void SaveCheckSettings();

    // A flat colour button named by its control id.
    VUIColourButton* NewColourButton(UINT id);
    // The swatch flyout at the button; a picked colour becomes the colour
    // and the button's. False when nothing was picked.
    bool PickColour(VUIColourButton* button, COLORREF& colour);

    // The edit's whole number when it lies in the range; otherwise the user
    // is told the range, the edit takes the focus and the answer is false.
    bool TakeNumber(QLineEdit* edit, int minimum, int maximum, int& value);

private:
    DornelDoc* m_pDocument;
    OptionsManager* m_pDialog;
    std::vector<std::pair<QCheckBox*, CString>> m_checkSettings;
};

// The application's setting, or the fallback when it is missing.
bool AppSettingBool(const char16_t* key, bool fallback);
int AppSettingInt(const char16_t* key, int fallback);
double AppSettingDouble(const char16_t* key, double fallback);
void SetAppSetting(const char16_t* key, bool value);
void SetAppSetting(const char16_t* key, int value);
