// CDev_Parent: the four generated files with their banners, and the assembly of an IDE
// project from the template items of the device's folder.
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "AppContext.h"
#include "AtomicFileWriter.h"
#include "CDev_Parent.h"
#include "FileFailure.h"
#include "FileOps.h"
#include "FileTransaction.h"
#include "InputFile.h"

namespace {

struct TemplateItem {
    std::string subFolder;
    std::string item;
};

struct Toolchain {
    std::vector<TemplateItem> items;
    const char* failMessage;   // nullptr: fails without a message
};

Toolchain ToolchainFor(int ide, const std::string& iarVersion)
{
    switch (ide) {
    case kIdeIar: {
        const std::string version = "IAR/" + iarVersion;
        return {{{version, "IAR_proj.eww"}, {version, "IAR_proj.ewp"}, {"IAR", "DeviceConfig"}},
                "Could not find IAR project file."};
    }
    case kIdeEclipse:
        return {{{"Eclipse", ".project"}, {"Eclipse", ".cproject"}, {"Eclipse", "ldscripts"}},
                "Could not find Eclipse project file."};
    case kIdeVsCode:
        return {{{"", "VSCode.prj"}}, nullptr};
    default:
        return {{{"KEIL", "KEIL_proj.uvprojx"}, {"KEIL", "KEIL_proj.uvoptx"}, {"KEIL", "SFR"}, {"KEIL", "Ini"},
                 {"KEIL", "FlashLoader"}},
                "Could not find KEIL project file."};
    }
}

const char* const kCommonItems[] = {"Source/Main/main.c", "Source/Main/main_conf.h", "Source/Main/Irq.h",
                                    "Source/Main/Irq.c", "Source/Main/Init.h"};

// The generated files live beside the common main files; "Source/Main" is the spelling
// both resolve from, so an existing folder of either case is shared.
const char* const kMainFolder = "Source/Main";
const char* const kPlaceholder = "___KIRO_OPTIONS___";

std::string Join(const std::string& a, const std::string& b)
{
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return a + "/" + b;
}

std::string Parent(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

void StopMessage(const std::string& text) { ShowMessage(text, MsgIcon::Stop, MsgButtons::Ok); }

// Whether the failure that stopped the generation has been told with its file and reason; the
// toolchain's own message then does not follow it.
bool failureTold = false;

// The system's reason after `text` when the failure recorded last concerns `path`.
std::string WithReason(std::string text, const std::string& path)
{
    const FileFailure& failure = LastFileFailure();
    if (failure.path == path && !failure.reason.empty())
        text += "\n" + failure.reason;
    return text;
}

// "Could not create" (or "write") and the file, then the system's reason.
void FileMessage(const char* verb, const std::string& path)
{
    StopMessage(WithReason(std::string("Could not ") + verb + " '" + path + "'.", path));
    failureTold = true;
}

void CouldNotCreate(const std::string& path) { FileMessage("create", path); }

// The failure recorded last, told: the template file that could not be read, or what in the
// project could not be made (`destination` when nothing was recorded).
void TellCopyFailure(const std::string& destination)
{
    const FileFailure& failure = LastFileFailure();
    if (failure.reading)
        FileMessage("read", failure.path);
    else
        CouldNotCreate(failure.path.empty() ? destination : failure.path);
}

// Set when the user answered No to an overwrite question: the stop is the user's, not a failure.
bool overwriteDeclined = false;

bool IsProjectFile(const std::string& item)
{
    return item.find(".uvprojx") != std::string::npos || item.find(".ewp") != std::string::npos ||
           item.find(".cproject") != std::string::npos;
}

// The VS Code layout's project file, copied as it is: it holds no define list.
bool IsVsCodeProjectFile(const std::string& item) { return item == "VSCode.prj"; }

// A toolchain's project file: the one template item its project cannot do without.
bool IsRequiredItem(const std::string& item) { return IsProjectFile(item) || IsVsCodeProjectFile(item); }

// A template that is not there (nothing of its name, a link to nothing, a folder of its path
// gone), with the system's reason.
void RecordMissingTemplate(const std::string& source)
{
    struct stat st {};
    const int error = ::stat(source.c_str(), &st) == 0 ? ENOENT : errno;
    RecordReadFailure(source, error);
}

constexpr const char* kEmptyTemplate = "Empty file";

// "Project file creation error!!" with the file and the reason recorded last; once told so,
// the toolchain's message does not follow.
void TellProjectFileError()
{
    const FileFailure& failure = LastFileFailure();
    std::string text = "Project file creation error!!";
    if (!failure.path.empty())
        text += "\n" + failure.path + (failure.reason.empty() ? "" : "\n" + failure.reason);
    StopMessage(text);
    failureTold = !failure.path.empty();
}

// The define list as the project file of that item takes it. The files are CR LF text:
// every "\n" of the replacement becomes CR LF, so the ".ewp" text, which already holds
// "\r\n", is written with CR LF and not CR CR LF as a text-mode write would give.
std::string PlaceholderText(const std::string& item, const std::string& defines)
{
    std::string text = defines;
    if (item.find(".uvprojx") != std::string::npos)
        return text;
    if (item.find(".ewp") != std::string::npos)
        ReplaceAll(text, ",", "</state>\r\n                    <state>");
    else
        ReplaceAll(text, ",", "\" />\n\t\t\t\t\t\t\t\t\t<listOptionValue builtIn=\"false\" value=\"");
    std::string crlf;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            crlf += '\r';
        crlf += text[i];
    }
    return crlf;
}

// The template with the placeholder replaced, written whole or not at all.
bool WriteProjectFile(const std::string& source, const std::string& destination, const std::string& replacement)
{
    InputFile in = ReadInputFile(source);
    if (in.status != InputStatus::Ok || in.text.empty()) {
        RecordReadFailure(source, in.status != InputStatus::Ok ? in.reason : kEmptyTemplate);
        return false;
    }
    ReplaceAll(in.text, kPlaceholder, replacement);
    AtomicFileWriter out(destination, LinkAtPath::Replace);
    if (!out.file())
        return false;
    std::fwrite(in.text.data(), 1, in.text.size(), out.file());
    return out.commit();
}

bool CopyPlainFile(const std::string& source, const std::string& destination, const std::string& item)
{
    switch (CopyOneFile(source, destination, true)) {
    case CopyFileResult::Ok:
        return true;
    case CopyFileResult::SourceNotFound:
        StopMessage("Could not find source file '" + item + "'.");
        return false;
    case CopyFileResult::DestinationExists:
        if (ShowMessage("Found '" + item + "' in your target folder.\nOverwrite it ? (Y/N)", MsgIcon::None,
                        MsgButtons::YesNo, MsgAnswer::No) != MsgAnswer::Yes) {
            overwriteDeclined = true;
            return false;
        }
        if (CopyOneFile(source, destination, false) == CopyFileResult::Ok)
            return true;
        break;
    case CopyFileResult::OtherError:
        break;
    }
    TellCopyFailure(destination);
    return false;
}

// After the user kept a common file: what the generation wrote before it and what it did not.
void TellStopAfterKeptFile(const std::string& kept, const std::vector<std::string>& written,
                           const std::vector<std::string>& notWritten)
{
    const auto listed = [](const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names)
            text += (text.empty() ? "" : ", ") + name;
        return text;
    };
    std::string text = "Code generation stopped: '" + kept + "' in your target folder was kept as it was.\n";
    if (!written.empty())
        text += "Written: " + listed(written) + ".\n";
    text += "Not written: " + listed(notWritten) +
            " (files of those names from an earlier generation keep what they held).";
    ShowMessage(text, MsgIcon::Exclamation);
}

