// CDev_Parent: the base class of every device family. One object stands for one device of
// the database (one part in one package): its pins, peripheral list, settings records, the
// register-field and code-template engines, the generated-file writers and the assembly of
// an IDE project.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "FamilyContext.h"
#include "PinTable.h"
#include "FileTransaction.h"
#include "Records.h"
#include "TextUtil.h"

struct CopySources;
struct TreeWrite;
class PropertyGrid;
class Property;
class IClockView;
class IDrawContext;

// Toolchain codes of generation.
enum IdeCode { kIdeKeil = 0, kIdeIar = 1, kIdeEclipse = 2, kIdeVsCode = 3 };

// Generated text is formatted into lines of at most this many characters.
constexpr std::size_t kMaxGeneratedLine = 255;

class CDev_Parent {
public:
    CDev_Parent();
    virtual ~CDev_Parent();
    CDev_Parent(const CDev_Parent&) = delete;
    CDev_Parent& operator=(const CDev_Parent&) = delete;

    // ---- Virtual operations, in their fixed slot order --------------------------------
    virtual void ClockDlgToModel(IClockView* view);
    virtual void CreateClockControls(IClockView* view);
    virtual void ModelToClockDlg(IClockView* view);
    virtual void DrawClockTree(IClockView* view, IDrawContext* dc);
    virtual void InitPinCaps(int pin);
    virtual bool LoadDeviceSettings();
    virtual bool SaveDeviceSettings();
    virtual bool BuildPeriGrid(PropertyGrid* grid);
    virtual bool OnPeriPropChanged(Property* prop);
    virtual bool RefreshPeriGrid(PropertyGrid* grid);
    virtual bool RecalcDerived();
    virtual bool RunChecks();
    virtual bool GenerateCode(CDev_Parent* dev, const std::string& projectDir);
    virtual void CloseCodeFiles();
    virtual void ResetDefaults();
    virtual bool RefreshPinGrid(PropertyGrid* grid);
    virtual bool ReadProjectPaths(std::FILE* file);
    virtual bool WriteProjectPaths(std::FILE* file);
    virtual bool ReadPinLines(std::FILE* file);
    virtual bool WritePinLines(std::FILE* file);
    virtual bool ReadRegImage(std::FILE* file, RegImage& image, char key, int instance);
    virtual bool WriteRegImage(std::FILE* file, const RegImage& image, char key, int instance);
    virtual bool ReadByteRecord(std::FILE* file, void* bytes, int count, char key);
    // The first line of `key` read whole: `bytes` is set only when the line holds all `count`
    // bytes; false, with `bytes` untouched, when there is no such line or it is short or damaged.
    bool ReadWholeByteRecord(std::FILE* file, void* bytes, int count, char key);
    virtual bool WriteByteRecord(std::FILE* file, const void* bytes, int count, char key);
    virtual void BuildPeriList();

    // ---- Package and pins ---------------------------------------------------------------
    bool SetPackage(const std::string& part, const std::string& type, int count);
    bool LayoutPins();
    int MaxPinNameLen(int side) const;
    std::string GetPinFunc(int pin, int index) const;
    int GetPinPort(int pin) const;
    int FindPinByFunc(const std::string& func, int start) const;
    // While one is alive the pins' names are taken to stay as they are (a generation only reads
    // them): FindPinByFunc answers from an index of the names made once, as the walk over the
    // pins would.
    class FixedPinNames {
    public:
        explicit FixedPinNames(const CDev_Parent& dev);
        ~FixedPinNames();
        FixedPinNames(const FixedPinNames&) = delete;
        FixedPinNames& operator=(const FixedPinNames&) = delete;

    private:
        const CDev_Parent& dev_;
    };
    int CountPinsUsing(const std::string& func) const;
    int FindLastPinUsing(const std::string& func) const;
    bool SelectPinFunc(int pin, const std::string& func);
    std::string GetPinSelFunc(int pin) const;
    // Index of the selected name: 0 for a single-name pin, func otherwise; -1 for none.
    int GetPinSelIndex(int pin) const;
    // The pin record of pin n (1-based), nullptr outside 1 .. pinCount.
    pinStruct* Pin(int n);
    const pinStruct* Pin(int n) const;
    // "%2.3lf%cHz"-style format with a double and a character: kHz below 1 MHz, else MHz.
    static std::string FormatFreq(const char* format, double hz);

    // ---- Peripheral list ----------------------------------------------------------------
    void AddPeriDefinition(const char* definition);
    int AddPeriItem(const std::string& name, bool newEntry);
    int FindPeri(const std::string& name) const;
    void TogglePeri(int index);
    // "Clock" and the "GPIO" entries are always enabled (names compared without regard to case).
    static bool IsAlwaysEnabledPeri(const std::string& name);

