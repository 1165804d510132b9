/*
 * Puts questions and notices to the player in modal boxes. One process-wide answerer, while set,
 * replies to questions in place of the box; notices show their box regardless.
 */
#include "ui/question_box.h"

#include <QMessageBox>

namespace ui {
namespace {

QuestionAnswerer& CurrentAnswerer()
{
    // Starts empty, which tests false in AskYesNo, so the real box appears until one is set.
    static QuestionAnswerer answerer;
    return answerer;
}

}  // namespace

bool AskYesNo(const QString& question, QWidget* parent)
{
    if (CurrentAnswerer())
        return CurrentAnswerer()(question);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quiltara"), question, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setObjectName(QStringLiteral("QuestionBox"));
    box.setDefaultButton(QMessageBox::No);
    // Escape or closing the box therefore counts as No.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TellPlayer(const QString& text, QWidget* parent)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Quiltara"), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("NoticeBox"));
    box.exec();
}

QuestionAnswerer SetQuestionAnswerer(QuestionAnswerer answerer)
{
    QuestionAnswerer previous = CurrentAnswerer();
    CurrentAnswerer() = std::move(answerer);
    return previous;
}

}  // namespace ui
