/*
 * Answers the page manager's questions from the model's dynamic type and a few of its flags,
 * without changing the model or keeping state.
 */
#include "model/docmodel/PageInsertRules.h"

#include "model/docmodel/DocModelFolding.h"
#include "model/docmodel/DocModelSingle.h"
#include "model/docmodel/DocModelSpecialFolding.h"

namespace PageInsertRules {

// The single-page test comes first and settles the answer for such a model; a fold is then judged
// by its fold type alone, and a model that matches no cast is refused.
bool CanInsertPages(const DocModel& model)
{
    if (dynamic_cast<const DocModelSingle*>(&model))
        return false;
    if (const auto* fold = dynamic_cast<const DocModelFolding*>(&model))
        return fold->GetFoldType() != DocModelFolding::TopFoldCard &&
               fold->GetFoldType() != DocModelFolding::SideFoldCard;
    return dynamic_cast<const DocModelMultiple*>(&model) != nullptr;
}

// Does not consult CanInsertPages: a card fold still gets 4 or 2 here. The fold casts precede the
// general multi-page one, so their counts win.
int GetDefaultInsertCount(const DocModel& model)
{
    if (const auto* fold = dynamic_cast<const DocModelFolding*>(&model))
        return fold->IsDoubleSided() ? 4 : 2;
    if (const auto* special = dynamic_cast<const DocModelSpecialFolding*>(&model)) {
        switch (special->GetFoldType()) {
        case DocModelSpecialFolding::SideZFold:
        case DocModelSpecialFolding::TopZFold:
        case DocModelSpecialFolding::SideTriFold:
        case DocModelSpecialFolding::TopTriFold:
            return 6;
        case DocModelSpecialFolding::SideQuarterFold:
        case DocModelSpecialFolding::TopQuarterFold:
            return 4;
        case DocModelSpecialFolding::SideMenuFold:
        case DocModelSpecialFolding::TopMenuFold:
            return 8;
        default:
            return 1;
        }
    }
    if (dynamic_cast<const DocModelMultiple*>(&model))
        return model.IsFacing() ? 2 : 1;
    return 0;
}

// Both flags must hold.
bool HasDoubleMasters(const DocModel& model)
{
    return model.IsFacing() && model.IsDoubleMasterPage();
}

} // namespace PageInsertRules
