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

// The application's galleries of elliptical and conical gradient fills.
class AppFillTableEllipse : public FillTable
{
protected:
    void Load() override;
};

class AppFillTableConical : public FillTable
{
protected:
    void Load() override;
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
AppFillTableEllipse& GetAppFillTableEllipse();
AppFillTableConical& GetAppFillTableConical();
AppFillDezuvEsedFills& GetAppFillDezuvEsedFills();
AppFillDezuvEsedLineFills& GetAppFillDezuvEsedLineFills();
AppFillDezuvEsedTextFills& GetAppFillDezuvEsedTextFills();
AppTransTableGradient& GetAppTransTableGradient();
AppTransTableSolid& GetAppTransTableSolid();
