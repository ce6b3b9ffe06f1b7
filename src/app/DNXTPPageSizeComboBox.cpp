/*
 * Offers page sizes by name and keeps each entry's size in m_sizes, at the same index as its text.
 * Standard sizes come first and the current printer's papers follow from m_nFirstPrinterItem on,
 * to be dropped and read again at each refresh. The list widget gets a copy of the sizes, either
 * as entries are added or when the widget is created. SelectSize searches by size and brings in
 * further sources only when the search fails.
 */
#include "app/DNXTPPageSizeComboBox.h"

#include <QComboBox>

#include "app/DNXTPPageSizeComboBoxList.h"
#include "model/settings/DocFormats.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/printing/VCPaperSize.h"
#include "platform/common/VCUnit.h"
#include "platform/ui/services/VCSystemPrinters.h"

namespace {
const CSize kCustomSize(-1, -1);
}

DNXTPPageSizeComboBox::DNXTPPageSizeComboBox(UINT id, CXTPCommandBar* parent) : CXTPControlComboBox(id, parent)
{
    AddStandardSizes();
}

void DNXTPPageSizeComboBox::AddEntry(const QString& text, CSize size)
{
    const int row = AddString(text);
    // Text and size are added together, since GetItemSize and GetChosenSize use the combo's index
    // to look into m_sizes.
    m_sizes.push_back(size);
    // Before CreateWidget there is no list; the sizes wait in m_sizes and are copied over then.
    if (DNXTPPageSizeComboBoxList* list = GetList())
        list->SetRowSize(row, size);
}

DNXTPPageSizeComboBoxList* DNXTPPageSizeComboBox::GetList() const
{
    return dynamic_cast<DNXTPPageSizeComboBoxList*>(GetWidget());
}

CXTPComboBoxWindow* DNXTPPageSizeComboBox::CreateListWindow(QWidget* parent)
{
    return new DNXTPPageSizeComboBoxList(parent);
}

void DNXTPPageSizeComboBox::AddStandardSizes()
{
    DocFormats formats;
    formats.Load();
    const PageSizes& sizes = formats.GetPageSizes();
    const QString custom = VCPaperSize::GetPaperNameFor(VCPaperSize::kCustomPaper).ToQString();
    for (int i = 0; i < sizes.GetSize(); ++i) {
        const PageSize& size = sizes.GetAt(i);
        const QString name = size.GetName().ToQString();
        // Names already listed are passed over, so calling this again adds only what is missing.
        if (FindStringExact(name) >= 0)
            continue;
        // The custom entry is recognised by its name and gets -1 x -1 in place of its stored width
        // and height.
        AddEntry(name, name == custom ? kCustomSize : CSize(size.GetWidth(), size.GetHeight()));
    }
}

void DNXTPPageSizeComboBox::RefreshPrinterPapers()
{
    if (m_nFirstPrinterItem >= 0) {
        // Everything from the first printer item to the end goes, last row first, with m_sizes
        // shortened in step.
        while (GetCount() > m_nFirstPrinterItem) {
            DeleteString(GetCount() - 1);
            m_sizes.pop_back();
        }
        m_nFirstPrinterItem = -1;
    }
    const std::optional<VCSystemPrinters::Printer> printer = VCSystemPrinters::GetCurrentPrinter();
    if (!printer)
        return;
    const double unitsPerInch = VCUnit::GetUnitsPerInch(VCUnit::DocumentUnits);
    for (const VCSystemPrinters::Paper& paper : printer->papers) {
        // Papers beyond the standard codes get a suffix from the string table, so the list shows
        // where they come from.
        QString text = paper.name.ToQString();
        if (paper.code > VCSystemPrinters::kLastStandardPaper)
            text = QStringLiteral("%1 %2").arg(text, LoadResString(kFromPrinter).ToQString());
        // A paper already listed under its name is not listed again.
        if (FindStringExact(paper.name.ToQString()) >= 0 || FindStringExact(text) >= 0)
            continue;
        // Marked at the first paper really added. When every paper is a duplicate it stays -1 and
        // the next refresh removes nothing.
        if (m_nFirstPrinterItem < 0)
            m_nFirstPrinterItem = GetCount();
        AddEntry(text, paper.GetPaperSizeGenuine(unitsPerInch));
    }
}

CSize DNXTPPageSizeComboBox::GetItemSize(int index) const
{
    return index >= 0 && index < int(m_sizes.size()) ? m_sizes[std::size_t(index)] : CSize(0, 0);
}

int DNXTPPageSizeComboBox::FindSize(LONG width, LONG height) const
{
    for (int i = 0; i < int(m_sizes.size()); ++i)
        if (m_sizes[std::size_t(i)] == CSize(width, height))
            return i;
    return -1;
}

int DNXTPPageSizeComboBox::SelectSize(LONG width, LONG height)
{
    int index = FindSize(width, height);
    // Each source is tried only after the search has failed, so a size already listed costs no
    // settings or printer lookup.
    if (index < 0) {
        AddStandardSizes();
        index = FindSize(width, height);
    }
    if (index < 0) {
        RefreshPrinterPapers();
        index = FindSize(width, height);
    }
    if (index < 0)
        index = FindStringExact(VCPaperSize::GetPaperNameFor(VCPaperSize::kCustomPaper).ToQString());
    if (index < 0)
        return -1;
    // An entry that is already current is not selected again.
    if (GetCurSel() != index)
        SetCurSel(index);
    return index;
}

bool DNXTPPageSizeComboBox::GetChosenSize(CSize& size, QString& text) const
{
    const int index = GetCurSel();
    if (index < 0 || index >= int(m_sizes.size()))
        return false;
    size = m_sizes[std::size_t(index)];
    text = GetLBText(index);
    return true;
}

QWidget* DNXTPPageSizeComboBox::CreateWidget(QWidget* parent)
{
    if (GetWidget())
        return GetWidget();
    QWidget* widget = CXTPControlComboBox::CreateWidget(parent);
    // Hands over the sizes of the entries added before the widget existed, the constructor's
    // standard sizes among them.
    if (DNXTPPageSizeComboBoxList* list = GetList())
        for (int i = 0; i < int(m_sizes.size()); ++i)
            list->SetRowSize(i, m_sizes[std::size_t(i)]);
    if (QComboBox* box = GetComboBox()) {
        box->setFixedWidth(kWidth);
        box->setMaxVisibleItems(kDropDownRows);
    }
    return widget;
}

void DNXTPPageSizeComboBox::OnDropDown()
{
    RefreshPrinterPapers();
}

void DNXTPPageSizeComboBox::OnChosen()
{
    if (!Notify(kNotifyExecute))
        Execute();
}
