#pragma once

#include <functional>

struct CRuntimeClass;
class CWnd;
class EditableListCtrlItem;
class IDornelDoc;
class ScriptNavBarOption;

// The row editor and definition dialog of each option type, by run-time
// class. The options are headless; the library that holds their editors
// fills this table when the program starts. A type without a row gives
// its option no editor, and its definition cannot be edited.
struct ScriptNavBarOptionEditors
{
    // A new row editor for the option (the caller owns it).
    std::function<EditableListCtrlItem*(ScriptNavBarOption& option, IDornelDoc* context)> CreateListItem;
    // The edited value taken back from a row editor of the type's own kind.
    std::function<bool(ScriptNavBarOption& option, EditableListCtrlItem& item)> ApplyListItem;
    // The definition dialog run modally on the option; true on OK.
    std::function<bool(ScriptNavBarOption& option, IDornelDoc* context, CWnd* parent)> EditDefinition;

    // Replaces the row of the class.
    static void Register(const CRuntimeClass* optionClass, ScriptNavBarOptionEditors editors);
    static void Unregister(const CRuntimeClass* optionClass);
    // The row of exactly that class, or null.
    static const ScriptNavBarOptionEditors* Find(const CRuntimeClass* optionClass);
};
