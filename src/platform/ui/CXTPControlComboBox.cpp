/*
 * Keeps a combo box's entries, selection and edit text in the control, so they can be set before
 * any widget exists. CreateWidget builds the box from them, and later changes go to both with the
 * box's signals blocked. Only a choice by the user reaches OnChosen.
 */
#include "platform/ui/CXTPControlComboBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

QWidget* CXTPControlComboBox::CreateWidget(QWidget* parent)
{
    // A second call returns the existing box and ignores the new parent.
    if (GetWidget())
        return GetWidget();
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("combo-%1").arg(GetID()));
    if (GetRect().Width() > 0)
        box->setFixedWidth(GetRect().Width());
    const int rowHeight = std::max(1, box->fontMetrics().height() + 2);
    // The rectangle's height limits the opened list: 100 pixels at 18 a row show 5 items.
    if (GetRect().Height() > 0)
        box->setMaxVisibleItems(std::max(1, GetRect().Height() / rowHeight));
    SetWidget(box);
    Fill(*box);
    // Qt emits activated for user choices only, even when the same item is chosen again.
    QObject::connect(box, QOverload<int>::of(&QComboBox::activated), box, [this](int index) {
        m_nSelected = index;
        OnChosen();
    });
    return box;
}

void CXTPControlComboBox::Fill(QComboBox& box) const
{
    const QSignalBlocker quiet(&box);
    box.clear();
    box.setEditable(m_bEditable);
    box.addItems(m_entries);
    // Filling an empty box makes Qt select its first item, so the stored selection, or -1 for
    // none, is set afterwards.
    box.setCurrentIndex(m_nSelected);
    if (m_bEditable && m_nSelected < 0)
        box.setEditText(m_strEditText);
}

QComboBox* CXTPControlComboBox::GetComboBox() const
{
    return qobject_cast<QComboBox*>(GetWidget());
}

int CXTPControlComboBox::AddString(const QString& text)
{
    m_entries.push_back(text);
    if (QComboBox* box = GetComboBox()) {
        const QSignalBlocker quiet(box);
        box->addItem(text);
    }
    return GetCount() - 1;
}

void CXTPControlComboBox::ResetContent()
{
    m_entries.clear();
    m_nSelected = -1;
    if (QComboBox* box = GetComboBox())
        Fill(*box);
}

QString CXTPControlComboBox::GetLBText(int index) const
{
    return index >= 0 && index < GetCount() ? m_entries.at(index) : QString();
}

void CXTPControlComboBox::SetCurSel(int index)
{
    // An index out of range clears the selection: with 3 entries, 3 becomes -1.
    m_nSelected = index >= 0 && index < GetCount() ? index : -1;
    if (QComboBox* box = GetComboBox()) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(m_nSelected);
    }
}

// The match is case sensitive; -1 when there is none.
int CXTPControlComboBox::FindStringExact(const QString& text) const
{
    return int(m_entries.indexOf(text));
}

void CXTPControlComboBox::SetEditable(bool editable)
{
    m_bEditable = editable;
    if (QComboBox* box = GetComboBox())
        Fill(*box);
}

QString CXTPControlComboBox::GetEditText() const
{
    // Text the user types is held by the box alone, so an editable box is asked first.
    if (const QComboBox* box = GetComboBox(); box && box->isEditable())
        return box->currentText();
    return m_nSelected >= 0 ? GetLBText(m_nSelected) : m_strEditText;
}

void CXTPControlComboBox::SetEditText(const QString& text)
{
    m_strEditText = text;
    if (QComboBox* box = GetComboBox(); box && box->isEditable()) {
        const QSignalBlocker quiet(box);
        box->setEditText(text);
    }
}
