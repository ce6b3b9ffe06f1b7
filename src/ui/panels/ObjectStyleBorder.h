#pragma once

#include <memory>

#include "dialogs/object/PropertyBorder.h"

// The border page of the style attribute editor: the border page given a
// style's border alone. OK keeps what the controls decide in the border
// and queues nothing; the editor takes the result.
class ObjectStyleBorder : public PropertyBorder
{
    Q_OBJECT

public:
    explicit ObjectStyleBorder(DornelDoc* document);
    ~ObjectStyleBorder() override;

    // A copy of the edited border, null when both lists stand on "None".
    std::unique_ptr<Border> TakeResult();

    void OnOK() override;

private:
    std::unique_ptr<Border> m_pResult;
};
