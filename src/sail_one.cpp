#include "sail_one.h"

#include "topics.h"

SailOne::SailOne(QWidget* parent) : CardViewer(parent, sail::topics[0], kSailArrows) {}
