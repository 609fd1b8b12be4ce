#pragma once

#include "app/ProgramParts.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace norvik {

// The edits a test of the whole program makes, read from the file given with the option
// --test-script (for tests only: the program reads no such file otherwise). One command a
// line:
//   answer BUTTON   the next question the program asks is answered with that button
//   name ROW TEXT   the flight group's name, an edit through the mission's document
//   show ROW        prints "ROW NAME changed|unchanged FILE" on standard output
//   quit            ends the program as a logout does not: a clean exit, asking nothing
// Lines that are empty or start with "#" are skipped.
struct TestScript {
    std::deque<std::string> Answers;
    std::vector<std::string> Steps;
};

// Nothing when the file cannot be read.
std::optional<TestScript> ReadTestScript(const std::string& path);

// What a step asks of the program besides its edit.
struct StepOutcome {
    std::string Printed;
    bool Quit = false;
    // The line is no command; it is printed as an error.
    bool Refused = false;
};
StepOutcome RunTestScriptStep(ProgramParts& parts, const std::string& line);

} // namespace norvik