    // ---- Register-field engine ----------------------------------------------------------
    bool BuildFieldGrid(PropertyGrid* grid, const RegImage& image, const PropDesc* table);
    bool ApplyFieldEdit(const std::string& group, const std::string& item, const std::string& value,
                        RegImage& image, const PropDesc* table, int choiceIndex);
    bool RefreshFieldGrid(PropertyGrid* grid, const RegImage& image, const PropDesc* table);
    static std::uint32_t GetFieldValue(const RegImage& image, const PropDesc* table, int id);
    static void SetFieldValue(RegImage& image, const PropDesc* table, int id, std::uint32_t value);
    static void SetFieldDouble(RegImage& image, const PropDesc* table, int id, double value);
    // The record of that id (first match), nullptr when none.
    static const PropDesc* FindField(const PropDesc* table, int id);
    static std::uint32_t RawValue(const RegImage& image, const PropDesc& record);
    static std::uint32_t HeldValue(const RegImage& image, const PropDesc& record);
    static void WriteField(RegImage& image, const PropDesc& record, std::uint32_t value);

    static Property* AddOptionProperty(Property* group, int valueIndex, const char* const* texts,
                                       const std::string& name, const std::string& description, bool enabled);
    static bool AddTwoStateProperty(Property* group, const std::string& name, int pair, int value);
    static int GetOptionIndex(const Property* prop);
    static std::string FormatValue(const char* format, bool negativeOnly, const char* errorText, double value);
    static std::string FormatValue3(bool negativeOnly, const char* errorText, double value);

    // ---- Code templates and generated-file writers --------------------------------------
    // Each writer formats like printf (through {fmt}), cuts the text at 255 characters and
    // writes nothing when its file is not open.
    template <class... A> void WriteInitLine(const char* format, const A&... args)
    { PutInitLine(FormatLine(format, args...)); }
    template <class... A> void BeginInitFunction(const char* format, const A&... args)
    { PutBeginInitFunction(FormatLine(format, args...)); }
    template <class... A> void WritePeriLine(const char* format, const A&... args)
    { PutPeriLine(FormatLine(format, args...)); }
    template <class... A> void WritePeriText(const char* format, const A&... args)
    { PutPeriText(FormatLine(format, args...)); }
    template <class... A> void WriteClockLine(const char* format, const A&... args)
    { PutClockLine(FormatLine(format, args...)); }
    template <class... A> void EndInitFunction(const char* format, const A&... args)
    { PutEndInitFunction(FormatLine(format, args...)); }
    template <class... A> void WriteHandlerStub(const char* format, const A&... args)
    { PutHandlerStub(FormatLine(format, args...)); }
    template <class... A> int LogMessage(const char* format, const A&... args)
    { return PutLogMessage(FormatLine(format, args...)); }

    // The same writers on text already formatted (prefix rules still apply).
    void PutInitLine(const std::string& text);
    void PutBeginInitFunction(const std::string& name);
    void PutPeriLine(const std::string& text);
    void PutPeriText(const std::string& text);
    void PutClockLine(const std::string& text);
    void PutEndInitFunction(const std::string& handlerHead);
    void PutHandlerStub(const std::string& handlerHead);
    // The Output pane's line holds this many characters, four of them a message's indent.
    static constexpr std::size_t kOutputLineHolds = 131;
    int PutLogMessage(const std::string& text);
    // A message that ends in what to set ("<head><sep><tail>", sep ", " or ": "): one line where
    // the pane's line holds it, else the tail on a line of its own, indented under the head, so
    // that no setting it names is cut. Returns the first line's index.
    int PutLogMessageWhole(const std::string& head, const std::string& sep, const std::string& tail);

    // Entries whose generated code does not do what their page asks, as the last check run
    // found them, in the order noted and each once per reason: a value that cannot be computed
    // (a rate or time with no clock, written into the code as the page shows it), or a setting
    // the device has no code for (a trigger it lacks, a level its pins cannot detect), written
    // as a text no driver declares ("Error", "Reserved", or `written` where the note gives it;
    // an entry noted again for the same reason with another `written` gets that text too).
    // The generation names them with what their code holds.
    enum class NoteReason { NotComputable, WithoutCode };
    struct EntryNote {
        std::string entry;
        NoteReason reason;
        std::vector<std::string> written;  // the texts the code carries for the setting, where the check knows them
    };
    void NoteEntry(const std::string& entry, NoteReason reason, const std::string& written = {});
    void NoteNotComputable(const std::string& entry, const std::string& written = {})
    { NoteEntry(entry, NoteReason::NotComputable, written); }
    void NoteWithoutCode(const std::string& entry, const std::string& written = {})
    { NoteEntry(entry, NoteReason::WithoutCode, written); }
    const std::vector<EntryNote>& EntryNotes() const { return entryNotes_; }
    std::vector<std::string> Noted(NoteReason reason) const;
    void ClearEntryNotes() { entryNotes_.clear(); }
    // The texts the last generation wrote into the code of `note`'s entry where a value goes and
    // none could be given ("Error", "Reserved", "0 - 1", the note's own `written`), outside
    // comments, each once and in the order written.
    std::vector<std::string> CodeHolds(const EntryNote& note) const;
    // The entry whose code the generation writes next ("" for the family's own steps, whose
    // lines belong to the function they are in, and SystemClock.c's to "Clock").
    void WritingEntry(const std::string& entry) { writingEntry_ = entry; }

