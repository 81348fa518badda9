#include "messages.h"

#include <QMessageBox>
#include <QPushButton>

namespace velmora {
namespace {
MessageHandler &handler()
{
    static MessageHandler h;
    return h;
}

QuestionHandler &questionHandler()
{
    static QuestionHandler h;
    return h;
}
} // namespace

void showMessage(QWidget *parent, MessageIcon icon, const QString &text)
{
    if (handler()) {
        handler()(parent, icon, text);
        return;
    }
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    QStringLiteral("Velmora"), text, QMessageBox::Ok, parent);
    box.exec();
}

void setMessageHandler(MessageHandler h) { handler() = std::move(h); }

int askQuestion(QWidget *parent, const QString &text, const QStringList &choices)
{
    if (questionHandler())
        return questionHandler()(parent, text, choices);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Velmora"), text, QMessageBox::NoButton, parent);
    QList<QPushButton *> buttons;
    for (const QString &choice : choices)
        buttons.push_back(box.addButton(choice, buttons.isEmpty() ? QMessageBox::RejectRole : QMessageBox::ActionRole));
    if (!buttons.isEmpty()) {
        box.setDefaultButton(buttons.front());
        box.setEscapeButton(buttons.front());
    }
    box.exec();
    const qsizetype chosen = buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return chosen < 0 ? 0 : int(chosen);
}

void setQuestionHandler(QuestionHandler h) { questionHandler() = std::move(h); }

} // namespace velmora
