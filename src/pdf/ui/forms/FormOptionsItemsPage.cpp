/*
 * Edits the items of choice fields, each a text with an export value. Entry i of m_Texts and of
 * m_Names belongs to row i of the list; the handlers that add, remove, move or sort rows change
 * all three together and block the list's signals meanwhile, so that OnSelectionChanged never sees
 * them out of step. Derived pages add their part through AddOwnChecks, SelectDefaults,
 * CanUseDefault and WriteOwn. OnOK writes the vectors, not the list.
 */
#include "pdf/ui/forms/FormOptionsItemsPage.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>

#include "pdf/forms/FormObject.h"
#include "pdf/forms/FormPropertyCmd.h"
#include "pdf/forms/options/CCommitOnSelectProperty.h"
#include "pdf/forms/options/CItemNameListProperty.h"
#include "pdf/forms/options/CItemTextListProperty.h"
#include "pdf/forms/options/CSortedProperty.h"
#include "pdf/ui/forms/CSwitchableListBox.h"
#include "platform/common/ResourceStrings.h"

FormOptionsItemsPage::FormOptionsItemsPage(UINT templateId, CmdTransaction* transaction, DornelDoc* document,
                                           Selection* selection)
    : FormOptionsPage(templateId, transaction, document, selection)
{
}

