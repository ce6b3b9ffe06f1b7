/*
 * Brings a logo from another document into a site and can then replace its references to scheme
 * colours with the colours of a chosen scheme.
 */
#include "app/LogoForSite.h"

#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/IObjectDuplicator.h"
#include "model/Selection.h"
#include "model/logo/LogoObject.h"
#include "model/visitors/DNColourReplaceVisitor.h"
#include "settings/SchemeColour.h"

namespace {
constexpr int kSchemeColours = 11;
}

std::unique_ptr<LogoObject> CopyLogoForSite(DornelDoc& site, DornelDoc& source, LogoObject& logo)
{
    const Selection original(&source, &logo);
    Selection copies(&site);
    IObjectDuplicator* duplicator = IObjectDuplicator::Get();
    if (duplicator && duplicator->Handles(&site))
        duplicator->DuplicateObjects(copies, original, &source);
    else if (DrawObject* copy = DrawObject::DuplicateThroughDocument(&site, &logo))
        copies.AddObject(copy);
    // The caller owns the result. With no copy, several copies or one that is no logo it stays
    // null, and whatever was made is deleted below.
    std::unique_ptr<LogoObject> result(copies.GetCount() == 1 ? dynamic_cast<LogoObject*>(copies.GetAt(0)) : nullptr);
    if (!result)
        for (int i = 0; i < copies.GetCount(); ++i)
            delete copies.GetAt(i);
    return result;
}

void ReplaceSiteSchemeColours(DornelDoc& site, LogoObject& logo, const ColourScheme& scheme)
{
    // A site with no scheme still has references to its places, which the
    // chosen set fills.
    ColourScheme* own = site.GetColourScheme();
    DNColourReplaceVisitor recolour;
    // A reference is the place's index together with the site's own scheme; all eleven are
    // gathered first, so a single walk over the logo and its children replaces them.
    for (int i = 0; i < kSchemeColours; ++i) {
        const SchemeColour reference(i, own);
        recolour.AddReplacement(&reference, scheme.GetColour(UINT(i)));
    }
    recolour.WalkSubtree(&logo);
}
