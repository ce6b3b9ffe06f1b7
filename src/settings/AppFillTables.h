#pragma once

#include "platform/mfc/CRect.h"
#include "settings/AppStoredTable.h"
#include "settings/FillTable.h"

// The application's palette of solid colours and its galleries of
// gradients and transparencies, each kept in a file of the user's.

// The box the gradient galleries' fills are made, kept and edited on: a
// fill from elsewhere is mapped onto it before it joins a gallery, and from
// it when it is shown or applied.
constexpr CRect kGalleryFillBox(0, 0, 1000, 1000);

// The application's palette of solid colours.
class AppFillTableSolid : public AppStoredTable<FillTable>
{
    DECLARE_SERIAL(AppFillTableSolid)

protected:
    const char16_t* GetValueName() const override;
    void BuildDefaults() override;
};

// The application's gallery of linear gradient fills.
class AppFillTableLinear : public AppStoredTable<FillTable>
{
    DECLARE_SERIAL(AppFillTableLinear)

protected:
    const char16_t* GetValueName() const override;
    void BuildDefaults() override;
};

// The application's galleries of elliptical and conical gradient fills.
class AppFillTableEllipse : public AppStoredTable<FillTable>
{
    DECLARE_SERIAL(AppFillTableEllipse)

protected:
    const char16_t* GetValueName() const override;
    void BuildDefaults() override;
};

class AppFillTableConical : public AppStoredTable<FillTable>
{
    DECLARE_SERIAL(AppFillTableConical)

protected:
    const char16_t* GetValueName() const override;
    void BuildDefaults() override;
};

// The fills, line fills and text fills used lately, the latest last; they
// start empty in every run and are never stored.
class AppFillDezuvEsedFills : public FillTable
{
};

class AppFillDezuvEsedLineFills : public FillTable
{
};

class AppFillDezuvEsedTextFills : public FillTable
{
};

// The application's gallery of gradient transparencies.
class AppTransTableGradient : public AppStoredTable<TransTable>
{
    DECLARE_SERIAL(AppTransTableGradient)

protected:
    const char16_t* GetValueName() const override;
    void BuildDefaults() override;
};

// The application's gallery of flat transparencies.
class AppTransTableSolid : public AppStoredTable<TransTable>
{
    DECLARE_SERIAL(AppTransTableSolid)

protected:
    const char16_t* GetValueName() const override;
    void BuildDefaults() override;
};

// The singletons, made on first use; contents load on first access.
// SaveAppFillTables writes those that were used, in the order the program
// saves its settings.
AppFillTableSolid& GetAppFillTableSolid();
AppFillTableLinear& GetAppFillTableLinear();
AppFillTableEllipse& GetAppFillTableEllipse();
AppFillTableConical& GetAppFillTableConical();
AppFillDezuvEsedFills& GetAppFillDezuvEsedFills();
AppFillDezuvEsedLineFills& GetAppFillDezuvEsedLineFills();
AppFillDezuvEsedTextFills& GetAppFillDezuvEsedTextFills();
AppTransTableGradient& GetAppTransTableGradient();
AppTransTableSolid& GetAppTransTableSolid();
void SaveAppFillTables();
