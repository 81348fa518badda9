#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Message boxes: title "Velmora", one OK button, the information or the warning icon. Tests put
// a handler in place of the box to see what would be shown.
namespace velmora {

enum class MessageIcon { Information, Warning };

using MessageHandler = std::function<void(QWidget *parent, MessageIcon icon, const QString &text)>;

void showMessage(QWidget *parent, MessageIcon icon, const QString &text);

// Replaces the message box; an empty handler puts the real box back.
void setMessageHandler(MessageHandler handler);

// A question: title "Velmora", the warning icon, one button per choice, named in the user's
// words. The answer is the index of the choice taken. The first choice must be the one that loses
// nothing: it is the default, and Esc and the close box take it.
using QuestionHandler = std::function<int(QWidget *parent, const QString &text, const QStringList &choices)>;

int askQuestion(QWidget *parent, const QString &text, const QStringList &choices);

// Replaces the question box; an empty handler puts the real box back.
void setQuestionHandler(QuestionHandler handler);

} // namespace velmora
