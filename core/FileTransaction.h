// A set of files replaced together: each is written to a temporary beside it, and only when
// every one of them was written, flushed and closed without error are they all renamed over
// their targets. On any failure every temporary is removed and the old files stay as they were.
//
// SyncBatch: while one is open, every file committed through AtomicFileWriter (alone or in a
// FileTransaction) is finished without waiting for the disk and stays a temporary beside its
// target; closing the batch syncs every temporary (the syncs issued together from a few
// threads), renames them over their targets, then syncs each of their folders once. A kill
// before that leaves every target as it was, whole; a power loss after it, every new file
// whole, on any file system that keeps fsync's promise.
#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "AtomicFileWriter.h"

class FileTransaction {
public:
    FileTransaction();
    ~FileTransaction();  // without commit nothing is replaced
    FileTransaction(const FileTransaction&) = delete;
    FileTransaction& operator=(const FileTransaction&) = delete;

    // The stream of a new temporary for `path`; nullptr when the file cannot be replaced (the
    // failure is recorded and the files opened before stay open).
    std::FILE* open(const std::string& path, LinkAtPath links = LinkAtPath::Follow);
    // Finishes every file, then renames them all (or, while a SyncBatch is open, hands them all
    // to it); false with the failure recorded when any write, flush, close or rename failed.
    // The transaction is empty afterwards.
    bool commit();
    // Removes every temporary; the transaction is empty afterwards.
    void discard();
    bool empty() const { return files_.empty(); }

private:
    std::vector<std::unique_ptr<AtomicFileWriter>> files_;
};

class SyncBatch {
public:
    // Opens the batch, or joins the one already open (whose owner then closes it).
    SyncBatch();
    // Closes the batch when this is its owner and it was not closed yet.
    ~SyncBatch();
    SyncBatch(const SyncBatch&) = delete;
    SyncBatch& operator=(const SyncBatch&) = delete;

    // Syncs every temporary handed over, renames them in the order they came, then syncs each
    // of their folders once; the syncs of one step wait for the disk together. A file that fails keeps its old content and its temporary goes;
    // the others are published all the same. False, with the first failure recorded, when any
    // failed. Nothing for a batch that joined another.
    bool close();

    // The open batch, nullptr when none.
    static SyncBatch* Current();

    // Whether a file was handed over for `path` and waits for the close.
    bool pending(const std::string& path) const;
    // The names of the files waiting in `folder`.
    const std::vector<std::string>& pendingIn(const std::string& folder) const;

    // A finished temporary `temp` for `target`; failures of its close name `name`.
    void add(const std::string& temp, const std::string& target, const std::string& name);
    // Publishes the file waiting for `target` now (a new file for it is about to be written);
    // true when none waited or it was published.
    bool settle(const std::string& target);

private:
    struct Entry {
        std::string temp, target, name;
        bool done = false;
    };
    void forget(std::size_t index);

    bool owner_ = false;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> byTarget_;
    std::map<std::string, std::vector<std::string>> byFolder_;
    std::vector<std::string> folders_;  // every folder a file was renamed into, each once
};

// While one is alive no batch is open to the files committed meanwhile: each one is synced and
// renamed into place at its commit. The open batch's own files go on waiting for its close.
// A save that must be whole on disk at once (the one at a session's end, which may come while a
// generation's batch waits on a question) is made so.
class OutsideSyncBatch {
public:
    OutsideSyncBatch();
    ~OutsideSyncBatch();
    OutsideSyncBatch(const OutsideSyncBatch&) = delete;
    OutsideSyncBatch& operator=(const OutsideSyncBatch&) = delete;

private:
    SyncBatch* open_;  // the batch set aside, nullptr when none was open
};
