#pragma once

#include <QLabel>
#include <QRect>

// A plain-text label of a screen, found by its member name; a null style
// leaves it to the styles of the widgets around it.
QLabel* make_label(QWidget* parent, const char* name, QRect rect, const char* style);
