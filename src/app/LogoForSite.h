#pragma once

#include <memory>

class ColourScheme;
class DornelDoc;
class LogoObject;

// A logo of another document (a logo template, a logo design) copied for
// the site as a paste makes it: its canvas state, its pictures and its
// references to the site's scheme come with it. Null when the copy is not
// one logo.
std::unique_ptr<LogoObject> CopyLogoForSite(DornelDoc& site, DornelDoc& source, LogoObject& logo);

// The site scheme's eleven colours, wherever the logo refers to them, give
// way to the scheme's own colours.
void ReplaceSiteSchemeColours(DornelDoc& site, LogoObject& logo, const ColourScheme& scheme);
