// The Output pane's message list, as the checks write it.
#pragma once

#include <string>

class IOutputList {
public:
    virtual ~IOutputList() = default;
    virtual void clear() = 0;
    // Appends a line; returns its index.
    virtual int add(const std::string& text) = 0;
    virtual void deleteAt(int index) = 0;
    virtual void insertAt(int index, const std::string& text) = 0;
    virtual int count() const = 0;
    // "" for an index outside the list.
    virtual std::string line(int index) const = 0;
};
