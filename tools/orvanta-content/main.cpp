/*
 * Hands the arguments after the program name to ContentCommands::Run and returns its result as the
 * exit code.
 */
#include <iostream>

#include "tools/orvanta-content/ContentCommands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return content::ContentCommands::Run(args, std::cout, std::cerr);
}
