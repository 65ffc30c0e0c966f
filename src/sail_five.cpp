#include "sail_five.h"

#include "topics.h"

SailFive::SailFive(QWidget* parent) : CardViewer(parent, sail::topics[4], kSailArrows) {}
