#pragma once
// Runs the game binary as a player or a tool would, capturing its exit code and output.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "core/ToolMgr.h"

struct RunResult {
    int code = -1;
    std::string out, err;
};

// shell: commands run first in the same shell, such as limits ("ulimit -f 600;").
inline RunResult RunGame(const std::string& args, const std::string& shell = "") {
    TempDir io;
    std::string cmd = shell + " exec " + std::string(IDLEFACTORY_BINARY) + " " + args + " >" + (io.Path() / "out").string() + " 2>" +
                      (io.Path() / "err").string();
    int status = std::system(cmd.c_str());
    RunResult r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto slurp = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    r.out = slurp(io.Path() / "out");
    r.err = slurp(io.Path() / "err");
    return r;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// The short number text the game shows, with the shipped table's suffixes.
inline std::string ShippedShortNumber(double value) {
    std::ifstream in(std::string(IDLEFACTORY_ASSETS) + "/refdata/units");
    std::vector<std::string> suffixes;
    std::string line;
    for (int row = 0; std::getline(in, line); ++row) {
        if (row < 2) continue;  // the description and the column names
        std::istringstream cells(line);
        std::string id, part;
        if (std::getline(cells, id, '\t') && std::getline(cells, part, '\t')) suffixes.push_back(part);
    }
    ToolMgr::Instance().SetUnits(suffixes);
    return ToolMgr::Instance().ACNum(value, false, 3);
}
