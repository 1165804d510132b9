#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ui {

/// Asks a yes-or-no question in a modal box titled "Quiltara", No the
/// default, so that a stray Return keeps things as they are. True for Yes.
bool AskYesNo(const QString& question, QWidget* parent);

/// Tells the player something in a modal box titled "Quiltara" with one OK.
void TellPlayer(const QString& text, QWidget* parent);

/// Tests swap the box for an answerer that sees the question. Returns the
/// one it replaced; an empty function restores the real box.
using QuestionAnswerer = std::function<bool(const QString& question)>;
QuestionAnswerer SetQuestionAnswerer(QuestionAnswerer answerer);

}  // namespace ui
