#pragma once

#include <functional>

struct CRuntimeClass;
class CWnd;
class IDornelDoc;
class ScriptNavBarOption;

// The definition dialog of an option class, run modally on an option of
// exactly that class; empty for a class without one (the separator).
std::function<bool(ScriptNavBarOption& option, IDornelDoc* context, CWnd* parent)>
FindScriptNavBarOptionDefinition(const CRuntimeClass* optionClass);
