#include "sail_four.h"

#include "topics.h"

SailFour::SailFour(QWidget* parent) : CardViewer(parent, sail::topics[3], kSailArrows) {}