BOOL FormOptionsItemsPage::OnInitDialog()
{
    m_pItem = AddEdit(IDC_ITEM, QStringLiteral("&Item:"));
    m_pExport = AddEdit(IDC_EXPORT, QStringLiteral("E&xport value:"));
    m_pList = new CSwitchableListBox(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    Layout().addWidget(m_pList, 1);
    auto* row = new QHBoxLayout;
    const std::pair<UINT, const char*> buttons[] = {
        {IDC_ADD, "&Add"}, {IDC_REMOVE, "&Remove"}, {IDC_UP, "Move &Up"}, {IDC_DOWN, "Move Do&wn"}};
    QPushButton** places[] = {&m_pAdd, &m_pRemove, &m_pUp, &m_pDown};
    for (int i = 0; i < 4; ++i) {
        *places[i] = new QPushButton(QString::fromLatin1(buttons[i].second), this);
        (*places[i])->setObjectName(QString::number(buttons[i].first));
        row->addWidget(*places[i]);
    }
    Layout().addLayout(row);
    m_pSorted = AddCheck(IDC_SORTED, QStringLiteral("&Sort items"));
    m_pCommit = AddCheck(IDC_COMMIT, QStringLiteral("Co&mmit selected value immediately"));
    m_pDefault = AddCheck(IDC_DEFAULT, QStringLiteral("The selection is the &default"));
    AddOwnChecks();
    Layout().addStretch();

    // Only a single field has its items shown and edited. With several, the vectors stay empty and
    // the list is disabled, while the shared checks remain usable.
    m_bOne = SelectedCount() == 1;
    if (m_bOne) {
        Field()->GetItemTextList(m_Texts);
        Field()->GetItemNameList(m_Names);
        // The handlers index m_Names by row, so it must be as long as m_Texts: three texts with
        // two values get an empty third value.
        m_Names.resize(m_Texts.size());
    } else {
        m_pItem->setEnabled(false);
        m_pExport->setEnabled(false);
        m_pList->setEnabled(false);
        m_pItem->setText(LoadResString(IDS_MULTIPLE).ToQString());
    }
    Common(m_nSorted, [](const FormObject& f, int& v) { f.GetSorted(v); });
    Common(m_nCommit, [](const FormObject& f, int& v) { f.GetCommitOnSelect(v); });
    ShowCheck(m_pSorted, m_nSorted);
    ShowCheck(m_pCommit, m_nCommit);
    ApplyListModes();
    for (const CString& text : m_Texts)
        m_pList->addItem(text.ToQString());
    if (m_pList->IsSorted()) {
        // The rows now stand sorted: the values follow their texts.
        std::vector<CString> texts, names;
        for (int i = 0; i < m_pList->count(); ++i) {
            const int at = RowOfText(m_pList->item(i)->text());
            texts.push_back(m_Texts[at]);
            names.push_back(m_Names[at]);
        }
        m_Texts = texts;
        m_Names = names;
    }
    // Runs once the rows are in but before the signals are connected, so that selecting the
    // defaults does not mark the page modified.
    SelectDefaults();
    m_pDefault->setEnabled(CanUseDefault(m_pList->GetSelCount()));
    UpdateButtons();

    connect(m_pItem, &QLineEdit::textEdited, this, [this] { OnItemTextChanged(); });
    connect(m_pExport, &QLineEdit::textEdited, this, [this] { OnExportChanged(); });
    connect(m_pList, &QListWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_pRemove, &QPushButton::clicked, this, [this] { OnRemove(); });
    connect(m_pUp, &QPushButton::clicked, this, [this] { OnMove(-1); });
    connect(m_pDown, &QPushButton::clicked, this, [this] { OnMove(1); });
    connect(m_pSorted, &QCheckBox::clicked, this, [this] { OnSortedClicked(); });
    for (QCheckBox* box : {m_pCommit, m_pDefault})
        connect(box, &QCheckBox::clicked, this, [this] { SetModified(); });
    return TRUE;
}

int FormOptionsItemsPage::RowOfText(const QString& text) const
{
    for (std::size_t i = 0; i < m_Texts.size(); ++i)
        if (m_Texts[i].ToQString() == text)
            return int(i);
    return -1;
}

// Add ignores case when it looks for the text: with Red in the list, red cannot be added. A move
// needs exactly one selected row with a neighbour on that side, and an unsorted list, because
// sorting alone decides the order there. Row 0 of three, for instance, can only go down.
void FormOptionsItemsPage::UpdateButtons()
{
    const QString text = m_pItem->text();
    bool exists = false;
    for (int i = 0; i < m_pList->count(); ++i)
        exists = exists || m_pList->item(i)->text().compare(text, Qt::CaseInsensitive) == 0;
    const int selected = m_pList->GetSelCount();
    const int row = m_pList->GetFirstSel();
    const bool sorted = m_pList->IsSorted();
    m_pAdd->setEnabled(m_bOne && !text.isEmpty() && !exists);
    m_pRemove->setEnabled(m_bOne && selected > 0);
    m_pUp->setEnabled(m_bOne && selected == 1 && row > 0 && !sorted);
    m_pDown->setEnabled(m_bOne && selected == 1 && row >= 0 && row < m_pList->count() - 1 && !sorted);
}

// Typing a text the list already has, in whatever case, brings up its export value; another text
// leaves the value empty for a new item. Setting the value from code does not fire textEdited, so
// OnExportChanged does not run.
void FormOptionsItemsPage::OnItemTextChanged()
{
    m_pExport->clear();
    for (int i = 0; i < m_pList->count(); ++i)
        if (m_pList->item(i)->text().compare(m_pItem->text(), Qt::CaseInsensitive) == 0) {
            m_pExport->setText(m_Names[std::size_t(i)].ToQString());
            break;
        }
    UpdateButtons();
}

// The value goes into m_Names at once only while the item line shows exactly the text of the one
// selected row. Otherwise it stays in the edit line, where OnAdd picks it up for a new item.
void FormOptionsItemsPage::OnExportChanged()
{
    const int row = m_pList->GetFirstSel();
    if (m_pList->GetSelCount() == 1 && row >= 0 && m_pList->item(row)->text() == m_pItem->text())
        m_Names[std::size_t(row)] = CString(m_pExport->text());
    SetModified();
}

// While the box is checked the selection is the default, so changing it changes the field. OnAdd,
// OnRemove and OnMove call this themselves, since they select rows with the signals blocked.
void FormOptionsItemsPage::OnSelectionChanged()
{
    if (m_pDefault->isChecked())
        SetModified();
    const int selected = m_pList->GetSelCount();
    m_pDefault->setEnabled(CanUseDefault(selected));
    const int row = m_pList->GetFirstSel();
    if (selected == 1 && row >= 0) {
        m_pItem->setText(m_pList->item(row)->text());
        m_pExport->setText(m_Names[std::size_t(row)].ToQString());
    } else {
        m_pItem->clear();
        m_pExport->clear();
    }
    m_pItem->selectAll();
    UpdateButtons();
}

void FormOptionsItemsPage::OnAdd()
{
    const QString text = m_pItem->text();
    const CString exported(m_pExport->text());
    {
        // The rows shift under the selection: the lists follow first.
        const QSignalBlocker quiet(m_pList);
        auto* item = new QListWidgetItem(text);
        m_pList->addItem(item);
        // A sorted list may place the item before the end, so its row is asked for after adding: b
        // added to a and c lands in row 1, and both vectors take their entry there.
        const int row = m_pList->row(item);
        m_Texts.insert(m_Texts.begin() + row, CString(text));
        m_Names.insert(m_Names.begin() + row, exported);
        m_pList->SelectOnly(row);
    }
    m_pItem->selectAll();
    m_pItem->setFocus();
    SetModified();
    OnSelectionChanged();
}

void FormOptionsItemsPage::OnRemove()
{
    std::vector<int> rows;
    m_pList->GetSelItems(m_pList->count(), rows);
    if (rows.empty())
        return;
    {
        const QSignalBlocker quiet(m_pList);
        // Goes from the last row up, so that the rows still to be removed keep their numbers; this
        // counts on rows being ascending. Removing rows 1 and 3 of five leaves three, and min(1,
        // 2) then selects row 1, the item that followed the first one removed.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            delete m_pList->takeItem(*it);
            m_Texts.erase(m_Texts.begin() + *it);
            m_Names.erase(m_Names.begin() + *it);
        }
        if (m_pList->count() > 0)
            m_pList->SelectOnly(std::min(rows.front(), m_pList->count() - 1));
    }
    SetModified();
    OnSelectionChanged();
}

