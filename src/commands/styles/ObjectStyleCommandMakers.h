#pragma once

// Lets the style attributes of the model build this library's commands
// (the attributes sit below the commands and reach them through makers).
void RegisterObjectStyleCommandMakers();
