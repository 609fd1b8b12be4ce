#pragma once

#include "app/TestScript.h"

#include <QObject>
#include <QTimer>

namespace norvik {

// Runs a test script in the real program: while a question box is open it prints its text
// and clicks the button the next answer names; once start-up is done (RunSteps) the steps
// run in order, each printed result on standard output, then "script done".
class ScriptRunner final : public QObject {
public:
    ScriptRunner(ProgramParts& parts, TestScript script, QObject* parent = nullptr);
    void RunSteps();

private:
    void AnswerOpenQuestion();

    ProgramParts& parts_;
    TestScript script_;
    QTimer answering_;
};

} // namespace norvik
