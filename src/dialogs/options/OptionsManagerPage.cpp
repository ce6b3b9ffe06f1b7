/*
 * Gives the option pages their shared tools: widgets named by control id, check boxes tied to
 * setting keys, a colour picker, number checking and typed access to the application's settings. A
 * page calls AddCheckSettings first; LoadCheckSettings and SaveCheckSettings then walk the pairs
 * it gathered in m_checkSettings. The document and dialog are held as plain pointers and are not
 * deleted here.
 */
#include "dialogs/options/OptionsManagerPage.h"

#include <QCheckBox>
#include <QLineEdit>

#include "dialogs/options/OptionsManager.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "settings/AppAttributesMgr.h"
#include "ui/controls/FillSwatchFlyout.h"

namespace {

constexpr UINT kNumberBetween = 6759;

} // namespace

OptionsManagerPage::OptionsManagerPage(DornelDoc* document, UINT templateId, OptionsManager* dialog)
    : VUIPageDlg(templateId, dialog), m_pDocument(document), m_pDialog(dialog)
{
}

OptionsManagerPage::~OptionsManagerPage() = default;

QCheckBox* OptionsManagerPage::NewCheck(UINT id, const QString& text)
{
    auto* box = new QCheckBox(text, this);
    box->setObjectName(QString::number(id));
    return box;
}

// Several calls add up: loading and saving cover the boxes of all tables, while the result holds
// only those of this one. The boxes are children of the page, which deletes them, but the caller
// still has to place them in a layout.
std::vector<QCheckBox*> OptionsManagerPage::AddCheckSettings(std::span<const CheckSetting> table)
{
    std::vector<QCheckBox*> boxes;
    for (const CheckSetting& row : table) {
        QCheckBox* box = NewCheck(row.id, QString::fromUtf16(row.text));
        m_checkSettings.emplace_back(box, CString(row.key));
        boxes.push_back(box);
    }
    return boxes;
}

void OptionsManagerPage::LoadCheckSettings()
{
    for (const auto& [box, key] : m_checkSettings) {
        // Starts at false for each row, so a missing setting gives an unticked box instead of
        // repeating the row before.
        bool value = false;
        GetAppAttributes()->Get(key, value);
        box->setChecked(value);
    }
}

void OptionsManagerPage::SaveCheckSettings()
{
    for (const auto& [box, key] : m_checkSettings)
        GetAppAttributes()->Set(key, box->isChecked());
}

VUIColourButton* OptionsManagerPage::NewColourButton(UINT id)
{
    auto* button = new VUIColourButton(this);
    button->setObjectName(QString::number(id));
    button->SetFlat(true);
    return button;
}

bool OptionsManagerPage::PickColour(VUIColourButton* button, COLORREF& colour)
{
    // Opened below the button, its corner 34 pixels in from the right.
    const QPoint corner = button->mapToGlobal(QPoint(button->width() - 34, button->height()));
    // The control id is read back from the object name that NewColourButton set; a name that is
    // not a number would give 0.
    const bool picked =
        FillSwatchFlyout::PickColour(m_pDocument, UINT(button->objectName().toUInt()), colour, corner, this);
    if (picked)
        button->SetColour(colour);
    return picked;
}

// The value changes only on success, so a caller's member keeps its last accepted number. Both
// limits are included: for 1 to 120, "120" passes, while "0", "121", "1.5" and an empty edit are
// refused.
bool OptionsManagerPage::TakeNumber(QLineEdit* edit, int minimum, int maximum, int& value)
{
    bool ok = false;
    const int number = edit->text().trimmed().toInt(&ok);
    if (ok && number >= minimum && number <= maximum) {
        value = number;
        return true;
    }
    MessageBoxService::ShowText(kNumberBetween,
                                CString(FormatChecked(LoadResString(kNumberBetween), {minimum, maximum})),
                                MB_OK | MB_ICONWARNING, this);
    // Selecting the whole text lets the next keystroke replace the refused number.
    edit->setFocus();
    edit->selectAll();
    return false;
}

// The parameter serves as both default and result: Get overwrites it when the setting exists and
// otherwise leaves it. The int and double versions work the same way.
bool AppSettingBool(const char16_t* key, bool fallback)
{
    GetAppAttributes()->Get(CString(key), fallback);
    return fallback;
}

int AppSettingInt(const char16_t* key, int fallback)
{
    GetAppAttributes()->Get(CString(key), fallback);
    return fallback;
}

double AppSettingDouble(const char16_t* key, double fallback)
{
    GetAppAttributes()->Get(CString(key), fallback);
    return fallback;
}

void SetAppSetting(const char16_t* key, bool value)
{
    GetAppAttributes()->Set(CString(key), value);
}

void SetAppSetting(const char16_t* key, int value)
{
    GetAppAttributes()->Set(CString(key), value);
}
