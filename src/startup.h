#pragma once

#include <QString>

// The program's start-up, shared by the entry and the start-up benchmark.
namespace startup {

// Reverse maker domain, product word and version, joined by dots.
QString application_identity();

// The screens are laid out for text at 72 dpi, one point to one pixel, as on
// the desktop they were drawn for; at the usual 96 dpi every label would run
// out of its box. Call before the application object exists; a QT_FONT_DPI
// the user has set stays.
void use_layout_font_resolution();

// Registers the identity with the Windows shell; nothing elsewhere.
void register_identity();

// Fixes the resource directory beside the program (or the installed one) and
// sets the application-wide window icon. Needs the application object.
void prepare_application();

}  // namespace startup