// ---- Banners and preambles -----------------------------------------------------------------

std::string Banner(const std::string& file)
{
    return "/**\n" + std::string(79, '*') + "\n"
           "* @file " + file + "\n"
           "* @author KIRO Semiconductor, Application Engineering Team\n"
           "* @brief This file was auto-generated by the KIRO Vantrix code generator.\n"
           "*\n"
           "* Copyright (c) 2025 KIRO Semiconductor Co., Ltd. All rights reserved.\n"
           "*\n"
           "* Redistribution and use in source and binary forms, with or without\n"
           "* modification, are permitted provided that the conditions of the licence\n"
           "* referenced below are met. This software is provided AS-IS, without\n"
           "* warranty of any kind.\n"
           "* Licence: https://opensource.org/license/bsd-3-clause\n" +
           std::string(78, '*') + "/\n";
}

std::string PreambleHead(const char* role)
{
    const std::string rule = "//" + std::string(54, '=') + "\n";
    return rule + "// Used KIRO Semiconductor code generator\n" + role + "\n" + rule;
}

struct GeneratedFile {
    const char* name;
    std::FILE* CDev_Parent::*handle;
    const char* role;
    const char* rest;
};

const GeneratedFile kGeneratedFiles[] = {
    {"Init.c", &CDev_Parent::initFile, "// Basic initialize function",
     "#include \"Init.h\"\n#include \"Peri.h\"\n\nvoid Init(void)\n{\n"},
    {"Peri.c", &CDev_Parent::periFile, "// Initialize each peripherals",
     "#include <string.h>\n#include \"Init.h\"\n#include \"Peri.h\"\n\nvoid Error_Handler(void);\n\n"},
    {"Peri.h", &CDev_Parent::periHeaderFile, "// Define initialize function of each peripherals", "\n"},
    {"SystemClock.c", &CDev_Parent::clockFile, "// Initialize System Clock", "#include \"main_conf.h\"\n\n"},
};

} // namespace

