#pragma once

#include "settings/FillTable.h"

// The application's palette of solid colours.
class AppFillTableSolid : public FillTable
{
protected:
    void Load() override;
};

// The application's gallery of linear gradient fills.
class AppFillTableLinear : public FillTable
{
protected:
    void Load() override;
};

// The application's gallery of gradient transparencies.
class AppTransTableGradient : public TransTable
{
protected:
    void Load() override;
};

// The application's gallery of flat transparencies.
class AppTransTableSolid : public TransTable
{
protected:
    void Load() override;
};

// The singletons, made on first use; contents load on first access.
AppFillTableSolid& GetAppFillTableSolid();
AppFillTableLinear& GetAppFillTableLinear();
AppTransTableGradient& GetAppTransTableGradient();
AppTransTableSolid& GetAppTransTableSolid();
