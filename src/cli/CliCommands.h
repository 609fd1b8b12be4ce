#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace norvik {

// Exit codes of norvik-cli.
constexpr int ExitOk = 0;
constexpr int ExitProblems = 1; // a mission was read but the check found problems
constexpr int ExitFailure = 2; // unreadable input, failed write, or bad usage

// The whole program without its process: args are the words after the program name.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The commands; args are the words after the command name.
int CheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int InfoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int ResaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int LintCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int ExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int ImportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int SchemaCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int DiffCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The help text of --help.
std::string UsageText();

} // namespace norvik
