// Atomic file replacement.
// (stub: to be written)
#include "AtomicFileWriter.h"

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {}
AtomicFileWriter::~AtomicFileWriter() = default;
bool AtomicFileWriter::commit() { return false; }