void FormOptionsItemsPage::OnMove(int by)
{
    const int row = m_pList->GetFirstSel();
    const int to = row + by;
    if (m_pList->GetSelCount() != 1 || row < 0 || to < 0 || to >= m_pList->count() || m_pList->IsSorted())
        return;
    {
        const QSignalBlocker quiet(m_pList);
        QListWidgetItem* item = m_pList->takeItem(row);
        m_pList->insertItem(to, item);
        // The step is -1 or 1, so the two rows are neighbours and a swap does the same as taking
        // the item out and putting it back. A longer step would need a rotation.
        std::swap(m_Texts[std::size_t(row)], m_Texts[std::size_t(to)]);
        std::swap(m_Names[std::size_t(row)], m_Names[std::size_t(to)]);
        m_pList->SelectOnly(to);
    }
    OnSelectionChanged();
    SetModified();
}

void FormOptionsItemsPage::OnSortedClicked()
{
    const bool sorted = CheckValue(m_pSorted) == 1;
    // The pairs in the order the list will show them; equal texts keep
    // their order.
    std::vector<int> order(m_Texts.size());
    std::iota(order.begin(), order.end(), 0);
    // Texts c, a, b give the order 1, 2, 0, and the export values move with their texts. When
    // sorting is switched off the order stays 0, 1, 2 and the vectors keep the sequence they have.
    if (sorted)
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            return QString::compare(m_Texts[std::size_t(a)].ToQString(), m_Texts[std::size_t(b)].ToQString()) < 0;
        });
    {
        const QSignalBlocker quiet(m_pList);
        m_pList->SetSorted(sorted);
    }
    std::vector<CString> texts, names;
    for (int at : order) {
        texts.push_back(m_Texts[std::size_t(at)]);
        names.push_back(m_Names[std::size_t(at)]);
    }
    m_Texts = texts;
    m_Names = names;
    UpdateButtons();
    SetModified();
}

void FormOptionsItemsPage::OnOK()
{
    if (!m_pList || !ShouldWrite()) {
        FormOptionsPage::OnOK();
        return;
    }
    auto* command = new FormPropertyCmd;
    // With several fields the vectors are empty, and writing them would replace every field's
    // items with nothing.
    if (m_bOne) {
        command->SetOption(new CItemTextListProperty(&m_Texts));
        command->SetOption(new CItemNameListProperty(&m_Names));
    }
    WriteCheck<CSortedProperty>(*command, m_pSorted, m_nSorted);
    WriteOwn(*command);
    WriteCheck<CCommitOnSelectProperty>(*command, m_pCommit, m_nCommit);
    RunCommand(command);
    FormOptionsPage::OnOK();
}
