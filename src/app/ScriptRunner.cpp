/*
 * Drives the program from a test script by two separate paths: a repeating timer answers message
 * boxes, and RunSteps carries out the edits. The timer starts with the object, so questions asked
 * before RunSteps are answered too.
 */
#include "app/ScriptRunner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <iostream>

namespace norvik {

ScriptRunner::ScriptRunner(ProgramParts& parts, TestScript script, QObject* parent)
    : QObject(parent), parts_(parts), script_(std::move(script))
{
    connect(&answering_, &QTimer::timeout, this, &ScriptRunner::AnswerOpenQuestion);
    answering_.start(20);
}

void ScriptRunner::AnswerOpenQuestion()
{
    // A box's own modal event loop still delivers timer ticks, which is how this runs while the
    // box waits. Other modal windows fail the cast and are left alone.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    std::cout << "asked: " << box->text().toStdString() << std::endl;
    const QString answer = script_.Answers.empty() ? QString() : QString::fromStdString(script_.Answers.front());
    for (QAbstractButton* button : box->buttons())
        if (button->text() == answer) {
            // The answer is used up only on a match; after an unscripted question it stays for the
            // next one.
            script_.Answers.pop_front();
            button->click();
            return;
        }
    std::cout << "unscripted" << std::endl;
    box->reject();
}

void ScriptRunner::RunSteps()
{
    for (const std::string& step : script_.Steps) {
        const StepOutcome outcome = RunTestScriptStep(parts_, step);
        if (!outcome.Printed.empty())
            (outcome.Refused ? std::cerr : std::cout) << outcome.Printed << std::endl;
        if (outcome.Quit) {
            QCoreApplication::exit(0);
            return;
        }
    }
    std::cout << "script done" << std::endl;
}

} // namespace norvik
