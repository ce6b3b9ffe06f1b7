#pragma once

// Fills the option model's editor table with the row editor and definition
// dialog of every option type this library edits.
void RegisterScriptNavBarOptionRowEditors();
