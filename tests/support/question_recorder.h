#pragma once

#include "ui/question_box.h"

#include <QStringList>

namespace testing_support {

/// Answers every yes-or-no question with `answer` and records it, for the
/// life of the object.
class QuestionRecorder {
public:
    explicit QuestionRecorder(bool answer)
        : previous_(ui::SetQuestionAnswerer([this](const QString& question) {
              questions.append(question);
              return this->answer;
          })),
          answer(answer)
    {
    }
    ~QuestionRecorder() { ui::SetQuestionAnswerer(previous_); }

    QStringList questions;

private:
    ui::QuestionAnswerer previous_;

public:
    bool answer;
};

}  // namespace testing_support
