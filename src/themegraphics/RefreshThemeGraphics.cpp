/*
 * Finds the out-of-date theme graphics and navigation bars of a document and brings them up to
 * date. A visitor first gathers them into a selection; the refresh then works through that
 * selection between a before and an after hint to the views. A guard object shows the status text
 * for as long as the refresh runs.
 */
#include "themegraphics/RefreshThemeGraphics.h"

#include "document/DornelDoc.h"
#include "model/IModelUIServices.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/themegraphics/ThemeGraphicObject.h"
#include "model/visitors/Visitor.h"
#include "platform/common/ResourceStrings.h"
#include "web/objects/NavBarObject.h"

namespace {

constexpr UINT kRefreshingText = 5514;
constexpr LONG kBeforeChangeHint = 6;
constexpr LONG kAfterChangeHint = 7;

// The out-of-date objects and bars; generated contents are not entered.
class RefreshVisitor : public Visitor
{
public:
    explicit RefreshVisitor(DornelDoc* document) : m_selection(document) {}

    int VisitThemeGraphicObject(ThemeGraphicObject* object) override
    {
        if (!object->IsUpToDate())
            m_selection.AddObject(object);
        return 1;
    }
    int VisitNavBarObject(NavBarObject* bar) override
    {
        if (!bar->IsUpToDate())
            m_selection.AddObject(bar);
        return 1;
    }

    Selection& GetSelection() { return m_selection; }

private:
    Selection m_selection;
};

// The status text while refreshes run, put back when the outermost ends.
class RefreshingStatus
{
public:
    RefreshingStatus()
    {
        // Only the outermost guard saves the text. With two nested, the count goes 0, 1, 2; the
        // inner one saves nothing, or it would keep the refreshing text as the one to restore.
        if (Nesting()++ <= 0) {
            if (IModelUIServices* ui = ModelServices::GetUIServices()) {
                Saved() = ui->GetStatusText();
                ui->SetStatusText(LoadResString(kRefreshingText));
            }
        }
    }
    ~RefreshingStatus()
    {
        // The count falls from 2 to 1 without effect, and from 1 to 0 puts the saved text back.
        if (--Nesting() <= 0) {
            if (IModelUIServices* ui = ModelServices::GetUIServices())
                ui->SetStatusText(Saved());
        }
    }
    // A copy would lower the count a second time.
    RefreshingStatus(const RefreshingStatus&) = delete;
    RefreshingStatus& operator=(const RefreshingStatus&) = delete;

private:
    static int& Nesting()
    {
        static int nesting = 0;
        return nesting;
    }
    static CString& Saved()
    {
        static CString saved;
        return saved;
    }
};

} // namespace

void RefreshThemeGraphics(DornelDoc* document)
{
    if (!document)
        return;
    RefreshVisitor visitor(document);
    // Gathering is finished before anything is regenerated, so the walk does not run over objects
    // while they change.
    visitor.VisitDocument(document);
    Selection& selection = visitor.GetSelection();
    if (selection.GetCount() == 0)
        return;
    // Made after the empty check, so a document with nothing to refresh leaves the status text
    // alone.
    const RefreshingStatus status;
    document->UpdateAllViews(nullptr, kBeforeChangeHint, &selection);
    for (int i = 0; i < selection.GetCount(); ++i) {
        DrawObject* object = selection.GetAt(i);
        if (auto* user = dynamic_cast<ThemeGraphicObject*>(object))
            user->EnsureUpToDate();
        else if (auto* bar = dynamic_cast<NavBarObject*>(object))
            bar->UpdateGenerated();
    }
    // The same selection goes with both hints, so the views hear of the same objects before and
    // after.
    document->UpdateAllViews(nullptr, kAfterChangeHint, &selection);
}
