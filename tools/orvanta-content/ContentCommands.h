#pragma once
// The subcommands of orvanta-content. Run returns the exit code: 0 done, 1 failed, 2 bad usage.
#include <ostream>
#include <string>
#include <vector>

namespace content {

class ContentCommands {
public:
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static void Usage(std::ostream& out);
};

}  // namespace content
