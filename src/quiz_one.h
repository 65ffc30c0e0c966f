/*
 * Gives the shared quiz runner a constructor for one fixed quiz.
 */
#pragma once

#include "quiz_runner.h"

class QuizOne : public QuizRunner {
    Q_OBJECT
public:
    explicit QuizOne(QWidget* parent);
};
