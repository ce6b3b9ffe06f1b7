#pragma once

// The print dialog answered through the dialog service: the sheet is set
// as a user would set it for the given choices, then OK (or another
// ending) is pressed; what the sheet was given is kept.
#include <QStringList>

#include <cmath>

#include <utility>
#include <vector>

#include "dialogs/print/CPrintBasePropertySheet.h"
#include "platform/common/printing/VCPrintChoices.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"

inline void ChooseInPrintSheet(CPrintBasePropertySheet& sheet, const VCPrintChoices& choices)
{
    const std::vector<CString>& names = sheet.GetPrinterNames();
    int printer = int(names.size()) - 1;
    for (int i = 0; i < int(names.size()); ++i)
        if (!choices.printerName.IsEmpty() && names[size_t(i)] == choices.printerName)
            printer = i;
    sheet.SelectPrinter(printer);
    // A paper given by its size, in points.
    if (choices.paperWidth > 0)
        for (int i = 0; i < int(sheet.GetPapers().size()); ++i) {
            const VCSystemPrinters::Paper& paper = sheet.GetPapers()[size_t(i)];
            if (std::abs(paper.widthInches * 72 - choices.paperWidth) < 1 &&
                std::abs(paper.heightInches * 72 - choices.paperHeight) < 1)
                sheet.SelectPaper(i);
        }
    sheet.SetPrintTo(choices.printTo);
    sheet.SetOutputFile(choices.outputFile);
    sheet.SetNumCopies(choices.copies);
    sheet.SetCollate(choices.collate);
    sheet.SetReverse(choices.reverse);
    sheet.SetOddEvenPages(choices.parity);
    sheet.SetDuplexMode(choices.duplexMode);
    if (choices.rangeType == VCPrintChoices::RangePages) {
        QStringList pages;
        for (int page : choices.range)
            pages << QString::number(page);
        sheet.SetPageList(CString(pages.join(QLatin1Char(','))));
    }
    sheet.SetPrintRangeType(choices.rangeType);
}

struct PrintSheetAnswer
{
    struct Asked
    {
        int numPages = 0;
        int currentPage = 0;
        bool hasSelection = false;
        std::vector<std::pair<int, int>> ranges;
    };

    explicit PrintSheetAnswer(const VCPrintChoices& answer, int result = IDOK, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            script.Answer(result, [this, answer](QWidget& window) {
                auto* sheet = dynamic_cast<CPrintBasePropertySheet*>(&window);
                if (!sheet)
                    return;
                asked.push_back({sheet->GetNumPages(), sheet->GetCurrentPage(), sheet->HasSelection(),
                                 sheet->GetSelectedPageRanges()});
                ChooseInPrintSheet(*sheet, answer);
            });
    }

    // The sheet's own notes (a page that does not fit) are answered OK.
    ScriptedMessageBoxes notes;
    ScriptedDialogs script;
    std::vector<Asked> asked;
};
