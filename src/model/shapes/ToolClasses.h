#pragma once

class CRuntimeClass;

// The edit tools live above the model; the drawables name them and find
// them by run-time class name once the tools are registered.
namespace ToolClasses {

inline constexpr const char* PolyCurveEditTool = "PolyCurveEditTool";
inline constexpr const char* ArcEditTool = "ArcEditTool";
inline constexpr const char* QShapeEditTool = "QShapeEditTool";
inline constexpr const char* ThreeDTool = "ThreeDTool";
inline constexpr const char* HotSpotEditTool = "HotSpotEditTool";
inline constexpr const char* ConnectorEditTool = "ConnectorEditTool";
inline constexpr const char* WarpEditTool = "WarpEditTool";
inline constexpr const char* WebObjectEditTool = "WebObjectEditTool";
inline constexpr const char* ScriptNavBarTool = "ScriptNavBarTool";

// The registered class of that name; null before the tools exist.
const CRuntimeClass* Find(const char* name);

} // namespace ToolClasses
