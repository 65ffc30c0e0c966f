/*
 * Makes the protected QuizRunner constructible as one particular quiz.
 */
#pragma once

#include "quiz_runner.h"

class QuizFour : public QuizRunner {
    Q_OBJECT
public:
    explicit QuizFour(QWidget* parent);
};
