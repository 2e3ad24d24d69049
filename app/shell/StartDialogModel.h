// StartDialogModel: the start dialog without its window. It holds the lists, mode, texts and
// outcome that the dialog shows, and runs every action: series, device and package lists,
// the project list, new, load and delete project, and the project descriptor. The desktop
// dialog renders this state and forwards its events; scripted sessions drive it directly.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct ProjectOwnership;

enum class StartMode { Load, New };

// One drop-down list of the dialog.
struct StartCombo {
    std::vector<std::string> items;
    int selection = -1;

    void clear() { items.clear(); selection = -1; }
    // The selected item's text, "" without a selection.
    std::string selectedText() const;
    // Index of the first item equal to `text` without regard to case, -1 when none.
    int find(const std::string& text) const;
};

class StartDialogModel {
public:
    enum class Outcome { Running, Ok, Cancel };

    static constexpr const char* kTitle = "Vantrix - Device Selection ";

    // Dialog initialisation: lists, version line, project list, Load mode.
    void OnInitDialog();

    // Events of the dialog's controls.
    void OnSeriesSelChange(int index);
    void OnDeviceSelChange(int index);
    void OnPackageSelChange(int index);
    void OnProjectSelChange(int index);
    void OnProjectDropDown();
    // Text typed into the project box (Load mode); the start button opens the project it names
    // and "Delete project" deletes it.
    void OnProjectTextChange(const std::string& text);
    void OnLoadClicked() { SetStartMode(StartMode::Load); }
    void OnNewClicked() { SetStartMode(StartMode::New); }
    void OnNameFocus() { SetStartMode(StartMode::New); }
    void OnConfigDevice();
    void OnDeleteClicked() { DeleteProject(); }
    void OnOk() {}  // the Enter key does nothing
    void OnCancel();

    // The dialog's operations.
    void FillSeriesCombo();
    void FillDeviceCombo(const std::string& seriesPattern);
    void FillPackageCombo(const std::string& part);
    void FillProjectList();
    void SetStartMode(StartMode mode);
    void ShowProjectInfo(int index);
    void LoadProject(const std::string& entry);
    // Starts the project `name` (".vpr" or ".vda" dropped) on the device g_nCurDevice; false
    // when its descriptor cannot be written (the dialog then stays open).
    bool StartProject(const std::string& name, bool newProject);
    // 0 go on, -1 the user refused to overwrite, -2 no project folder.
    int CheckNewProjectName(const std::string& name);
    void DeleteProject();

    // Whether a series name matches a part name: "x" in the pattern stands for any character.
    static bool MatchesSeries(const std::string& pattern, const std::string& part);

    // ---- What the dialog shows ------------------------------------------------------------
    StartCombo series;
    StartCombo devices;
    StartCombo packages;
    StartCombo projects;
    std::string nameText;        // the new project's name edit box
    std::string projectText;     // the project box's text as typed, "" when only picked
    std::string dateText;        // the date (or status) static
    std::string versionText;     // the version line
    std::string startButtonText;
    bool loadMode = true;
    bool newMode = false;
    bool deleteEnabled = false;  // "Delete project": Load mode, while the project box names a project
    bool listsEnabled = false;   // series, device and package lists, New mode only

    // ---- Outcome ------------------------------------------------------------------------------
    Outcome outcome = Outcome::Running;
    // The name the last start used, as the user gave it (a loaded entry keeps its ".vpr").
    std::string projectName;

    // Called after every event so that a view can show the new state.
    std::function<void()> changed;

private:
    // Takes the project's lock into `owner`; when another program holds it, a loaded project
    // may be opened read-only (the user is asked) and a new one is refused. A lock that cannot
    // be taken at all is told: a loaded project opens read-only unless the user opens it
    // without a lock, a new one is made without a lock only when the user says so. False:
    // not started.
    static bool TakeOwnership(const std::string& base, bool newProject, ProjectOwnership& owner);
    static bool GoOnUnlocked(const std::string& base, bool newProject, ProjectOwnership& owner);
    static std::string OpenElsewhereText(const std::string& base);
    // Deletes one file of a project; a file that cannot be deleted is told with its reason and
    // the result is false. A file that is not there counts as deleted.
    static bool RemoveProjectFile(const std::string& path);
    void Changed();
    void SelectByPrefix(StartCombo& combo, const std::string& text);
    // The project-list entry named `typed`, with or without its ".vpr"; -1 when none.
    int FindTypedProject(const std::string& typed) const;
    // The project box's typed text without its surrounding blanks.
    std::string TypedProject() const;
    // The entry the project box names: the typed project, else the selected one; -1 when none.
    int NamedProject() const;
    // The same, telling a typed name that no project has.
    int NamedProjectOrTell() const;
    void UpdateDeleteEnabled();
    void StartNewProject();
    void PreselectNewProjectPins();
};
