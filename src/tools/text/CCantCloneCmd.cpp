/*
 * Registers the do-nothing command's runtime class, with Story::CCmd as base.
 */
#include "tools/text/CCantCloneCmd.h"

IMPLEMENT_DYNAMIC(CCantCloneCmd, Story::CCmd)
