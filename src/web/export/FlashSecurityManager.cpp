/*
 * Hands out the one shared manager, built on first use.
 */
#include "web/export/FlashSecurityManager.h"

FlashSecurityManager& FlashSecurityManager::Get()
{
    static FlashSecurityManager manager;
    return manager;
}
