#pragma once

#include <QString>

// The program's start-up, shared by the entry and the start-up benchmark.
namespace startup {

// Reverse maker domain, product word and version, joined by dots.
QString application_identity();

// Registers the identity with the Windows shell; nothing elsewhere.
void register_identity();

// Fixes the resource directory beside the program (or the installed one) and
// sets the application-wide window icon. Needs the application object.
void prepare_application();

}  // namespace startup
