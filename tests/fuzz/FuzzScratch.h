// What the fuzz targets share: a scratch folder of this process for the files they read, and
// a program context whose message boxes say nothing and which puts the project globals back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "AppContext.h"

class FuzzScratch {
public:
    // The folder, made on first use (in memory where the system offers it) and removed at exit.
    static const std::string& Folder();
    // Writes the bytes to `name` in the folder (sub-folders made) and returns the path.
    static std::string Write(const std::string& name, const std::uint8_t* data, std::size_t size);
    static std::string Write(const std::string& name, const std::string& text);
    static std::string Read(const std::string& path);
};

class QuietContext {
public:
    QuietContext();
    ~QuietContext();
    QuietContext(const QuietContext&) = delete;
    QuietContext& operator=(const QuietContext&) = delete;

private:
    class Silent;
    std::unique_ptr<Silent> silent_;
    AppContext saved_;
    std::string vpr_, vda_;
};
