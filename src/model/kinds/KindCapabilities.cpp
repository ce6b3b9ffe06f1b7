/*
 * Merges what each drawable kind declares about itself with the answers of its base classes and
 * caches the result per class. Declare stores the raw records, Of looks up the merged one, and
 * Resolve builds it on a miss by walking up the bases. One lock guards it all: cached lookups
 * share it, while resolving and declaring hold it alone.
 */
#include "model/kinds/KindCapabilities.h"

#include "platform/mfc/CObject.h"

#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

namespace {

using RecordMap = std::unordered_map<const CRuntimeClass*, KindCapabilities>;

struct Records
{
    // Guards the members below: shared is enough to search resolved, any change needs it
    // exclusively.
    std::shared_mutex mutex;
    RecordMap declared;
    // Filled on first use of each class; elements never move.
    std::unique_ptr<RecordMap> resolved = std::make_unique<RecordMap>();
    // Resolved records from before a later declaration: a caller may still
    // hold one, so they are kept rather than freed.
    std::vector<std::unique_ptr<RecordMap>> retired;
};

// Built on first use: kinds declare their records from static initialisers.
Records& TheRecords()
{
    static Records records;
    return records;
}

void Overlay(KindAnswer& answer, KindAnswer own)
{
    if (own != KindAnswer::Inherit)
        answer = own;
}

// Fields are listed by hand, so one added to KindCapabilities but not here would lose its declared
// value. Over a base with CanRotate Yes and CanCrop No, an own record naming only CanCrop Yes
// gives Yes for both.
void Overlay(KindCapabilities& record, const KindCapabilities& own)
{
    Overlay(record.CanCrop, own.CanCrop);
    Overlay(record.IsClosedShape, own.IsClosedShape);
    Overlay(record.ExportsAsGraphic, own.ExportsAsGraphic);
    Overlay(record.CanHaveLayerEffects, own.CanHaveLayerEffects);
    Overlay(record.HasLayerEffectsObject, own.HasLayerEffectsObject);
    Overlay(record.SuitsFixedGraphic, own.SuitsFixedGraphic);
    Overlay(record.CapabilityC, own.CapabilityC);
    Overlay(record.CanHaveFill, own.CanHaveFill);
    Overlay(record.CanHaveTransparency, own.CanHaveTransparency);
    Overlay(record.IsGroup, own.IsGroup);
    Overlay(record.IsDeletedWhenEmpty, own.IsDeletedWhenEmpty);
    Overlay(record.CapabilityE, own.CapabilityE);
    Overlay(record.CanHaveHyperlink, own.CanHaveHyperlink);
    Overlay(record.CanStoreDefaults, own.CanStoreDefaults);
    Overlay(record.HasOnlyUnrotatedContent, own.HasOnlyUnrotatedContent);
    Overlay(record.CanRotate, own.CanRotate);
    Overlay(record.CapabilityI, own.CapabilityI);
    Overlay(record.IsEmbeddedWebObject, own.IsEmbeddedWebObject);
    Overlay(record.CanHaveLineAndBorder, own.CanHaveLineAndBorder);
    Overlay(record.CanHaveBorder, own.CanHaveBorder);
    Overlay(record.CanHaveLineStyle, own.CanHaveLineStyle);
    Overlay(record.CapabilityN, own.CapabilityN);
    Overlay(record.ScalesChildren, own.ScalesChildren);
    Overlay(record.DisablesFillControls, own.DisablesFillControls);
    // As 0 means inherit, a kind can replace its base's prefix but not clear it.
    if (own.ExportPrefixId != 0)
        record.ExportPrefixId = own.ExportPrefixId;
}

// Called with the lock held exclusively.
const KindCapabilities& Resolve(Records& records, const CRuntimeClass* cls)
{
    if (const auto it = records.resolved->find(cls); it != records.resolved->end())
        return it->second;
    KindCapabilities record;
    // The base is merged first so that the kind's own answers win; the recursion caches each base
    // on the way.
    if (cls)
        if (const CRuntimeClass* base = cls->GetBaseClass())
            record = Resolve(records, base);
    if (const auto own = records.declared.find(cls); own != records.declared.end())
        Overlay(record, own->second);
    return records.resolved->emplace(cls, record).first->second;
}

} // namespace

const KindCapabilities& KindCapabilities::Of(const CRuntimeClass* cls)
{
    Records& records = TheRecords();
    {
        std::shared_lock lock(records.mutex);
        if (const auto it = records.resolved->find(cls); it != records.resolved->end())
            return it->second;
    }
    // Another thread may resolve the class between the two locks, so Resolve searches again before
    // it builds.
    std::unique_lock lock(records.mutex);
    return Resolve(records, cls);
}

void KindCapabilities::Declare(const CRuntimeClass* cls, const KindCapabilities& own)
{
    Records& records = TheRecords();
    std::unique_lock lock(records.mutex);
    records.declared.insert_or_assign(cls, own);
    // A record declared after a lookup must not meet a stale resolution.
    if (!records.resolved->empty()) {
        // Moving the pointer leaves the old map's elements in place: references handed out earlier
        // stay valid but keep the old answers.
        records.retired.push_back(std::move(records.resolved));
        records.resolved = std::make_unique<RecordMap>();
    }
}
