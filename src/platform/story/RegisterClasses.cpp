// Adds this library's run-time classes to the by-name registry. Static
// libraries drop object files nothing references, so registration is an
// explicit call that main and every test's main make.

#include "platform/story/CClassRegistry.h"
#include "platform/story/CColorRGBAtt.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CGlyphBreak.h"
#include "platform/story/CGlyphChar.h"
#include "platform/story/CGlyphEop.h"
#include "platform/story/CGlyphIndex.h"
#include "platform/story/CGlyphListNum.h"
#include "platform/story/CGlyphMerge.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CGlyphPlaceHolder.h"
#include "platform/story/CGlyphTab.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyle.h"
#include "platform/story/CStyleSheet.h"
#include "platform/story/CDropCapAtts.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CGlyphAttsFlat.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CLineAtt.h"
#include "platform/story/CListAtt.h"
#include "platform/story/CListAtts.h"
#include "platform/story/CMailMergeProvider.h"
#include "platform/story/CNoteAtts.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CParaAttsFlat.h"
#include "platform/story/CTabStops.h"
#include "platform/story/CTabStopsDelta.h"

void RegisterPlatformStoryClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CMailMergeProvider));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CColorRGBAtt));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphAttsDelta));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CParaAttsDelta));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphAttsFlat));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CParaAttsFlat));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CTabStops));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CTabStopsDelta));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CHyperLinkAtt));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CListAtt));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CListAtts));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CLineAtt));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CDropCapAtts));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CNoteAtts));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphChar));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphEop));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphTab));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphBreak));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphAnchor));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphNote));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphIndex));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphMerge));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphListNum));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CGlyphPlaceHolder));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CStory));
    CRuntimeClass::Register(Story::CClassRegistry::GetEngineClassRecord("Story::CStory"));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CRoot));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CStyle));
    CRuntimeClass::Register(RUNTIME_CLASS(Story::CStyleSheet));
}
