/*
 * Builds the popup of option types from one table and turns a picked entry or a command id into a
 * new option object. The table row links the parts: menu entries follow the row order, and a
 * command id is the row plus a fixed start. Creation by id and creation by popup both end in one
 * helper, which makes the object from its class name at run time.
 */
#include "web/navbars/ui/optionlists/ScriptNavBarOptionTypeMenu.h"

#include <QAction>
#include <QMenu>

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"
#include "web/navbars/options/ScriptNavBarOption.h"

namespace {
// Row order fixes the command ids: row 4, "Combo", is 51004, so moving a row changes what an id
// creates. A new row needs kOptionTypeCount raised with it, as an extra row does not compile and a
// count set too high leaves entries with null pointers.
constexpr ScriptNavBarOptionTypeEntry kEntries[kOptionTypeCount] = {
    {u"Separator", "ScriptNavBarOptionSeparator"},
    {u"String", "ScriptNavBarOptionString"},
    {u"Int", "ScriptNavBarOptionInt"},
    {u"Bool", "ScriptNavBarOptionBool"},
    {u"Combo", "ScriptNavBarOptionCombo"},
    {u"Colour", "ScriptNavBarOptionColour"},
    {u"Image", "ScriptNavBarOptionImage"},
    {u"Sliding Doors", "ScriptNavBarOptionSlidingDoors"},
    {u"WebSafe Font", "ScriptNavBarOptionFontCombo"},
    {u"CSS Text Style", "ScriptNavBarOptionTextStyle"},
    {u"CSS Text Decoration", "ScriptNavBarOptionTextDecoration"},
    {u"CSS Background", "ScriptNavBarOptionBackground"},
    {u"CSS Border", "ScriptNavBarOptionBorder"},
    {u"CSS Rollover Border", "ScriptNavBarOptionRolloverBorder"},
    {u"CSS Margin/Padding", "ScriptNavBarOptionMarginPadding"},
    {u"CSS Rollover Padding", "ScriptNavBarOptionRolloverPadding"},
    {u"CSS Underline", "ScriptNavBarOptionUnderline"},
    {u"Pixel Length", "ScriptNavBarOptionPixelLength"},
    {u"Cursor", "ScriptNavBarOptionCursor"},
    {u"HR Separator", "ScriptNavBarOptionHR"},
    {u"Opacity", "ScriptNavBarOptionOpacity"},
    {u"Fixed Styles", "ScriptNavBarOptionFixedStyle"},
    {u"Resource File", "ScriptNavBarOptionResourceFile"},
    {u"Array", "ScriptNavBarOptionArray"},
    {u"Switch", "ScriptNavBarOptionSwitch"},
};

// An unregistered name or a failed creation gives null. An object of some other class is deleted
// here, since no caller would ever see it.
ScriptNavBarOption* CreateOptionOfClass(const char* className)
{
    const CRuntimeClass* cls = CRuntimeClass::FromName(className);
    CObject* object = cls ? cls->CreateObject() : nullptr;
    if (auto* option = dynamic_cast<ScriptNavBarOption*>(object))
        return option;
    delete object;
    return nullptr;
}
} // namespace

const ScriptNavBarOptionTypeEntry& GetOptionTypeEntry(int row)
{
    return kEntries[row];
}

void FillOptionTypeMenu(QMenu& menu)
{
    for (int row = 0; row < kOptionTypeCount; ++row) {
        QAction* action = menu.addAction(QString::fromUtf16(kEntries[row].label));
        action->setData(QString::fromLatin1(kEntries[row].className));
        action->setObjectName(QString::number(kFirstOptionTypeCommand + static_cast<UINT>(row)));
    }
}

ScriptNavBarOption* CreateOptionForCommand(UINT id)
{
    // The lower bound is tested first because the ids are unsigned, and a smaller id would wrap in
    // the subtraction below. 51024 gives row 24; 51025 is refused.
    if (id < kFirstOptionTypeCommand || id >= kFirstOptionTypeCommand + kOptionTypeCount)
        return nullptr;
    return CreateOptionOfClass(kEntries[id - kFirstOptionTypeCommand].className);
}

ScriptNavBarOption* ChooseOptionType(QWidget* owner, const QPoint& screenPoint)
{
    QMenu menu(owner);
    FillOptionTypeMenu(menu);
    // Bottom-aligned: the menu opens above the point.
    const QPoint above(screenPoint.x(), screenPoint.y() - menu.sizeHint().height());
    // Null means the popup was dismissed. The action belongs to the local menu, so its data has to
    // be read before this function returns.
    const QAction* chosen = menu.exec(above);
    if (!chosen)
        return nullptr;
    return CreateOptionOfClass(chosen->data().toString().toLatin1().constData());
}
