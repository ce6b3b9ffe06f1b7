/*
 * Builds one form area over a temporary database and replays its records for a writer the caller
 * passes in. The constructor does the setup once; WriteAll can then be repeated, as it starts
 * again at record 0 and makes a new form for each record. Callers run StartBenchGui before they
 * build the fixture.
 */
#pragma once

// A repeating form over a product database the benchmark writes, and one
// run of a cart's record writer over every record, as the merge makes
// the forms.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <functional>

#include "document/DornelDoc.h"
#include "merge/CVDB_MM_Provider.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"

// The one offscreen application of the e-commerce benchmarks.
inline void StartBenchGui()
{
    // Qt keeps references to argc and argv, so they are static to last as long as the application.
    static int argc = 1;
    static char name[] = "bench_web_ecommerce";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        // The platform is chosen while the application is constructed, so the variable has to be
        // set first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

struct RecordFormsBench
{
    using Writer = std::function<void(DornelDoc* document, ECommMergeForm& area, ECommFormObject& form)>;

    RecordFormsBench(int provider, const QByteArray& header, const std::function<QByteArray(int)>& row, int records)
    {
        const QString path = dir.filePath(QStringLiteral("products.vdb"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(header);
        // The row function gets 0 to records - 1 and must supply its own line ending, as nothing
        // is written between rows.
        for (int r = 0; r < records; ++r)
            file.write(row(r));
        // Flushes the buffered rows to disk before the provider opens the file by its path.
        file.close();
        document.OnNewDocument();
        area = new ECommMergeForm(&document, provider, new ECommFormLayoutMgrSimple);
        area->FitToRect(CRect(0, 0, 400000, 300000), false);
        document.GetSpread(0)->GetNextLayer()->AddObject(area, true);
        source = new CVDB_MM_Provider(CString(path));
        source->Open();
        source->EnableMerge();
        delete area->SetProvider(source);
        count = records;
    }

    void WriteAll(const Writer& writer)
    {
        for (int r = 0; r < count; ++r) {
            source->MoveToRecord(r);
            ECommFormObject form(new ECommFormLayoutMgrSimple);
            form.AppendChild(new Layer);
            writer(&document, *area, form);
            benchmark::DoNotOptimize(form.GetNameValueList().GetCount());
        }
    }

    // Declared before document and so destroyed after it: the database file is still there while
    // the document is torn down.
    QTemporaryDir dir;
    DornelDoc document;
    ECommMergeForm* area = nullptr;
    CVDB_MM_Provider* source = nullptr;
    int count = 0;
};
