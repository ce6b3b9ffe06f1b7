/*
 * Keeps entries, row styles, selection and typed text in the control itself and mirrors them into
 * a window once CreateWidget has made one. Until then the methods work on the members alone, and
 * Fill later carries their content over. m_entries and m_rows run in parallel, one Row per entry,
 * and must grow and shrink together. The user's choices come back through the window's activated
 * signal, which updates m_nSelected and runs the command, and through its listener, which feeds
 * the notify handler.
 */
#include "platform/ui/commandbars/CXTPControlComboBox.h"

#include <QFont>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <algorithm>

#include "platform/ui/commandbars/CXTPComboBoxWindow.h"

QWidget* CXTPControlComboBox::CreateWidget(QWidget* parent)
{
    if (GetWidget())
        return GetWidget();
    CXTPComboBoxWindow* box = CreateListWindow(parent);
    box->setObjectName(QStringLiteral("combo-%1").arg(GetID()));
    if (GetRect().Width() > 0)
        box->setFixedWidth(GetRect().Width());
    // A row is estimated as the font height plus 2, to turn the rectangle's height into a number
    // of rows: font height 14 and rectangle height 120 give 120 / 16 = 7. The lower bounds of 1
    // rule out a division by zero and a list with no visible row.
    const int rowHeight = std::max(1, box->fontMetrics().height() + 2);
    if (GetRect().Height() > 0)
        box->setMaxVisibleItems(std::max(1, GetRect().Height() / rowHeight));
    SetWidget(box);
    Fill(*box);
    QObject::connect(box, QOverload<int>::of(&QComboBox::activated), box, [this](int index) {
        // Stored before OnChosen, because the command it executes reads the choice from the
        // control.
        m_nSelected = index;
        OnChosen();
    });
    box->SetListener([this, box](int code) {
        // Brought up to date here too, so that the notify handler reads the new choice from
        // GetCurSel. In an editable box the current row need not match the typed text, so the
        // selection is left alone.
        if (code == CXTPComboBoxWindow::kNotifyChosen && !box->isEditable())
            m_nSelected = box->currentIndex();
        // The control gets to fill its list first; the notify handler then finds it filled.
        if (code == CXTPComboBoxWindow::kNotifyDropDown)
            OnDropDown();
        if (m_onNotify)
            m_onNotify(*this, code);
    });
    return box;
}

CXTPComboBoxWindow* CXTPControlComboBox::CreateListWindow(QWidget* parent)
{
    return new CXTPComboBoxWindow(parent);
}

void CXTPControlComboBox::Fill(QComboBox& box) const
{
    const QSignalBlocker quiet(&box);
    box.clear();
    if (auto* window = dynamic_cast<CXTPComboBoxWindow*>(&box))
        window->SetEditable(m_bEditable);
    else
        box.setEditable(m_bEditable);
    box.addItems(m_entries);
    // The rows' fonts and flags are told to the box once, not row by row:
    // a long list of faces would have it measure itself after each.
    if (QAbstractItemModel* model = box.model(); model && GetCount() > 0) {
        {
            // This blocker must end with the inner block, or the single dataChanged below would be
            // swallowed as well.
            const QSignalBlocker quietModel(model);
            for (int i = 0; i < GetCount(); ++i)
                ShowRow(box, i);
        }
        emit model->dataChanged(model->index(0, box.modelColumn()), model->index(GetCount() - 1, box.modelColumn()));
    }
    // Adding items to an empty QComboBox makes the first one current; this puts the control's own
    // selection back, -1 included.
    box.setCurrentIndex(m_nSelected);
    if (m_bEditable && m_nSelected < 0)
        box.setEditText(m_strEditText);
}

void CXTPControlComboBox::ShowRow(QComboBox& box, int index) const
{
    const Row& row = m_rows.at(size_t(index));
    if (row.header) {
        if (auto* model = qobject_cast<QStandardItemModel*>(box.model()))
            if (QStandardItem* item = model->item(index))
                item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        QFont bold = box.font();
        bold.setBold(true);
        box.setItemData(index, bold, Qt::FontRole);
    } else if (!row.family.isEmpty()) {
        QFont font(row.family);
        // A fresh QFont has the application's default size, so the box's size is carried over.
        font.setPointSizeF(box.font().pointSizeF());
        box.setItemData(index, font, Qt::FontRole);
    }
}

