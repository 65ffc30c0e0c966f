#include "engine_four.h"

#include "topics.h"

EngineFour::EngineFour(QWidget* parent) : CardViewer(parent, engine::topics[3], kEngineArrows) {}
