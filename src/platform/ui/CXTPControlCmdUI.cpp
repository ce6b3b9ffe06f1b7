/*
 * Ties an update request to its control, which must outlive it.
 */
#include "platform/ui/CXTPControlCmdUI.h"

#include "platform/ui/CXTPControl.h"

CXTPControlCmdUI::CXTPControlCmdUI(CXTPControl& control) : CCmdUI(control.GetID()), m_control(control) {}
