#include "sail_two.h"

#include "topics.h"

SailTwo::SailTwo(QWidget* parent) : CardViewer(parent, sail::topics[1], kSailArrows) {}
