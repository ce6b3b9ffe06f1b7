#pragma once

class NameValueList;
struct ECommVisitorItem;
struct MalsItem;

// The ten option slots of a Mal's product on a form: a fixed option is a
// further "product%d[]" pair after the name, a price-changing list is
// named "productpr%d", the others "product%d[]".
class MalsOptionFields
{
public:
    // Item i's options from the form's fields and the item's controls.
    static void LoadFromForm(MalsItem& item, int index, const NameValueList& values,
                             const ECommVisitorItem& controls);
};