// ---- Generated files -------------------------------------------------------------------------

bool CDev_Parent::GenerateCode(CDev_Parent*, const std::string& projectDir)
{
    DiscardCodeFiles();
    codeFilesWritten = false;
    codeHolds_.clear();
    writingEntry_.clear();
    writingFunction_.clear();
    const std::string folder = ResolveNoCase(Join(projectDir, kMainFolder));
    if (!MakeDirsWithin(projectDir, folder)) {
        CouldNotCreate(LastFileFailure().path.empty() ? folder : LastFileFailure().path);
        return false;
    }
    for (const GeneratedFile& g : kGeneratedFiles) {
        const std::string path = ResolveNoCase(Join(folder, g.name));
        // A link in the project is replaced by the generated file, never written through.
        this->*g.handle = codeFiles.open(path, LinkAtPath::Replace);
        if (!(this->*g.handle)) {
            CouldNotCreate(LastFileFailure().path);
            DiscardCodeFiles();
            return false;
        }
    }
    for (const GeneratedFile& g : kGeneratedFiles) {
        const std::string text = Banner(g.name) + PreambleHead(g.role) + g.rest + "\n";
        std::fwrite(text.data(), 1, text.size(), this->*g.handle);
    }
    return true;
}

void CDev_Parent::CloseCodeFiles()
{
    for (std::FILE* f : {initFile, clockFile})
        if (f)
            std::fputs("}\n\n", f);
    // Files set by hand, without a generation, are closed as they are.
    if (codeFiles.empty()) {
        DiscardCodeFiles();
        return;
    }
    initFile = periFile = periHeaderFile = clockFile = nullptr;
    codeFilesWritten = codeFiles.commit();
    if (!codeFilesWritten)
        FileMessage("write", LastFileFailure().path);
}

void CDev_Parent::DiscardCodeFiles()
{
    const bool owned = !codeFiles.empty();
    for (std::FILE** f : {&initFile, &periFile, &periHeaderFile, &clockFile}) {
        if (*f && !owned)
            std::fclose(*f);
        *f = nullptr;
    }
    codeFiles.discard();
}

// ---- IDE project ---------------------------------------------------------------------------

