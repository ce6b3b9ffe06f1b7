/*
 * Hands the resources held by a script navigation bar's options to a ResourceVisitor. The bar's
 * reporter goes through the option tree first and then the two scripts. Arrays and switches
 * contain further options, so they lead back into the list walk or the tree walk. A non-zero
 * result from the visitor ends the walk at once and is passed up unchanged. The reporter is
 * reached through the visitor once the install function has registered it, while the tree walk is
 * also called directly for a style asset's options.
 */
#include "web/navbars/ScriptNavBarResourceReport.h"

#include "model/visitors/ResourceVisitor.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/options/ScriptNavBarOptionArray.h"
#include "web/navbars/options/ScriptNavBarOptionBackground.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"
#include "web/navbars/options/ScriptNavBarOptionList.h"
#include "web/navbars/options/ScriptNavBarOptionResourceFile.h"
#include "web/navbars/options/ScriptNavBarOptionSlidingDoors.h"
#include "web/navbars/options/ScriptNavBarOptionSwitch.h"
#include "web/navbars/options/ScriptNavBarOptionTree.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/values/ScriptNavBarBackground.h"

namespace {

// Declared ahead because the list walk and the option walk call each other: an array's elements
// are options again.
int ReportList(const ScriptNavBarOptionList& list, DrawObject* object, ResourceVisitor& visitor);

// The option's run-time type decides what is reported. A null option or one of another kind fails
// every cast and gives 0, so the walk goes on.
int ReportOption(const ScriptNavBarOption* option, DrawObject* object, ResourceVisitor& visitor)
{
    if (const auto* image = dynamic_cast<const ScriptNavBarOptionImage*>(option))
        return visitor.VisitResource(object, image->GetImage().get());
    if (const auto* background = dynamic_cast<const ScriptNavBarOptionBackground*>(option))
        return background->GetValue() ? visitor.VisitResource(object, background->GetValue()->GetPicture()) : 0;
    if (const auto* file = dynamic_cast<const ScriptNavBarOptionResourceFile*>(option))
        return visitor.VisitResource(object, file->GetResource().get());
    if (const auto* doors = dynamic_cast<const ScriptNavBarOptionSlidingDoors*>(option)) {
        if (const int result = visitor.VisitResource(object, doors->GetImageLeft().get()))
            return result;
        return visitor.VisitResource(object, doors->GetImageRight().get());
    }
    if (const auto* array = dynamic_cast<const ScriptNavBarOptionArray*>(option))
        return ReportList(array->GetElements(), object, visitor);
    if (const auto* choice = dynamic_cast<const ScriptNavBarOptionSwitch*>(option)) {
        // Every alternative is walked, not just the chosen one, so pictures of an unselected
        // alternative are reported too.
        const ScriptNavBarOptionTreeRoot& alternatives = choice->GetOptionTree();
        for (const ScriptNavBarOptionTree* group = alternatives.GetFirstGroup(); group; group = group->GetNextGroup())
            if (const int result = ReportOptionTreeResources(*group, object, visitor))
                return result;
    }
    return 0;
}

int ReportList(const ScriptNavBarOptionList& list, DrawObject* object, ResourceVisitor& visitor)
{
    for (int i = 0; i < list.GetCount(); ++i)
        if (const int result = ReportOption(list.GetAt(i), object, visitor))
            return result;
    return 0;
}

int ReportScriptNavBar(DrawObject* object, ResourceVisitor& visitor)
{
    // The cast is unchecked; it relies on this function being registered for the ScriptNavBar
    // kind.
    auto* bar = static_cast<ScriptNavBarObject*>(object);
    if (const ScriptNavBarOptionTree* tree = bar->GetOptionTree())
        if (const int result = ReportOptionTreeResources(*tree, object, visitor))
            return result;
    if (const int result = visitor.VisitResource(object, bar->GetScript()))
        return result;
    return visitor.VisitResource(object, bar->GetNoScriptScript());
}

} // namespace

// Depth first: a tree with options A and B, a group holding C with a subgroup holding D, and a
// second group holding E reports A, B, C, D, E. The object is only passed along and is null when a
// style asset asks.
int ReportOptionTreeResources(const ScriptNavBarOptionTree& tree, DrawObject* object, ResourceVisitor& visitor)
{
    if (const int result = ReportList(tree.GetOptionList(), object, visitor))
        return result;
    for (const ScriptNavBarOptionTree* group = tree.GetFirstGroup(); group; group = group->GetNextGroup())
        if (const int result = ReportOptionTreeResources(*group, object, visitor))
            return result;
    return 0;
}

void InstallScriptNavBarResourceReport()
{
    ResourceVisitor::SetKindReporter(ResourceVisitor::Kind::ScriptNavBar, &ReportScriptNavBar);
}
