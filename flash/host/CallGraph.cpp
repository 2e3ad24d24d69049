// CallGraph: parsing the compiler's VCG call-graph files and the worst-case stack depth.
#include "CallGraph.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace {

// Callee name that stands for a call through a pointer; depth() gives it no bytes and looks for no
// frame.
const char* const kIndirect = "__indirect_call";

} // namespace

CallGraph::CallGraph(const std::vector<std::string>& files)
{
    for (const std::string& file : files)
        readFile(file);
}

void CallGraph::readFile(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        problems_.push_back("cannot read call graph " + path);
        return;
    }
    // Matches a node whose label ends in its stack figure: a label ending in "\n16 bytes (static)"
    // yields 16 and "static". A node without a figure doesn't match, gets no frame, and is
    // reported by depth() if a chain reaches it.
    static const std::regex node(R"re(node: \{ title: "([^"]+)" label: "[^"]*\\n(\d+) bytes \(([a-z,]+)\))re");
    static const std::regex edge(R"re(edge: \{ sourcename: "([^"]+)" targetname: "([^"]+)")re");
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
        if (std::regex_search(line, match, node)) {
            frames_[match[1]] = static_cast<unsigned>(std::stoul(match[2]));
            // Anything but plain "static" counts as dynamic, "dynamic,bounded" included.
            if (match[3] != "static")
                dynamic_.insert(match[1]);
        } else if (std::regex_search(line, match, edge)) {
            calls_[match[1]].insert(match[2]);
        }
    }
}

unsigned CallGraph::worstDepth(const std::string& function)
{
    std::set<std::string> active;
    return depth(function, active);
}

// Depth-first walk. A function of 16 bytes calling one of 8 and one of 24 needs 16 + 24 = 40,
// since callees run one after another.
unsigned CallGraph::depth(const std::string& function, std::set<std::string>& active)
{
    if (function == kIndirect)
        return 0;
    if (active.count(function)) {
        problems_.push_back("recursive call through " + function);
        return 0;
    }
    auto frame = frames_.find(function);
    if (frame == frames_.end()) {
        problems_.push_back("no stack figure for " + function);
        return 0;
    }
    if (dynamic_.count(function))
        problems_.push_back(function + " has a frame of dynamic size");
    active.insert(function);
    unsigned deepest = 0;
    for (const std::string& callee : calls_[function])
        deepest = std::max(deepest, depth(callee, active));
    // `active` holds only the current chain; without this, a helper reached through two callers
    // would pass for recursion.
    active.erase(function);
    return frame->second + deepest;
}
