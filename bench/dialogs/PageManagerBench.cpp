// The page manager opened on a 1,000-page site, against the same names put
// into plain combo boxes in the same run:
// - BM_PageManagerOpen1000: every page of the sheet built and initialised
//   (each of its combos filled from the document), then FindPageIndex on
//   the last page's name;
// - BM_PageNameCombo1000: the pages' and masters' names, worked out
//   beforehand, put into as many plain QComboBox as the sheet fills, then
//   the last name looked up by a case-blind walk. Aim: at most 2 times.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QWidget>

#include <memory>
#include <vector>

#include "BenchApplication.h"
#include "dialogs/page/DeletePage.h"
#include "dialogs/page/GotoPage.h"
#include "dialogs/page/InsertMasterPage.h"
#include "dialogs/page/InsertPage.h"
#include "dialogs/page/PageManager.h"
#include "dialogs/page/SetMasterPage.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/ui/CView.h"

namespace {

constexpr int kPages = 1000;
// The page-name combos the sheet fills (insert's two, delete's, set's and
// go-to's) and its master combos (insert's, set's and add-master's).
constexpr int kPageCombos = 5;
constexpr int kMasterCombos = 3;

class BenchView : public CView
{
public:
    QWidget* GetWidget() override { return &m_widget; }

private:
    QWidget m_widget;
};

struct LargeSite
{
    LargeSite()
    {
        document.SetDocModel(std::make_unique<DocModelMultiple>());
        DocModel* model = document.GetDocModel();
        model->CreateDefaultSpreads();
        {
            DocModel::PageInsertBatch batch(*model);
            for (int i = 1; i < kPages; ++i)
                model->InsertPage(-1, nullptr, document.GetMasterSpread(0));
        }
        for (int i = 0; i < kPages; ++i)
            document.GetSpread(i)->GetPageProperties()->SetPageName(CString(QStringLiteral("Page %1").arg(i + 1)));
        view.SetDocument(&document);
        document.GetPageNames(pageNames, false);
        document.GetPageNames(masterNames, true);
    }

    QApplication& application = BenchApplication();
    DornelDoc document;
    BenchView view;
    std::vector<CString> pageNames;
    std::vector<CString> masterNames;
};

qint64 OpenSheet(LargeSite& site, int& found)
{
    QElapsedTimer timer;
    timer.start();
    PageManager manager(PageManager::ShowInsertPage | PageManager::ShowInsertMasterPage | PageManager::ShowDeletePage |
                            PageManager::ShowGotoPage | PageManager::ShowSetMasterPage,
                        &site.view, false);
    InsertMasterPage insertMaster(&manager);
    InsertPage insert(&manager);
    DeletePage remove(&manager);
    SetMasterPage setMaster(&manager);
    GotoPage gotoPage(&manager);
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{&insertMaster, &insert, &remove, &setMaster, &gotoPage})
        page->InitDialog();
    found = manager.FindPageIndex(site.pageNames.back(), false);
    return timer.nsecsElapsed();
}

qint64 FillPlain(LargeSite& site, int& found)
{
    QElapsedTimer timer;
    timer.start();
    QWidget owner;
    const auto fill = [&owner](const std::vector<CString>& names) {
        auto* combo = new QComboBox(&owner);
        QStringList texts;
        texts.reserve(int(names.size()));
        for (const CString& name : names)
            texts << name.ToQString();
        combo->addItems(texts);
        combo->setCurrentIndex(0);
    };
    for (int i = 0; i < kPageCombos; ++i)
        fill(site.pageNames);
    for (int i = 0; i < kMasterCombos; ++i)
        fill(site.masterNames);
    const QString wanted = site.pageNames.back().ToQString();
    found = -1;
    for (std::size_t i = 0; i < site.pageNames.size() && found < 0; ++i)
        if (site.pageNames[i].ToQString().compare(wanted, Qt::CaseInsensitive) == 0)
            found = int(i);
    return timer.nsecsElapsed();
}

void BM_PageManagerOpen(benchmark::State& state)
{
    LargeSite site;
    qint64 sheetNs = 0;
    qint64 plainNs = 0;
    int runs = 0;
    for (auto _ : state) {
        int found = -1;
        const qint64 sheet = OpenSheet(site, found);
        if (found != kPages - 1)
            state.SkipWithError("the last page was not found");
        sheetNs += sheet;
        state.SetIterationTime(double(sheet) / 1e9);
        state.PauseTiming();
        plainNs += FillPlain(site, found);
        state.ResumeTiming();
        ++runs;
    }
    state.counters["sheet_ms"] = double(sheetNs) / 1e6 / runs;
    state.counters["plain_ms"] = double(plainNs) / 1e6 / runs;
    state.counters["sheet_vs_plain"] = plainNs > 0 ? double(sheetNs) / double(plainNs) : 0;
}

void BM_PageNameCombo(benchmark::State& state)
{
    LargeSite site;
    for (auto _ : state) {
        int found = -1;
        state.SetIterationTime(double(FillPlain(site, found)) / 1e9);
    }
}

} // namespace

BENCHMARK(BM_PageManagerOpen)->Name("BM_PageManagerOpen1000")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PageNameCombo)->Name("BM_PageNameCombo1000")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
