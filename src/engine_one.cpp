#include "engine_one.h"

#include "topics.h"

EngineOne::EngineOne(QWidget* parent) : CardViewer(parent, engine::topics[0], kEngineArrows) {}
