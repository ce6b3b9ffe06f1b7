// Adds this library's run-time classes to the by-name registry. Static
// libraries drop object files nothing references, so registration is an
// explicit call that main and every test's main make.

#include "platform/story/CClassRegistry.h"
#include "platform/story/atts/CColorRGBAtt.h"
#include "platform/story/atts/CDropCapAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsFlat.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/atts/CLineAtt.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CIndexAtts.h"
#include "platform/story/atts/CNoteAtts.h"
#include "platform/story/atts/CTocAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/story/atts/CTabStops.h"
#include "platform/story/atts/CTabStopsDelta.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/story/glyphs/CGlyphBreak.h"
#include "platform/story/glyphs/CGlyphChar.h"
#include "platform/story/glyphs/CGlyphEop.h"
#include "platform/story/glyphs/CGlyphIndex.h"
#include "platform/story/glyphs/CGlyphListNum.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/glyphs/CGlyphTab.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

// Call this before anything looks up one of these classes by name, as when objects are created
// from an archive. A new class that is stored by name needs its include and its Register line
// here, and a GetAttributeTable call if it has such a table. In this list the table call comes
// after the registration of its class.
void RegisterPlatformStoryClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CMailMergeProvider));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CColorRGBAtt));
    // The deltas and flat sets have no table call here. CParaAttsFlat, for one, leaves its archive
    // and property forms to CAttsValues.
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphAttsDelta));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CParaAttsDelta));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphAttsFlat));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CParaAttsFlat));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CTabStops));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CTabStopsDelta));
    // The result is ignored here and in the calls below: they are made for what happens inside
    // GetAttributeTable, so they are not dead code.
    Story::CTabStops::GetAttributeTable();
    Story::CTabStopsDelta::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CHyperLinkAtt));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CListAtt));
    Story::CListAtt::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CListAtts));
    Story::CListAtts::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CLineAtt));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CDropCapAtts));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CNoteAtts));
    Story::CNoteAtts::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CIndexAtts));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CTocAtts));
    // These calls catch up on attribute classes registered further up, from CColorRGBAtt to
    // CTocAtts. When adding or removing a class, look for its table call here as well as beside
    // its Register line.
    Story::CIndexAtts::GetAttributeTable();
    Story::CTocAtts::GetAttributeTable();
    Story::CDropCapAtts::GetAttributeTable();
    Story::CColorRGBAtt::GetAttributeTable();
    Story::CLineAtt::GetAttributeTable();
    Story::CHyperLinkAtt::GetAttributeTable();
    // From here each glyph class is registered and its table call follows at once. CGlyphMutable
    // is not in the list: it uses IMPLEMENT_DYNAMIC, which gives type information but no creation
    // by name.
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphChar));
    Story::CGlyphChar::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphEop));
    Story::CGlyphEop::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphTab));
    Story::CGlyphTab::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphBreak));
    Story::CGlyphBreak::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphAnchor));
    Story::CGlyphAnchor::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphNote));
    Story::CGlyphNote::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphIndex));
    Story::CGlyphIndex::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphMerge));
    Story::CGlyphMerge::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphListNum));
    Story::CGlyphListNum::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphPlaceHolder));
    Story::CGlyphPlaceHolder::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CStory));
    Story::CStory::GetAttributeTable();
    // A second record for CStory, besides its RUNTIME_CLASS, found by the qualified name. The
    // compiler does not check that string, so renaming the class means changing it by hand.
    CRuntimeClass::Register(Story::CClassRegistry::GetEngineClassRecord("Story::CStory"));
    // The root, style and layout classes that follow are registered without a table call.
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CRoot));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CStyle));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CStyleSheet));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CWrapShape));
    // CWrapShape also has two records, but the second comes from the class itself and not from
    // CClassRegistry. Keep both lines when moving the class.
    CRuntimeClass::Register(Story::CWrapShape::GetEngineNameClass());
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CColumn));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CLayout));
}
