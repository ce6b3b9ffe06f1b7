/*
 * Walks a tree of navigation bar options and hands the pictures found to a callback, with the
 * settings that belong to them. Run takes a group's own options first and its child groups after
 * them; RunList tells options apart by type, calling itself for an array's elements and Run for a
 * switch's groups. The walk changes no state of its own, so one object can run over several trees.
 */
#include "web/publish/NavBarOptionPictureWalk.h"

#include "web/navbars/options/ScriptNavBarOptionArray.h"
#include "web/navbars/options/ScriptNavBarOptionBackground.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"
#include "web/navbars/options/ScriptNavBarOptionList.h"
#include "web/navbars/options/ScriptNavBarOptionSlidingDoors.h"
#include "web/navbars/options/ScriptNavBarOptionSwitch.h"
#include "web/navbars/options/ScriptNavBarOptionTree.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "web/navbars/values/ScriptNavBarBackground.h"

NavBarOptionPictureWalk::NavBarOptionPictureWalk(bool everyOption, Handler handler)
    : m_bEveryOption(everyOption), m_Handler(std::move(handler))
{
}

void NavBarOptionPictureWalk::Run(const ScriptNavBarOptionTree* group) const
{
    if (!group)
        return;
    RunList(group->GetOptionList());
    for (const ScriptNavBarOptionTree* child = group->GetFirstGroup(); child; child = child->GetNextGroup())
        Run(child);
}

void NavBarOptionPictureWalk::RunList(const ScriptNavBarOptionList& options) const
{
    for (int i = 0; i < options.GetCount(); ++i) {
        const ScriptNavBarOption* option = options.GetAt(i);
        // An unpublished option is passed over whole, so nothing inside an unpublished array or
        // switch is reached either.
        if (!option || (!m_bEveryOption && !option->IsExported()))
            continue;
        if (const auto* image = dynamic_cast<const ScriptNavBarOptionImage*>(option)) {
            if (image->GetImage())
                m_Handler(Kind::Image, const_cast<WebExportInfo*>(&image->GetExportInfo()), image->GetImage().get(),
                          false);
        } else if (const auto* background = dynamic_cast<const ScriptNavBarOptionBackground*>(option)) {
            const ScriptNavBarBackground* value = background->GetValue();
            if (value && value->GetPicture())
                m_Handler(Kind::Background, const_cast<WebExportInfo*>(value->GetExportInfo()), value->GetPicture(),
                          false);
        } else if (const auto* doors = dynamic_cast<const ScriptNavBarOptionSlidingDoors*>(option)) {
            // The two sides are reported without a test for a picture, so the handler can be given
            // a null one here.
            m_Handler(Kind::SlidingDoors, const_cast<WebExportInfo*>(&doors->GetExportInfoLeft()),
                      doors->GetImageLeft().get(), true);
            m_Handler(Kind::SlidingDoors, const_cast<WebExportInfo*>(&doors->GetExportInfoRight()),
                      doors->GetImageRight().get(), false);
        } else if (const auto* array = dynamic_cast<const ScriptNavBarOptionArray*>(option)) {
            RunList(array->GetElements());
        } else if (const auto* choice = dynamic_cast<const ScriptNavBarOptionSwitch*>(option)) {
            // The branches are the top groups of the switch's own tree. Without a chosen branch,
            // Run gets null and returns at once.
            if (m_bEveryOption)
                for (const ScriptNavBarOptionTree* branch = choice->GetOptionTree().GetFirstGroup(); branch;
                     branch = branch->GetNextGroup())
                    Run(branch);
            else
                Run(choice->GetChosenGroup());
        }
    }
}
