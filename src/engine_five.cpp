#include "engine_five.h"

#include "topics.h"

EngineFive::EngineFive(QWidget* parent) : CardViewer(parent, engine::topics[4], kEngineArrows) {}
