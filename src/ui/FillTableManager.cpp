/*
 * Gathers pointers to the application's fill tables into one shared manager.
 */
#include "ui/FillTableManager.h"

#include "settings/AppFillTables.h"
#include "ui/AppFillTableBitmap.h"

// The order gives GetTable's index its meaning, and the number of entries must match kTableCount.
FillTableManager::FillTableManager()
    : m_tables{&GetAppFillTableLinear(),      &GetAppFillTableEllipse(),       &GetAppFillTableConical(),
               &GetAppFillTableBitmap(),      &GetAppFillDezuvEsedFills(),     &GetAppFillDezuvEsedLineFills(),
               &GetAppFillDezuvEsedTextFills()}
{
}

FillTableManager::~FillTableManager() = default;

FillTableManager& GetFillTableManager()
{
    static FillTableManager manager;
    return manager;
}
