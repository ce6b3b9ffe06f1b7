// Adds this library's run-time classes to the by-name registry (an explicit
// call, because static libraries drop object files nothing references).
#include "tools/MouseTool.h"
#include "tools/HtmlPreviewTool.h"
#include "tools/PanTool.h"
#include "tools/LogoObjectTool.h"
#include "tools/ThemeGraphicTool.h"
#include "tools/LogoPlacementTool.h"
#include "tools/PlacementTool.h"
#include "tools/RectTool.h"
#include "tools/RotateTool.h"
#include "tools/SelectTool.h"
#include "tools/connectors/ConnectorEditTool.h"
#include "tools/connectors/PathTextEditTool.h"
#include "tools/connectors/ConnectorTool.h"
#include "tools/connectors/PortTool.h"
#include "tools/curve/ArcEditTool.h"
#include "tools/curve/ArcTool.h"
#include "tools/curve/BezierTool.h"
#include "tools/curve/FreehandTool.h"
#include "tools/curve/PolyCurveEditTool.h"
#include "tools/ShadowTool.h"
#include "tools/effect/ThreeDTool.h"
#include "tools/effect/WarpEditTool.h"
#include "tools/ZoomTool.h"
#include "tools/shape/HotSpotEditTool.h"
#include "tools/shape/QSFrameTool.h"
#include "tools/shape/IrregularCropTool.h"
#include "tools/shape/IrregularWrapTool.h"
#include "tools/shape/PageHintEditTool.h"
#include "tools/shape/PageHintTool.h"
#include "tools/shape/QShapeEditTool.h"
#include "tools/shape/QShapeTool.h"
#include "tools/shape/QSTextTool.h"
#include "tools/shape/RegularCropTool.h"
#include "tools/text/ArtTextEditTool.h"
#include "tools/table/CalendarCreateTool.h"
#include "tools/table/DatabaseTableObjectCreateTool.h"
#include "tools/table/CalendarEditTool.h"
#include "tools/table/CalendarObjectTool.h"
#include "tools/table/HtmlTableTool.h"
#include "tools/table/TableEditTool.h"
#include "tools/table/TableTool.h"
#include "tools/text/FrameEditTool.h"
#include "tools/text/MultiTextTool.h"
#include "tools/place/ArtTextTool.h"
#include "tools/place/CurveFrameTool.h"
#include "tools/place/DecorationTool.h"
#include "tools/place/FrameConnectTool.h"
#include "tools/place/FrameTool.h"
#include "tools/place/HotSpotTool.h"
#include "tools/place/HTMLFragmentTool.h"
#include "tools/place/MergeHTMLFragmentTool.h"
#include "tools/forms/FormObjectTool.h"
#include "tools/forms/TabOrderTool.h"
#include "tools/forms/WebFormTool.h"
#include "tools/forms/WebTabOrderTool.h"
#include "tools/place/ImageTool.h"
#include "tools/place/LineTool.h"
#include "tools/place/PathTextBezierTool.h"
#include "tools/place/PathTextFreehandTool.h"
#include "tools/place/PathTextLineTool.h"
#include "tools/fill/FillEditTool.h"
#include "tools/fill/TransEditTool.h"
#include "tools/picture/ColourPickerTool.h"
#include "tools/picture/ImageSelectTool.h"
#include "tools/picture/RedEyeTool.h"
#include "tools/picture/TransparentColourPickerTool.h"
#include "tools/picture/WebObjectEditTool.h"
#include "tools/navbars/ScriptNavBarTool.h"

