// Static stack use of a target image, from the call-graph files the cross compiler writes
// (-fcallgraph-info=su): each function's own frame plus the deepest chain of its callees.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

class CallGraph {
public:
    // Reads the given .ci files; unreadable files and malformed lines are added to problems().
    explicit CallGraph(const std::vector<std::string>& files);

    // Worst-case stack bytes of a call to `function`, its callees included. A recursive chain,
    // a frame of dynamic size or a call through a pointer is added to problems() (calls
    // through a pointer only leave the image here: the boot-ROM routine).
    unsigned worstDepth(const std::string& function);

    bool knows(const std::string& function) const { return frames_.count(function) != 0; }
    const std::vector<std::string>& problems() const { return problems_; }

private:
    void readFile(const std::string& path);
    unsigned depth(const std::string& function, std::set<std::string>& active);

    std::map<std::string, unsigned> frames_;
    std::set<std::string> dynamic_;
    std::map<std::string, std::set<std::string>> calls_;
    std::vector<std::string> problems_;
};
