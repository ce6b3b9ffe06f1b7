/*
 * Fills a list with one family of the document's formats and keeps the description and the sample
 * in step with the current row. Fill builds the rows and ends in OnSelect, which turns the current
 * row back into a format pointer; EditFormats goes through Fill again after OK. No list signal is
 * connected here, so the owner has to call OnSelect when the user picks another row.
 */
#include "tables/ui/TableFormatPicker.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

#include "document/DornelDoc.h"
#include "platform/table/TableFormat.h"
#include "platform/table/TableFormats.h"
#include "platform/ui/services/DialogText.h"
#include "tables/ui/CTableFormatsDlg.h"
#include "tables/ui/TablePreviewHelper.h"

TableFormatPicker::TableFormatPicker(DornelDoc* document, bool calendar, QWidget& dialog, QBoxLayout& layout)
    : m_pDocument(document), m_bCalendar(calendar)
{
    auto* label = new QLabel(DialogText(IDC_FORMAT_LABEL), &dialog);
    layout.addWidget(label);
    m_pList = new QListWidget(&dialog);
    m_pList->setObjectName(QString::number(IDC_FORMAT_LIST));
    label->setBuddy(m_pList);
    layout.addWidget(m_pList);
    m_pDescription = new QLabel(&dialog);
    m_pDescription->setObjectName(QString::number(IDC_DESCRIPTION));
    m_pDescription->setWordWrap(true);
    layout.addWidget(m_pDescription);
    auto* preview = new QWidget(&dialog);
    preview->setObjectName(QString::number(IDC_PREVIEW));
    preview->setMinimumSize(220, 110);
    layout.addWidget(preview);
    m_pPreview = std::make_unique<TablePreviewHelper>(document);
    m_pPreview->AttachPreview(preview);
}

TableFormatPicker::~TableFormatPicker() = default;

const Table::TableFormat* TableFormatPicker::Fill(const Table::TableFormat* current)
{
    const Table::TableFormats* formats = m_pDocument ? m_pDocument->GetTableFormats() : nullptr;
    if (!current && formats)
        current = formats->GetDefaultFormat(m_bCalendar);
    // The list changes the chosen row as it is filled: only the end counts.
    const QSignalBlocker quiet(m_pList);
    m_pList->clear();
    if (formats)
        for (int i = 0; i < formats->GetCount(); ++i) {
            const Table::TableFormat* format = formats->GetAt(i);
            if (!format || format->IsCalendarFormat() != m_bCalendar)
                continue;
            auto* item = new QListWidgetItem(format->GetName().ToQString(), m_pList);
            // The row keeps its index in the whole list, not its row number: if formats 0 and 2
            // are of this family, row 1 carries 2, and OnSelect passes that to GetAt.
            item->setData(Qt::UserRole, i);
            // A table keeps its own copy: the list's entry is the one of
            // the same GUID.
            if (current && format->MatchesGuid(current->GetGuid()))
                m_pList->setCurrentItem(item);
        }
    // With the list's signals blocked, this direct call is what brings m_pFormat, the description
    // and the sample up to date.
    return OnSelect();
}

const Table::TableFormat* TableFormatPicker::OnSelect()
{
    const Table::TableFormats* formats = m_pDocument ? m_pDocument->GetTableFormats() : nullptr;
    const QListWidgetItem* item = m_pList->currentItem();
    // No current row, as after an empty family, gives null; the description is then cleared.
    m_pFormat = formats && item ? formats->GetAt(item->data(Qt::UserRole).toInt()) : nullptr;
    m_pDescription->setText(m_pFormat ? m_pFormat->GetComment().ToQString() : QString());
    // The family stays the same for a picker, so later calls reuse the sample table and change
    // only its format.
    m_pPreview->ShowFormat(m_bCalendar ? 1 : 0, m_pFormat);
    return m_pFormat;
}

const Table::TableFormat* TableFormatPicker::EditFormats(QWidget* parent)
{
    CTableFormatsDlg dialog(m_pDocument, m_bCalendar, m_pFormat, parent);
    // A null result makes Fill choose the family's default.
    if (dialog.DoModal() == IDOK)
        // The list's entries may have been replaced: none is kept.
        return Fill(dialog.GetFormat());
    return m_pFormat;
}
