// FileTransaction: all-or-nothing replacement of several files on the atomic writer's two steps.
#include "FileTransaction.h"

#include "AtomicFileWriter.h"

FileTransaction::FileTransaction() = default;

FileTransaction::~FileTransaction() = default;

std::FILE* FileTransaction::open(const std::string& path, LinkAtPath links)
{
    auto writer = std::make_unique<AtomicFileWriter>(path, links);
    std::FILE* file = writer->file();
    if (file)
        files_.push_back(std::move(writer));
    return file;
}

bool FileTransaction::commit()
{
    bool ok = true;
    for (auto& f : files_)
        ok = ok && f->finish();
    // Renames in the same folder fail only when something changed under us since the checks
    // of open and finish; the files renamed before such a failure stay new.
    for (auto& f : files_)
        ok = ok && f->publish();
    files_.clear();
    return ok;
}

void FileTransaction::discard()
{
    files_.clear();
}
