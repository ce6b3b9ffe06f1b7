/*
 * Stores and reloads numbered histories of typed entries, and adjusts the combo boxes that show
 * them. SaveHistory reads the old list through LoadHistory, writes the merged one and has
 * FillHistory show it. Without a user registry, loading gives an empty list and saving does
 * nothing.
 */
#include "platform/ui/VUIDlgUtils.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

#include "platform/common/VCAppRegistry.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

CString EntryName(const CString& nameFormat, int number)
{
    CString name;
    name.Format(nameFormat, number);
    return name;
}

} // namespace

std::vector<CString> VUIDlgUtils::LoadHistory(const CString& section, const CString& nameFormat, int maxEntries)
{
    std::vector<CString> entries;
    const VCRegistry* registry = VCAppRegistry::User();
    if (!registry)
        return entries;
    for (int number = 1; number <= maxEntries; ++number) {
        const CString value = registry->GetString(section, EntryName(nameFormat, number));
        if (!value.IsEmpty())
            entries.push_back(value);
    }
    return entries;
}

void VUIDlgUtils::FillHistory(QComboBox* combo, const CString& section, const CString& nameFormat, int maxEntries)
{
    if (!combo)
        return;
    // Kept first, because clearing an editable combo also clears its text.
    const QString text = combo->currentText();
    combo->clear();
    for (const CString& entry : LoadHistory(section, nameFormat, maxEntries))
        combo->addItem(entry.ToQString());
    // Adding to an empty combo selects the first entry, so the selection is dropped again. The
    // text is restored last, since changing the index overwrites it.
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

void VUIDlgUtils::SaveHistory(const CString& text, const CString& section, const CString& nameFormat,
                              int maxEntries, QComboBox* combo)
{
    VCRegistry* registry = VCAppRegistry::User();
    if (text.IsEmpty() || !registry)
        return;
    // The new text goes first and its old copy is left out. With a maximum of 3 and A, B, C
    // stored, saving C writes C, A, B, while saving D writes D, A, B.
    std::vector<CString> entries{text};
    for (const CString& entry : LoadHistory(section, nameFormat, maxEntries))
        if (!(entry == text) && static_cast<int>(entries.size()) < maxEntries)
            entries.push_back(entry);
    for (int number = 1; number <= static_cast<int>(entries.size()); ++number)
        registry->Set(section, EntryName(nameFormat, number), entries[static_cast<std::size_t>(number - 1)]);
    FillHistory(combo, section, nameFormat, maxEntries);
}

void VUIDlgUtils::InvalidInput(QWidget* control, UINT stringId)
{
    MessageBoxService::Show(stringId, MB_OK | MB_ICONWARNING, control ? control->window() : nullptr);
    if (control)
        control->setFocus();
}

void VUIDlgUtils::WidenToText(QComboBox& combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    // What the frame and the arrow take besides the text.
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    // A combo 120 wide with a field of 96 gives 24 + 12 = 36, so a text of 200 asks for 236. On a
    // screen with 300 available, the limit below cuts that to 200.
    const int decoration = std::max(0, combo.width() - field.width()) + 12;
    int wanted = combo.fontMetrics().horizontalAdvance(combo.currentText()) + decoration;
    if (const QScreen* screen = combo.screen())
        wanted = std::min(wanted, screen->availableGeometry().width() * 2 / 3);
    // The minimum only grows: a larger one set earlier stays, even beyond the screen limit.
    combo.setMinimumWidth(std::max(combo.minimumWidth(), wanted));
}

void VUIDlgUtils::MakeEditable(QComboBox& combo)
{
    if (combo.isEditable())
        return;
    // The list, built later, takes the editable combo's delegate and scroll
    // bars then.
    auto* edit = new QLineEdit(&combo);
    edit->setPalette(combo.palette());
    combo.setLineEdit(edit);
    // WA_Resized marks a widget that was given an explicit size; such a combo keeps it.
    if (!combo.testAttribute(Qt::WA_Resized))
        combo.adjustSize();
}