// Hands the CRuntimeClass of each listed tool to CRuntimeClass::Register, so that code holding
// just a name string can find the class. Name lookups depend on this call, so it has to run before
// the first of them. RUNTIME_CLASS refers to static data that the class itself declares, which is
// why an entry compiles only with the tool's header included above. That same reference is what
// makes the linker keep the tool's object file. No tool is constructed here.
void RegisterToolsClasses()
{
    // The base class that RectTool and SelectTool name in their IMPLEMENT_DYNCREATE lines is
    // registered like the tools themselves.
    CRuntimeClass::Register(RUNTIME_CLASS(MouseTool));
    CRuntimeClass::Register(RUNTIME_CLASS(PanTool));
    CRuntimeClass::Register(RUNTIME_CLASS(PlacementTool));
    CRuntimeClass::Register(RUNTIME_CLASS(LogoPlacementTool));
    CRuntimeClass::Register(RUNTIME_CLASS(LogoObjectTool));
    CRuntimeClass::Register(RUNTIME_CLASS(ThemeGraphicTool));
    // RUNTIME_CLASS gives the address of one static object per class, so the registered pointer
    // stays valid for the life of the program and nobody has to free it.
    CRuntimeClass::Register(RUNTIME_CLASS(RectTool));
    // This entry stands before that of SelectTool, its base class. The link from a class to its
    // base comes from IMPLEMENT_DYNCREATE and not from registration, so the lines need not follow
    // the inheritance order.
    CRuntimeClass::Register(RUNTIME_CLASS(RotateTool));
    CRuntimeClass::Register(RUNTIME_CLASS(SelectTool));
    CRuntimeClass::Register(RUNTIME_CLASS(ArcEditTool));
    CRuntimeClass::Register(RUNTIME_CLASS(ArcTool));
    CRuntimeClass::Register(RUNTIME_CLASS(BezierTool));
    CRuntimeClass::Register(RUNTIME_CLASS(FreehandTool));
    CRuntimeClass::Register(RUNTIME_CLASS(PolyCurveEditTool));
    CRuntimeClass::Register(RUNTIME_CLASS(ShadowTool));
    CRuntimeClass::Register(RUNTIME_CLASS(ThreeDTool));
    CRuntimeClass::Register(RUNTIME_CLASS(WarpEditTool));
    CRuntimeClass::Register(RUNTIME_CLASS(ZoomTool));
    CRuntimeClass::Register(RUNTIME_CLASS(ArtTextEditTool));
    CRuntimeClass::Register(RUNTIME_CLASS(FrameEditTool));
    CRuntimeClass::Register(RUNTIME_CLASS(MultiTextTool));
    CRuntimeClass::Register(RUNTIME_CLASS(ArtTextTool));
    CRuntimeClass::Register(RUNTIME_CLASS(CurveFrameTool));
    CRuntimeClass::Register(RUNTIME_CLASS(DecorationTool));
    CRuntimeClass::Register(RUNTIME_CLASS(FrameConnectTool));
    CRuntimeClass::Register(RUNTIME_CLASS(FrameTool));
    CRuntimeClass::Register(RUNTIME_CLASS(HotSpotTool));
    // The name recorded for a class is its identifier as spelled in the source, here with HTML in
    // capitals, while HtmlTableTool and HtmlPreviewTool use mixed case. A name string used for a
    // lookup should copy the spelling exactly.
    CRuntimeClass::Register(RUNTIME_CLASS(HTMLFragmentTool));
    CRuntimeClass::Register(RUNTIME_CLASS(MergeHTMLFragmentTool));
    CRuntimeClass::Register(RUNTIME_CLASS(FormObjectTool));
    CRuntimeClass::Register(RUNTIME_CLASS(TabOrderTool));
    CRuntimeClass::Register(RUNTIME_CLASS(WebFormTool));
    CRuntimeClass::Register(RUNTIME_CLASS(WebTabOrderTool));
    CRuntimeClass::Register(RUNTIME_CLASS(ImageTool));
    CRuntimeClass::Register(RUNTIME_CLASS(LineTool));
    CRuntimeClass::Register(RUNTIME_CLASS(PathTextBezierTool));
    CRuntimeClass::Register(RUNTIME_CLASS(PathTextFreehandTool));
    CRuntimeClass::Register(RUNTIME_CLASS(PathTextLineTool));
    CRuntimeClass::Register(RUNTIME_CLASS(QShapeEditTool));
    CRuntimeClass::Register(RUNTIME_CLASS(HotSpotEditTool));
    CRuntimeClass::Register(RUNTIME_CLASS(QShapeTool));
    CRuntimeClass::Register(RUNTIME_CLASS(QSFrameTool));
    CRuntimeClass::Register(RUNTIME_CLASS(QSTextTool));
    CRuntimeClass::Register(RUNTIME_CLASS(RegularCropTool));
    CRuntimeClass::Register(RUNTIME_CLASS(PageHintTool));
    // SelectTool::OnPress looks this class up as the string "PageHintEditTool" when it handles a
    // right press on a page hint. The compiler does not check that string, so renaming the class
    // means changing it there as well.
    CRuntimeClass::Register(RUNTIME_CLASS(PageHintEditTool));
    CRuntimeClass::Register(RUNTIME_CLASS(IrregularWrapTool));
    CRuntimeClass::Register(RUNTIME_CLASS(IrregularCropTool));
    // No header above carries this class's name: its declaration arrives through one of the other
    // included headers. Removing an include that seems to serve a single tool can therefore break
    // this line too.
    CRuntimeClass::Register(RUNTIME_CLASS(BaseFillTransEditTool));
    CRuntimeClass::Register(RUNTIME_CLASS(FillEditTool));
    CRuntimeClass::Register(RUNTIME_CLASS(TransEditTool));
    CRuntimeClass::Register(RUNTIME_CLASS(ConnectorTool));
    CRuntimeClass::Register(RUNTIME_CLASS(PortTool));
    CRuntimeClass::Register(RUNTIME_CLASS(ConnectorEditTool));
    CRuntimeClass::Register(RUNTIME_CLASS(PathTextEditTool));
    CRuntimeClass::Register(RUNTIME_CLASS(ColourPickerTool));
    CRuntimeClass::Register(RUNTIME_CLASS(ImageSelectTool));
    CRuntimeClass::Register(RUNTIME_CLASS(RedEyeTool));
    CRuntimeClass::Register(RUNTIME_CLASS(TransparentColourPickerTool));
    CRuntimeClass::Register(RUNTIME_CLASS(WebObjectEditTool));
    CRuntimeClass::Register(RUNTIME_CLASS(TableEditTool));
    CRuntimeClass::Register(RUNTIME_CLASS(TableTool));
    CRuntimeClass::Register(RUNTIME_CLASS(HtmlTableTool));
    CRuntimeClass::Register(RUNTIME_CLASS(CalendarCreateTool));
    CRuntimeClass::Register(RUNTIME_CLASS(DatabaseTableObjectCreateTool));
    CRuntimeClass::Register(RUNTIME_CLASS(CalendarEditTool));
    CRuntimeClass::Register(RUNTIME_CLASS(CalendarObjectTool));
    CRuntimeClass::Register(RUNTIME_CLASS(HtmlPreviewTool));
    // The list is kept by hand. A further tool that must be found by name needs both its include
    // above and a line in this function; with the include alone it compiles but is not registered
    // here.
    CRuntimeClass::Register(RUNTIME_CLASS(ScriptNavBarTool));
}