    // A handler template: its text in Peri.c, its first line as a prototype in Peri.h. A
    // static one (a callback the driver calls through a pointer) is Peri.c's own, since Init.c
    // includes Peri.h and defines no such function: it is declared in Peri.c ahead of the
    // function that names it (DeclareHandlerTemplate, which writes nothing for any other).
    void WriteHandlerTemplate(const char* templateText, int instance);
    void DeclareHandlerTemplate(const char* templateText, int instance);
    // Whether a field of the table that counts as an interrupt enable is set in the image (the
    // test EmitCodeTable makes, for a writer that needs it before the function).
    static bool InterruptEnabled(const RegImage& image, const PropDesc* fields);
    static std::string ExpandTemplate(const std::string& text, int instance);
    bool EmitCodeTable(const RegImage& image, int instance, const PropDesc* fields, const CodeLine* code,
                       bool clockFile);

    template <class... A> static std::string FormatLine(const char* format, const A&... args)
    { return Truncate(Sprintf(format, args...), kMaxGeneratedLine); }

    // ---- Generated files and IDE project ------------------------------------------------
    bool CopyIdeProjectFiles(int ide, CDev_Parent* dev, const std::string& projectDir, const std::string& iarVersion);
    bool CopyProjectItem(CDev_Parent* dev, const std::string& projectDir, const std::string& subFolder,
                         const std::string& item);
    bool CopyFolderTree(const std::string& source, const std::string& destination);
    // What a generation may copy from: the device database (the DevInfo folder holding the
    // device's folder) and the device's own folder.
    CopySources TemplateSources() const;
    // Where a generation for toolchain `ide` into `projectDir` writes, in its order: the
    // device's source tree, the toolchain's items, the common main files and the generated
    // files, each with its destination folder as the copy resolves it.
    std::vector<TreeWrite> ProjectWrites(int ide, const std::string& iarVersion, const std::string& projectDir) const;
    // Removes from the folders of the project that a generation of this device writes the
    // temporaries of ours that an interrupted generation left (RemoveStaleTemporaries).
    void ClearStaleTemporaries(const std::string& projectDir) const;
    bool AnyCodeFileOpen() const { return initFile || periFile || periHeaderFile || clockFile; }
    // Drops the generated files of an unfinished generation; the files on disk stay as they were.
    void DiscardCodeFiles();

    // ---- Project data file ----------------------------------------------------------------
    bool WritePeriEnables(std::FILE* file);
    bool ReadPeriEnables(std::FILE* file);

    // ---- Context --------------------------------------------------------------------------
    // The program context this device reads (the program's own unless a test sets another).
    const FamilyContext& Context() const { return *context_; }
    void SetContext(FamilyContext* context) { context_ = context ? context : &ProgramContext(); }

    // ---- Members ------------------------------------------------------------------------
    bool hasClockView = false;
    std::string defines;
    std::FILE* initFile = nullptr;
    std::FILE* periFile = nullptr;
    std::FILE* periHeaderFile = nullptr;
    std::FILE* clockFile = nullptr;
    // The four generated files are written to temporaries and replace the old ones together,
    // only when all were written; codeFilesWritten tells whether the last CloseCodeFiles did.
    FileTransaction codeFiles;
    bool codeFilesWritten = false;
    std::string partName;
    std::string devFolder;
    std::string family;
    std::string packageType;
    int pinCount = 0;
    int pinsTopBottom = 0;
    int pinsLeftRight = 0;
    std::string projectPath;
    std::string projectFile;
    PinTable pins{*this};  // made on first use
    ClockItem clockItems[16] = {};
    std::vector<peri_pin_struct> peris;

private:
    FamilyContext* context_ = &ProgramContext();
    std::vector<EntryNote> entryNotes_;
    // What each part of the last generation's code held of the texts CodeHolds looks for, by
    // the entry or function that wrote it (upper case, "Init_" dropped).
    std::string writingEntry_;
    std::string writingFunction_;
    std::unordered_map<std::string, std::vector<std::string>> codeHolds_;
    void NoteHolds(const std::string& text, bool clock);
    // The pins of each name (in lower case), in ascending order, while the names are fixed.
    mutable std::unordered_map<std::string, std::vector<int>> pinsByName_;
    mutable int fixedPinNames_ = 0;
};

// The folder of the project files, and the path of one of them (extension ".vpr", ".vda" or "").
std::string GetListFolder();
std::string GetListFilePath(const std::string& name, const std::string& extension = "");
