#include "engine_two.h"

#include "topics.h"

EngineTwo::EngineTwo(QWidget* parent) : CardViewer(parent, engine::topics[1], kEngineArrows) {}