int CXTPControlComboBox::GetShownSel() const
{
    const QComboBox* box = GetComboBox();
    return box ? box->currentIndex() : m_nSelected;
}

QComboBox* CXTPControlComboBox::GetComboBox() const
{
    return qobject_cast<QComboBox*>(GetWidget());
}

CXTPComboBoxWindow* CXTPControlComboBox::GetWindow() const
{
    return dynamic_cast<CXTPComboBoxWindow*>(GetWidget());
}

int CXTPControlComboBox::AddString(const QString& text)
{
    InsertString(GetCount(), text);
    return GetCount() - 1;
}

int CXTPControlComboBox::AddHeader(const QString& text)
{
    const int index = AddString(text);
    m_rows.at(size_t(index)).header = true;
    if (QComboBox* box = GetComboBox())
        ShowRow(*box, index);
    return index;
}

void CXTPControlComboBox::SetItemFamily(int index, const QString& family)
{
    if (index < 0 || index >= GetCount())
        return;
    m_rows.at(size_t(index)).family = family;
    if (QComboBox* box = GetComboBox())
        ShowRow(*box, index);
}

bool CXTPControlComboBox::IsHeader(int index) const
{
    return index >= 0 && index < GetCount() && m_rows.at(size_t(index)).header;
}

void CXTPControlComboBox::InsertString(int index, const QString& text)
{
    index = std::clamp(index, 0, GetCount());
    m_entries.insert(index, text);
    m_rows.insert(m_rows.begin() + index, Row{});
    // Keeps the same entry selected: with 2 selected, inserting at 2 or before makes it 3. As
    // index is at least 0, a selection of -1 stays.
    if (m_nSelected >= index)
        ++m_nSelected;
    if (QComboBox* box = GetComboBox()) {
        const QSignalBlocker quiet(box);
        box->insertItem(index, text);
    }
}

void CXTPControlComboBox::DeleteString(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    m_entries.removeAt(index);
    m_rows.erase(m_rows.begin() + index);
    // Deleting 1 with 4 selected leaves 3; deleting 4 itself leaves nothing selected.
    if (m_nSelected == index)
        m_nSelected = -1;
    else if (m_nSelected > index)
        --m_nSelected;
    if (QComboBox* box = GetComboBox()) {
        const QSignalBlocker quiet(box);
        box->removeItem(index);
    }
}

void CXTPControlComboBox::ResetContent()
{
    m_entries.clear();
    m_rows.clear();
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
    m_nSelected = index >= 0 && index < GetCount() ? index : -1;
    if (QComboBox* box = GetComboBox()) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(m_nSelected);
        if (m_nSelected < 0 && box->isEditable())
            box->setEditText(QString());
    }
}

int CXTPControlComboBox::FindStringExact(const QString& text) const
{
    // The match is case-sensitive and covers headers too, so the index may be that of a section
    // title; IsHeader tells.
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
    // An editable box answers with its live text, typed or chosen. Otherwise the selected entry
    // counts, and only without one the text last given to SetEditText.
    if (const QComboBox* box = GetComboBox(); box && box->isEditable())
        return box->currentText();
    if (const QComboBox* box = GetComboBox())
        return box->currentIndex() >= 0 ? box->currentText() : m_strEditText;
    return m_nSelected >= 0 ? GetLBText(m_nSelected) : m_strEditText;
}

void CXTPControlComboBox::SetEditText(const QString& text)
{
    // Kept even without an editable box: Fill shows it once the list is editable and nothing is
    // selected.
    m_strEditText = text;
    if (QComboBox* box = GetComboBox(); box && box->isEditable()) {
        const QSignalBlocker quiet(box);
        box->setEditText(text);
    }
}

bool CXTPControlComboBox::IsDroppedDown() const
{
    const CXTPComboBoxWindow* window = GetWindow();
    return window && window->IsDroppedDown();
}

bool CXTPControlComboBox::HasFocus() const
{
    const QComboBox* box = GetComboBox();
    return box && box->hasFocus();
}

int CXTPControlComboBox::GetHotIndex() const
{
    const CXTPComboBoxWindow* window = GetWindow();
    return window ? window->GetHotIndex() : -1;
}
