/*
 * Fills a document with as many simple pages as asked for, and reads a saved package back as names
 * and bytes. The content depends only on the page number, the box number and the tag, so the same
 * arguments build the same boxes and stories. The two functions share no state.
 */
#include "support/document/PackageDocument.h"

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/docmodel/DocModelSingle.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "support/document/FixtureBox.h"

namespace {
constexpr int kPageWidth = 612000;
constexpr int kPageHeight = 792000;
} // namespace

// Adds to the document it is given. With pages at 0 only the model, the flag and the master spread
// are set up.
void BuildPackageDocument(DornelDoc& document, int pages, const QString& tag)
{
    // The boxes are read back by class name.
    CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
    document.SetDocModel(std::make_unique<DocModelSingle>());
    // What every save outside wizard mode records.
    document.GetKeyValues().m_bWizardSavedPrevious = true;
    auto* master = new Spread(&document, 0);
    master->InsertPage(new Page(0, 0, kPageWidth, kPageHeight), nullptr, -1);
    document.GetMasterSpreads().Add(master);
    const VorelGDI::CFillSolid fill(0x3080C0u);
    for (int page = 0; page < pages; ++page) {
        auto* spread = new Spread(&document, page);
        spread->InsertPage(new Page(0, 0, kPageWidth, kPageHeight), master, -1);
        for (int n = 0; n < 3; ++n) {
            // The product is taken before the remainder, so heights repeat every 18 pages: page 20
            // gives 10000 % 9000 = 1000, a height of 37000.
            auto* box = new FixtureBox(72000 + 1000 * n, 36000 + 500 * page % 9000);
            box->SetLabel(CString(QStringLiteral("%1 %2.%3").arg(tag).arg(page).arg(n)));
            // The remainder keeps the boxes on the page however many pages there are: page 60
            // gives 42000 % 40000 = 2000, so y is 52000.
            box->SetTransform(V2DLtTranslate(36000 * (n + 1), 50000 + 700 * page % 40000));
            box->SetBrushFill(&fill);
            spread->GetNextLayer()->AddObject(box, true);
        }
        document.GetSpreads().Add(spread);
        document.GetStoryRoot()->NewStory()->SetText(
            CString(QStringLiteral("%1: the text of page %2, long enough to be a paragraph of a real site.")
                        .arg(tag)
                        .arg(page)));
    }
}

// Empty also for a package without members, so the result alone does not tell that from a failed
// read.
std::vector<std::pair<QString, QByteArray>> PackageMembers(const QString& path)
{
    std::vector<std::pair<QString, QByteArray>> members;
    VCCompressionArchive archive;
    if (archive.OpenArchive(CString(path)) != VCCompressionArchive::kOk)
        return {};
    for (const QString& name : archive.GetMemberNames()) {
        QByteArray bytes;
        // One unreadable member discards those already read; a partial list is never returned.
        if (!archive.Extract(CString(name), bytes))
            return {};
        members.emplace_back(name, bytes);
    }
    return members;
}