CopySources CDev_Parent::TemplateSources() const
{
    return CopySources{{Parent(devFolder), devFolder}};
}

bool CDev_Parent::CopyIdeProjectFiles(int ide, CDev_Parent* dev, const std::string& projectDir,
                                      const std::string& iarVersion)
{
    // Every file is synced and renamed into place at the end, what was copied before a failure
    // included (joining the batch of a generation that copied the source tree first).
    SyncBatch batch;
    ClearFileFailure();
    failureTold = false;
    overwriteDeclined = false;
    const Toolchain toolchain = ToolchainFor(ide, iarVersion);
    // The toolchain's items, then the common ones: a stop at one of them names the items the
    // database holds before it (written) and after it (not written).
    std::vector<TemplateItem> items = toolchain.items;
    const std::size_t toolchainCount = items.size();
    for (const char* common : kCommonItems)
        items.push_back({"", common});
    const auto held = [&](const TemplateItem& t) {
        return Exists(ResolveNoCase(Join(Join(dev->devFolder, t.subFolder), t.item)));
    };
    const auto tellKept = [&](std::size_t kept) {
        std::vector<std::string> written, notWritten;
        if (Exists(ResolveNoCase(dev->devFolder + "/CSource/Source")))
            written.push_back("the device's source files");
        for (std::size_t i = 0; i < kept; ++i)
            if (held(items[i]))
                written.push_back(items[i].item);
        for (std::size_t i = kept + 1; i < items.size(); ++i)
            if (held(items[i]))
                notWritten.push_back(items[i].item);
        for (const GeneratedFile& g : kGeneratedFiles)
            notWritten.push_back(g.name);
        TellStopAfterKeptFile(items[kept].item, written, notWritten);
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (CopyProjectItem(dev, projectDir, items[i].subFolder, items[i].item))
            continue;
        // No to an overwrite question: the kept file is the user's choice, not a missing one.
        if (overwriteDeclined)
            tellKept(i);
        else if (i < toolchainCount && toolchain.failMessage && !failureTold)
            StopMessage(toolchain.failMessage);
        return false;
    }
    // The code is generated from the pins as they are: their names are looked up by the
    // thousand and stay as they are meanwhile.
    const FixedPinNames fixedNames(*dev);
    if (!dev->GenerateCode(dev, projectDir)) {
        // A family that stopped half-way replaces nothing.
        dev->DiscardCodeFiles();
        return false;
    }
    // The base body alone leaves its files open: they are complete and are closed here.
    if (dev->AnyCodeFileOpen())
        dev->CloseCodeFiles();
    if (!batch.close()) {
        FileMessage("write", LastFileFailure().path);
        return false;
    }
    return dev->codeFilesWritten;
}

std::vector<TreeWrite> CDev_Parent::ProjectWrites(int ide, const std::string& iarVersion,
                                                const std::string& projectDir) const
{
    std::vector<TreeWrite> writes;
    // A folder item lands as a folder of its own name in the project, a file item under its
    // own relative path (CopyProjectItem); the source tree is such a folder item.
    const auto item = [&](const std::string& subFolder, const std::string& name) {
        const std::string source = ResolveNoCase(Join(Join(devFolder, subFolder), name));
        if (IsDirectory(source))
            writes.push_back({source, ResolveNoCase(Join(projectDir, source.substr(source.rfind('/') + 1)))});
        else
            writes.push_back({"", Parent(ResolveNoCase(Join(projectDir, name)))});
    };
    item("CSource", "Source");
    for (const TemplateItem& t : ToolchainFor(ide, iarVersion).items)
        item(t.subFolder, t.item);
    for (const char* common : kCommonItems)
        item("", common);
    writes.push_back({"", ResolveNoCase(Join(projectDir, kMainFolder))});
    return writes;
}

