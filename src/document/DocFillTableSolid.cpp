/*
 * Keeps a document's own palette of solid colours and tells that document's views when it changes.
 * Fills are stored as plain copies, so an entry does not follow a reference colour that later
 * denotes something else. AddColour announces its own change, while removal and replacement are
 * left to FillTable, with the notify choice passed on to Announce through a flag held for the
 * length of the call.
 */
#include "document/DocFillTableSolid.h"

#include "document/DornelDoc.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/CRefColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/DialogResults.h"
#include "settings/FillTableHint.h"

namespace {

constexpr UINT kAlreadyInPalette = 6002;

// A solid fill whose colour is plain: a reference colour becomes a copy of
// what it denotes now (black while it denotes none).
std::unique_ptr<VorelGDI::CFillSolid> PlainCopy(const VorelGDI::CFillSolid& fill)
{
    std::unique_ptr<VorelGDI::CFillSolid> copy(static_cast<VorelGDI::CFillSolid*>(fill.Clone()));
    if (const auto* reference = dynamic_cast<const VorelGDI::CRefColour*>(&fill.GetColour())) {
        if (const VorelGDI::CColour* denoted = reference->GetRefColour())
            copy->SetColour(*denoted);
        else
            copy->SetColour(VorelGDI::CRGBColour(0));
    }
    return copy;
}

// Sets the telling flag for one call.
class TellingFor
{
public:
    // The earlier value is restored by the destructor, so an exception from the base call cannot
    // leave the table muted.
    TellingFor(bool& flag, bool value) : m_flag(flag), m_kept(flag) { m_flag = value; }
    ~TellingFor() { m_flag = m_kept; }
    TellingFor(const TellingFor&) = delete;
    TellingFor& operator=(const TellingFor&) = delete;

private:
    bool& m_flag;
    bool m_kept;
};

} // namespace

DocFillTableSolid::DocFillTableSolid(DornelDoc* document) : m_pDocument(document)
{
}

DocFillTableSolid::~DocFillTableSolid() = default;

std::unique_ptr<DocFillTableSolid> DocFillTableSolid::CreateDocTable(FillTable& source, DornelDoc* document)
{
    auto table = std::make_unique<DocFillTableSolid>(document);
    table->FillFrom(source);
    return table;
}

void DocFillTableSolid::FillFrom(FillTable& source)
{
    EnsureLoaded();
    Clear();
    // AddColour refuses fills that are not solid and fills already present, so the result can be
    // shorter than the source.
    for (int i = 0; i < source.GetCount(); ++i)
        AddColour(*source.GetFill(i), false);
}

void DocFillTableSolid::CopyFrom(FillTable& other)
{
    CopyEntriesFrom(other);
}

bool DocFillTableSolid::AddColour(const VorelGDI::CFill& fill, bool notify)
{
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(&fill);
    if (!solid)
        return false;
    if (Find(fill) != -1) {
        // The prompt appears whatever notify says, since notify governs only the views.
        IResourcePrompts::Show(kAlreadyInPalette, LoadResString(kAlreadyInPalette), MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // Ownership passes to the table with Append; the bare pointer is kept for the hint.
    VorelGDI::CFillSolid* added = PlainCopy(*solid).release();
    Append(added);
    if (notify) {
        FillTableHint hint(added, this);
        Announce(FillTableHint::kAdded, hint);
    }
    return true;
}

void DocFillTableSolid::RemoveAt(int i, bool notify)
{
    TellingFor telling(m_bTelling, notify);
    FillTable::RemoveAt(i);
}

void DocFillTableSolid::ReplaceAt(int i, const VorelGDI::CFill& fill, bool notify)
{
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(&fill);
    if (!solid)
        return;
    // The type is tested before the index, so a fill that is not solid returns quietly even with a
    // bad index.
    if (i < 0 || i >= GetCount())
        throw CInvalidArgException();
    TellingFor telling(m_bTelling, notify);
    FillTable::ReplaceAt(i, *PlainCopy(*solid));
}

void DocFillTableSolid::Announce(int hint, FillTableHint& record)
{
    // An untold replacement still lets the old entry's hint through: ReplaceAt(2, fill, false)
    // sends kReplacedOld and holds back the rest. Without a document nothing is sent.
    if (!m_pDocument || (!m_bTelling && hint != FillTableHint::kReplacedOld))
        return;
    m_pDocument->UpdateAllViews(nullptr, hint, &record);
}
