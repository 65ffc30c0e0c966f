/*
 * Lets the shared runner be created with the third quiz.
 */
#pragma once

#include "quiz_runner.h"

class QuizThree : public QuizRunner {
    Q_OBJECT
public:
    explicit QuizThree(QWidget* parent);
};
