#pragma once

class ECommFieldBuilder;
class NameValueList;
struct ECommVisitorItem;
struct RomanItem;

// The nine option slots of a RomanCart item: a fixed option's value is
// the field P"itemname%d" (slot k numbered k+2), the others are form
// controls of that name.
class RomanOptionFields
{
public:
    // Item i's options from a form's fields and the item's controls.
    static void LoadFromForm(RomanItem& item, int index, const NameValueList& values,
                             const ECommVisitorItem& controls);
    static void WriteControls(ECommFieldBuilder& builder, int index, const RomanItem& item,
                              ECommVisitorItem& controls, NameValueList& values);
    // The record's "Option%dStyle", "Option%dPrompt" and "Option%dValue";
    // RomanCart sends no option name.
    static void LoadFromRecord(RomanItem& item, const NameValueList& record);
    static void SaveToRecord(const RomanItem& item, NameValueList& record);
};
