#pragma once

// Every tool class of the program by name, for the walks of each tool's
// context bar.
inline constexpr const char* kToolClassNames[] = {
    "ArcEditTool", "ArcTool", "ArtTextEditTool", "ArtTextTool", "BezierTool", "CalendarCreateTool",
    "CalendarEditTool", "CalendarObjectTool", "ColourPickerTool", "ConnectorEditTool", "ConnectorTool",
    "CurveFrameTool", "DatabaseTableObjectCreateTool", "DecorationTool", "FillEditTool", "FrameConnectTool",
    "FrameEditTool", "FrameTool", "FreehandTool", "HTMLFragmentTool", "HotSpotEditTool", "HotSpotTool",
    "HtmlPreviewTool", "HtmlTableTool", "ImageSelectTool", "ImageTool", "IrregularCropTool",
    "IrregularWrapTool", "LineTool", "LogoObjectTool", "LogoPlacementTool", "MouseTool", "MultiTextTool",
    "PageHintEditTool", "PageHintTool", "PanTool", "PathTextBezierTool", "PathTextEditTool",
    "PathTextFreehandTool", "PathTextLineTool", "PolyCurveEditTool", "PortTool", "QSFrameTool", "QSTextTool",
    "QShapeEditTool", "QShapeTool", "RedEyeTool", "RegularCropTool", "RotateTool", "ScriptNavBarTool",
    "SelectTool", "ShadowTool", "TableEditTool", "TableTool", "ThemeGraphicTool", "ThreeDTool", "TransEditTool",
    "TransparentColourPickerTool", "WarpEditTool", "WebFormTool", "WebObjectEditTool", "WebTabOrderTool",
    "ZoomTool"};
