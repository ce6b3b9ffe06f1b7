/*
 * Declares an action without state of its own: the constructor fixes its tests and its editor.
 */
#pragma once

#include "model/webinfo/WebEditCommand.h"

// Leads to the e-commerce configuration wizard.
class WebEditCommandECommConfig : public WebEditCommand
{
public:
    WebEditCommandECommConfig();

    WebEditCommandECommConfig* Clone() const override;
    void Edit(StoryNavigator* navigator) override;

protected:
    WebEditCommandECommConfig(const WebEditCommandECommConfig&) = default;
};
