#pragma once

#include "quiz_runner.h"

class QuizTwo : public QuizRunner {
    Q_OBJECT
public:
    explicit QuizTwo(QWidget* parent);
};
