/*
 * Builds one script bar whose option tree nests files at several depths, places it on a page of a
 * fixture site and runs a resource visitor over the whole document. Each file gets its own name,
 * so the joined names show both which places the walk reached and in what order. The tree has to
 * be filled before the bar receives it, and the bar has to be on its page before the visit.
 */
#include <gtest/gtest.h>

#include <string>

#include "../objects/NavSiteFixture.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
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

// Callers pass `.get()` of the returned temporary, which lives until the end of that statement; a
// receiver that keeps the resource needs its own reference.
Kernel::CPtr<FileResource> File(const char16_t* name)
{
    Kernel::CPtr<FileResource> resource(new FileResource());
    resource->SetFileName(name);
    return resource;
}

ScriptNavBarOptionImage* Image(const char16_t* name)
{
    auto* option = new ScriptNavBarOptionImage;
    option->SetImageResource(File(name).get());
    return option;
}

} // namespace

// The resource walk reports what a script bar refers to, in the tree's
// order: each option of a group by kind (arrays and switch alternatives
// entered), then the group's sub-groups, then the bar's two scripts. The
// bar's generated contents are not entered.
TEST(ScriptNavBarResources, TheOptionTreeAndTheScriptsAreReported)
{
    NavSiteFixture site;
    auto* bar = new ScriptNavBarObject;
    auto* tree = new ScriptNavBarOptionTreeRoot;
    tree->GetOptionList().Append(Image(u"image.png"));
    auto* doors = new ScriptNavBarOptionSlidingDoors;
    doors->SetImageLeft(File(u"left.png").get(), nullptr);
    doors->SetImageRight(File(u"right.png").get(), nullptr);
    tree->GetOptionList().Append(doors);
    auto* array = new ScriptNavBarOptionArray;
    array->GetElements().Append(Image(u"element.png"));
    tree->GetOptionList().Append(array);
    auto* choice = new ScriptNavBarOptionSwitch;
    auto* alternative = new ScriptNavBarOptionTree;
    auto* background = new ScriptNavBarOptionBackground;
    ScriptNavBarBackground value;
    value.SetPicture(File(u"background.png").get());
    background->SetValue(&value);
    // This picture sits three levels down, in a group of the switch, so its name turns up only if
    // the walk enters the alternatives.
    alternative->GetOptionList().Append(background);
    choice->GetOptionTree().AppendChild(alternative);
    tree->GetOptionList().Append(choice);
    auto* group = new ScriptNavBarOptionTree;
    auto* file = new ScriptNavBarOptionResourceFile;
    file->SetResource(File(u"menu.css").get());
    group->GetOptionList().Append(file);
    tree->AppendChild(group);
    bar->SetOptionTree(tree);
    // Freed before the walk, so the names found below have to come from a tree the bar holds
    // itself.
    delete tree;
    bar->SetScript(File(u"menu.js").get());
    bar->SetNoScriptScript(File(u"plain.js").get());
    site.PageSpread(NavSiteFixture::Team)->GetNextLayer()->AddObject(bar, true);

    ResourceVisitor visitor(false, false);
    visitor.VisitDocument(&site.doc);
    std::string found;
    // Links of other objects are skipped, and a space follows every name, hence the trailing space
    // in the expected string.
    for (const auto& link : visitor.GetLinks())
        if (link->Object == bar)
            found += link->Resource->GetFileName().ToQString().toStdString() + " ";
    EXPECT_EQ(found, "image.png left.png right.png element.png background.png menu.css menu.js plain.js ");
}
