#pragma once

#include <vector>

#include "platform/mfc/CPoint.h"
#include "platform/ui/commandbars/CXTPControlComboBox.h"

class DNXTPPageSizeComboBoxList;

// The page size on the Context bar: the standard page sizes, then the
// current printer's papers, each entry with its size in document units
// (-1 x -1 for the custom size). The printer's papers are read again each
// time the list opens.
class DNXTPPageSizeComboBox : public CXTPControlComboBox
{
public:
    static constexpr int kWidth = 160;
    static constexpr int kDropDownRows = 20;
    static constexpr int kNotifyExecute = 100;
    static constexpr UINT kFromPrinter = 1885;

    explicit DNXTPPageSizeComboBox(UINT id, CXTPCommandBar* parent = nullptr);

    QWidget* CreateWidget(QWidget* parent) override;
    // The entry's size; 0 x 0 out of range.
    CSize GetItemSize(int index) const;
    int GetFirstPrinterItem() const { return m_nFirstPrinterItem; }
    // Selects the first entry of exactly that size, listing the standard
    // sizes and the printer's papers as needed, else the custom entry.
    // The selected index; -1, with the selection kept, when there is none.
    int SelectSize(LONG width, LONG height);
    // The chosen entry's size and text; false with nothing chosen.
    bool GetChosenSize(CSize& size, QString& text) const;

    // Lists the printer's papers anew after the standard sizes.
    void RefreshPrinterPapers();

protected:
    void OnChosen() override;
    void OnDropDown() override;
    CXTPComboBoxWindow* CreateListWindow(QWidget* parent) override;

private:
    void AddStandardSizes();
    void AddEntry(const QString& text, CSize size);
    int FindSize(LONG width, LONG height) const;
    DNXTPPageSizeComboBoxList* GetList() const;

    std::vector<CSize> m_sizes;
    int m_nFirstPrinterItem = -1;
};