void CDev_Parent::ClearStaleTemporaries(const std::string& projectDir) const
{
    namespace fs = std::filesystem;
    std::set<std::string> targets;
    const auto file = [&](const std::string& relative) { targets.insert(LowerAscii(relative)); };
    // Every entry below `folder` as it lands below `into` in the project.
    const auto tree = [&](const std::string& folder, const std::string& into) {
        std::error_code ec, kind;
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (!it->is_directory(kind) || it->is_symlink(kind))
                file(Join(into, it->path().lexically_relative(folder).string()));
    };
    const auto item = [&](const std::string& subFolder, const std::string& name) {
        const std::string source = ResolveNoCase(Join(Join(devFolder, subFolder), name));
        if (IsDirectory(source))
            tree(source, name.substr(name.rfind('/') + 1));
        else
            file(name);
    };
    tree(ResolveNoCase(devFolder + "/CSource/Source"), "Source");
    std::vector<std::string> iarVersions;
    std::error_code ec;
    for (fs::directory_iterator it(ResolveNoCase(devFolder + "/IAR"), ec), end; !ec && it != end; it.increment(ec))
        iarVersions.push_back(it->path().filename().string());
    for (const int ide : {kIdeKeil, kIdeEclipse, kIdeVsCode})
        for (const TemplateItem& t : ToolchainFor(ide, "").items)
            item(t.subFolder, t.item);
    for (const std::string& version : iarVersions)
        for (const TemplateItem& t : ToolchainFor(kIdeIar, version).items)
            item(t.subFolder, t.item);
    for (const char* common : kCommonItems)
        file(common);
    for (const GeneratedFile& g : kGeneratedFiles)
        file(Join(kMainFolder, g.name));
    RemoveStaleTemporaries(projectDir, targets);
}

bool CDev_Parent::CopyProjectItem(CDev_Parent* dev, const std::string& projectDir, const std::string& subFolder,
                                  const std::string& item)
{
    const std::string source = ResolveNoCase(Join(Join(dev->devFolder, subFolder), item));
    if (!Exists(source)) {
        // A device may lack the toolchain's other items (the sample devices have no SFR or
        // FlashLoader); no project opens without its project file.
        if (!IsRequiredItem(item))
            return true;
        RecordMissingTemplate(source);
        TellProjectFileError();
        return false;
    }
    // An item that is a link out of the database is not taken, and not counted as failed.
    if (!dev->TemplateSources().Holds(source)) {
        NoteSkipped(source, "a link that leads out of the device database");
        return true;
    }
    if (IsDirectory(source))
        return dev->CopyFolderTree(source, projectDir);

    const std::string destination = ResolveNoCase(Join(projectDir, item));
    if (!MakeDirsWithin(projectDir, Parent(destination))) {
        CouldNotCreate(LastFileFailure().path);
        return false;
    }
    if (IsProjectFile(item)) {
        if (WriteProjectFile(source, destination, PlaceholderText(item, dev->defines)))
            return true;
        TellProjectFileError();
        return false;
    }
    // An empty project file would make a project without sources or include folders.
    std::error_code ec;
    if (IsVsCodeProjectFile(item) && std::filesystem::file_size(source, ec) == 0 && !ec) {
        RecordReadFailure(source, kEmptyTemplate);
        TellProjectFileError();
        return false;
    }
    return CopyPlainFile(source, destination, item);
}

bool CDev_Parent::CopyFolderTree(const std::string& source, const std::string& destination)
{
    std::string from = source, failed;
    const bool contents = from.size() >= 4 && from.compare(from.size() - 4, 4, "/*.*") == 0;
    if (contents)
        from.erase(from.size() - 4);
    if (!Exists(from))
        return true;
    const std::string name = from.substr(from.rfind('/') + 1);
    const std::string target = contents ? destination : ResolveNoCase(Join(destination, name));
    bool ok = false;
    if (IsDirectory(from))
        ok = CopyTree(from, target, &failed, TemplateSources());
    else if (CopyOneFile(from, target, false) == CopyFileResult::Ok)
        ok = true;
    else
        failed = target;
    if (!ok)
        TellCopyFailure(failed);
    return ok;
}
