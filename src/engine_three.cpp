#include "engine_three.h"

#include "topics.h"

EngineThree::EngineThree(QWidget* parent) : CardViewer(parent, engine::topics[2], kEngineArrows) {}
