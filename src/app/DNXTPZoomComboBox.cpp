/*
 * Fills an editable zoom box from a fixed table and keeps the zoom code of each entry in m_codes,
 * at the entry's index. CreateWidget copies the codes into the list's rows. A choice or the Enter
 * key ends in OnChosen, which notifies first and runs the command only if the notification was not
 * taken.
 */
#include "app/DNXTPZoomComboBox.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/DNXTPZoomComboBoxList.h"
#include "platform/common/ResourceStrings.h"

namespace {

// One row of the box. When text is set it names the string to show and percent is not used.
struct ZoomEntry
{
    int code;
    int percent;
    UINT text; // a string instead of the percent; 0 for none
};

// A code is the percent times 9.6, so 75 gives 720. Both fitted zooms carry 960, the code of 100%,
// so the code alone does not tell them apart.
constexpr ZoomEntry kEntries[] = {
    {4800, 500, 0}, {1920, 200, 0}, {1440, 150, 0}, {960, 100, 0}, {720, 75, 0},
    {480, 50, 0},   {240, 25, 0},   {96, 10, 0},
    {960, 0, 6900}, // "Full Page"
    {960, 0, 6903}, // "Page Width"
};

} // namespace

DNXTPZoomComboBox::DNXTPZoomComboBox(UINT id, CXTPCommandBar* parent) : CXTPControlComboBox(id, parent)
{
    SetEditable(true);
    for (const ZoomEntry& entry : kEntries) {
        AddString(entry.text ? LoadResString(entry.text).ToQString() : FormatPercent(entry.percent));
        m_codes.push_back(entry.code);
    }
}

QString DNXTPZoomComboBox::FormatPercent(int percent)
{
    return QString::number(percent) + QLatin1Char('%');
}

int DNXTPZoomComboBox::GetItemData(int index) const
{
    return index >= 0 && index < int(m_codes.size()) ? m_codes[std::size_t(index)] : 0;
}

QWidget* DNXTPZoomComboBox::CreateWidget(QWidget* parent)
{
    if (GetWidget())
        return GetWidget();
    QWidget* widget = CXTPControlComboBox::CreateWidget(parent);
    // The constructor added the entries before a list existed, so their codes are handed over
    // here.
    if (auto* list = dynamic_cast<DNXTPZoomComboBoxList*>(widget))
        for (int i = 0; i < int(m_codes.size()); ++i)
            list->SetRowCode(i, m_codes[std::size_t(i)]);
    if (QComboBox* box = GetComboBox()) {
        box->setFixedWidth(kWidth);
        box->setMaxVisibleItems(kDropDownRows);
        // What is typed is never added to the list; Enter takes it as typed.
        box->setInsertPolicy(QComboBox::NoInsert);
        if (QLineEdit* edit = box->lineEdit())
            QObject::connect(edit, &QLineEdit::returnPressed, edit, [this] { OnChosen(); });
    }
    return widget;
}

CXTPComboBoxWindow* DNXTPZoomComboBox::CreateListWindow(QWidget* parent)
{
    return new DNXTPZoomComboBoxList(parent);
}

void DNXTPZoomComboBox::OnChosen()
{
    if (!Notify(kNotifyExecute))
        Execute();
}
