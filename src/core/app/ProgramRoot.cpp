#include "app/ProgramRoot.hpp"

#include <stdexcept>
#include <string>

#include "app/AppTexts.hpp"
#include "common/BesideExecutable.hpp"
#include "common/SystemError.hpp"
#include "config/InitConfiguration.hpp"
#include "hotkeys/HotkeyRoles.hpp"
#include "password/PasswordGate.hpp"
#include "platform/PlatformWith.hpp"
#include "settings/SettingsLoad.hpp"

namespace umbrix::app {

ProgramRoot::ProgramRoot(platform::Platform ports, ErrorHook& errors)
    : modalLoops_(ports.dialogs),
      ports_(platform::withPort(ports, modalLoops_)),
      errors_(errors),
      aboutWindow_(modalLoops_, ports_.cursor),
      extras_(ports_),
      decoy_(ports_.shell),
      trayIcon_(ports_.tray, platform::IconLocation{}),
      trayIconChange_(ports_.icons, trayIcon_),
      passwordStore_(ports_.registry, ports_.crypto),
      password_(ports_.crypto),
      unlockPrompt_(ports_.dialogs, ports_.cursor, password_, passwordStore_),
      hiddenWindowRecovery_(ports_.files, ports_.windows, ports_.processes, ports_.clock,
                            fileBesideExecutable(ports_.system.executablePath(), engine::kHiddenWindowRecordName)),
      hiddenWindowJournal_(hiddenWindowRecovery_, errors),
      programWindows_(mainWindow_, panicWindow_, hotkeyDialog_, unlockPrompt_, aboutWindow_),
      engineLinks_(ports_.dialogs, ports_.cursor, trayIcon_, extras_, lastActive_),
      engine_(ports_, engineLinks_.links(programWindows_, hiddenWindowJournal_, errors), options_),
      idleHandler_(
          ports.windows, programWindows_, [this] { return programWindows_.mainWindowHandle(); }, options_, lastActive_),
      hotkeyText_(ports_.hotkeys, ports_.text),
      router_(ports_.hotkeys, options_, [&errors](std::exception_ptr error) { errors.handle("hotkey", error); }) {
    hiddenWindowRecovery_.setPasswordGuard([this] { return passwordGuardsHiddenWindows(); });
}

ProgramRoot::~ProgramRoot() {
    ports_.tray.setEventSink(nullptr);
    // No hotkey reaches the activation while the parts it acts through go.
    router_.setActivation(nullptr);
    // The unlock prompt's window goes before the password it reads.
    unlockPrompt_.discard();
    // The windows go in the order their members would, but each slot is empty before the next
    // window goes: whatever still asks about the program's windows finds none.
    activation_.reset();
    stealth_.reset();
    panicWindow_.reset();
    mainWindow_.reset();
    hotkeyDialog_.reset();
    customHotkeys_.reset();
}

void ProgramRoot::liftLeftoverRestriction() { extras_.lockdown().liftLeftoverRestriction(); }

hotkeys::DefaultHotkeyRegistration ProgramRoot::registerHotkeys() {
    applicationHotkeyWindow_ = std::make_unique<hotkeys::OwnedHotkeyWindow>(ports_.hotkeys);
    defaultHotkeys_ =
        std::make_unique<hotkeys::DefaultHotkeys>(ports_.hotkeys, router_, applicationHotkeyWindow_->get());
    return defaultHotkeys_->registerHotkeys();
}

void ProgramRoot::createMemoryTrim() { memoryTrim_.emplace(ports_.system); }

void ProgramRoot::bindSettingsFile() { settingsFile_.emplace(settings::SettingsFile::besideExecutable(ports_)); }

void ProgramRoot::trimWorkingSet() {
    if (memoryTrim_) memoryTrim_->trimWorkingSet();
}

void ProgramRoot::showTrayIcon(platform::TrayEventSink& events) {
    ports_.tray.setEventSink(&events);
    (void)trayIcon_.activate();
}

void ProgramRoot::loadMainWindowState() {
    if (!settingsFile_) throw std::logic_error("the settings file is not bound");
    settings::loadMainWindowSelections(*settingsFile_, options_);
    // A file that is there but cannot be read (locked, no permission) gave every default: none
    // of the user's choices is known, so the close must not write those defaults over them.
    const bool settingsRead = !settingsFile_->unreadable();
    selectionsLoaded_ = settingsRead;
    // Read before any step that may fail: "UsePW" and the password decide how windows left
    // hidden by an earlier run may come back.
    password_.replace(passwordStore_.readPassword());
    unhideGuardKnown_ = settingsRead;
    if (!options_.iconFile.empty()) trayIconChange_.useStoredIcon(options_.iconFile, options_.iconIndex);
    // An exclusion file that cannot be read is dropped with its line; the rest of the load goes on.
    errors_.run("load the exclusion file", [this] { engine_.exclusionFile().loadLists(engine_.state().exclusions); });
    engine_.inventory().refreshInventory();
}

void ProgramRoot::createMainWindow(platform::ModelessWindowHost& windows) {
    mainWindow_ = std::make_unique<ui::MainWindow>(ui::MainWindowLinks{
        .windows = windows,
        .options = options_,
        .engine = engine_,
        .dialogs = engineLinks_,
        .registry = ports_.registry,
        .clock = ports_.clock,
        .icons = ports_.icons,
        .text = ports_.text,
        .files = ports_.files,
        .welcomeDocumentPath = fileBesideExecutable(ports_.system.executablePath(), ui::kWelcomeDocumentName),
        .showHotkeySetupDialog = [this] { showHotkeySetupDialog(); },
        .manageUnhidePassword = [this] { manageUnhidePassword(); },
        .unlockHiddenWindows = [this] { return unlockHiddenWindows(); },
        .unhideGuardChanged = [this] { unhideGuardChanged(); },
        // Whoever closes the window (its close box, an activation) goes on; a save that fails
        // is dropped here, with its line in the log.
        .writeSettings =
            [this] {
                errors_.run("save the settings when the main window closes",
                            [this] { (void)writeMainWindowSelections(); });
            },
    });
    mainWindow_->onCreate();
    router_.setAfterHotkey([this] { mainWindow_->onListsChanged(); });
}

void ProgramRoot::showMainWindowUnlessSilent() {
    if (mainWindow_ && !options_.startSilent && mainWindowMayOpen()) mainWindow_->show();
}

bool ProgramRoot::mainWindowMayOpen() const {
    return !password::hiddenWindowsWaitForUnlock(hasHiddenWindows(), options_.requirePassword);
}

void ProgramRoot::openMainWindow() {
    if (mainWindow_ && mainWindowMayOpen()) mainWindow_->show();
}

void ProgramRoot::adoptLeftoverHiddenWindows() {
    if (!unhideGuardKnown_) {
        // Taken back without knowing whether the password guards them, they could come back
        // without it. They stay hidden, and in the record, for a start that knows.
        hiddenWindowRecovery_.holdLeftovers();
        return;
    }
    (void)hiddenWindowRecovery_.adoptLeftovers(engine_.state().hiddenWindows);
    // Hidden under the password, they stay behind it whatever the settings file says now: a
    // deleted or edited "QZ.ini" is no way around it. The box shows it, and turning it off
    // asks for the password like any other way to them.
    if (hiddenWindowRecovery_.adoptedUnderPassword()) options_.requirePassword = true;
    // The record now matches the list: a stale one (windows shown or closed meanwhile) goes.
    recordHiddenWindows();
}

void ProgramRoot::recordHiddenWindows() { hiddenWindowJournal_.record(engine_.state().hiddenWindows); }

void ProgramRoot::initConfiguration() { configuration_ = config::initConfiguration(ports_.system, ports_.files); }

void ProgramRoot::loadPanicWindowState() {
    if (!settingsFile_) throw std::logic_error("the settings file is not bound");
    settings::loadPanicWindowSelections(*settingsFile_, options_, ports_.system.virtualDesktopOrigin());
}

void ProgramRoot::createPanicWindow(platform::ApplicationPort& windows, std::function<void()> closeProgram) {
    panicWindow_ = std::make_unique<ui::PanicButtonWindow>(ui::PanicButtonLinks{
        .windows = windows,
        .dialogs = ports_.dialogs,
        .system = ports_.system,
        .options = options_,
        // The activation joins last: a click before then does nothing.
        .activate =
            [this] {
                if (activation_) activation_->hide(ActivationSource::PanicButton);
            },
        .hasHiddenWindows = [this] { return hasHiddenWindows(); },
        .unlockHiddenWindows = [this] { return unlockHiddenWindows(); },
        .restoreHiddenWindows = [this] { restoreHiddenWindowsFromPanicButton(); },
        .mainWindowMayOpen = [this] { return mainWindowMayOpen(); },
        .openMainWindow = [this] { openMainWindow(); },
        // The main window closes first (its close writes the settings), then the exit command.
        .closeProgram =
            [this, closeProgram = std::move(closeProgram)] {
                if (mainWindow_ && mainWindow_->visible()) mainWindow_->close();
                closeProgram();
            },
        .shownOrHidden =
            [this] {
                if (mainWindow_) mainWindow_->panicButtonShownOrHidden();
            },
    });
    if (mainWindow_) mainWindow_->connectPanicButton(*panicWindow_);
    panicWindow_->onCreate();
}

void ProgramRoot::restoreHiddenWindowsFromPanicButton() {
    engine_.hiddenWindows().restoreWindows();
    if (mainWindow_) mainWindow_->hiddenWindowsChanged();
    recordHiddenWindows();
}

void ProgramRoot::createHotkeySetupDialog() {
    customHotkeys_ =
        std::make_unique<hotkeys::CustomHotkeys>(ports_.hotkeys, ports_.dialogs, identifiers_, router_, hotkeyText_);
    hotkeyDialog_ = std::make_unique<ui::HotkeySetupDialog>(ports_.dialogs, hotkeyText_, options_, *customHotkeys_,
                                                            defaultHotkeys_.get());
    stealth_ = std::make_unique<StealthMode>(ports_.dialogs, hotkeyText_, trayIcon_, customHotkeys_->exitStealth(),
                                             [this] { engine_.actions().closeOwnWindowsForHide(); });
}

void ProgramRoot::showHotkeySetupDialog() {
    if (hotkeyDialog_) (void)ports_.dialogs.showModal(*hotkeyDialog_);
}

void ProgramRoot::connectActivation() {
    if (!defaultHotkeys_) throw std::logic_error("the default hotkeys do not exist yet");
    activation_ = std::make_unique<activation::ActivationSequence>(activation::ActivationLinks{
        .options = options_,
        .windows = ports_.windows,
        .engine = engine_,
        .extras = extras_,
        .decoy = decoy_,
        .unlockPrompt = unlockPrompt_,
        .password = password_,
        .trayIcon = engineLinks_,
        .journal = hiddenWindowJournal_,
        .idleTracking = idleHandler_,
        .absorbedError = [this](std::exception_ptr error) { errors_.handle("activation", error); },
    });
    connectIntents(*activation_);
    // A hidden window that its program shows again goes straight back. Without the system's
    // hook the hotkeys still work: the refusal is an error of its own.
    errors_.run("watch for shown windows", [this] {
        engine_.hiddenWindowGuard().watch([this](platform::WindowId window) {
            errors_.run("hide a shown window again", [&] { engine_.hiddenWindowGuard().onWindowShown(window); });
        });
    });
}

void ProgramRoot::reportUnregisteredDefaultHotkeys() {
    if (!defaultHotkeys_) return;
    // Only a default key that acts for its role counts: in custom mode one role may still use it.
    const hotkeys::DefaultHotkeyRegistration& held = defaultHotkeys_->registration();
    const bool hideMissing = !held.hide && hotkeys::usesDefaultKey(options_, hotkeys::HotkeyRole::Hide);
    const bool unhideMissing = !held.unhide && hotkeys::usesDefaultKey(options_, hotkeys::HotkeyRole::Unhide);
    if (!hideMissing && !unhideMissing) return;
    platform::MessageBoxRequest warning;
    warning.text = std::string(kDefaultHotkeysNotRegisteredText);
    warning.caption = std::string(kProgramName);
    warning.icon = platform::MessageBoxIcon::Warning;
    ports_.dialogs.messageBox(warning);
    // Keys chosen there only act once the activation is connected.
    if (activationConnected_) showHotkeySetupDialog();
}

void ProgramRoot::connectIntents(hotkeys::ActivationIntents& activation) {
    if (!hotkeyDialog_) throw std::logic_error("the hotkey setup dialog does not exist yet");
    router_.setActivation(&activation);
    // The binding writes the custom texts back in their canonical form.
    hotkeyDialog_->bindAtCreation();
    activationConnected_ = true;
}

void ProgramRoot::changeTrayIcon() {
    if (!settingsFile_) throw std::logic_error("the settings file is not bound");
    // The settings model stays the live copy of what the file now holds.
    const platform::IconLocation stored = trayIconChange_.changeTrayIcon(*settingsFile_);
    options_.iconFile = stored.file;
    options_.iconIndex = stored.index;
}

void ProgramRoot::requireSettingsRead() const {
    // Settings that were never read in full are not written: defaults or half-read values must
    // never replace the user's file.
    if (!settingsFile_ || !selectionsLoaded_)
        throw std::logic_error("the settings were not read: QZ.ini is left as it is");
}

void ProgramRoot::saveExclusionFile() {
    platform::IoResult saved = engine_.exclusionFile().saveExclude(engine_.state().exclusions);
    if (!saved) throw SystemError("Unable to write to " + engine_.exclusionFile().path(), saved.error);
}

settings::FullSaveResult ProgramRoot::writeOptions() {
    requireSettingsRead();
    return settings::writeOptions(*settingsFile_, options_, [this] { saveExclusionFile(); });
}

settings::FullSaveResult ProgramRoot::writeMainWindowSelections() {
    requireSettingsRead();
    // The exclusions are edited in this window: saved with its keys, they survive a run that is
    // ended from outside before the program's own exit.
    return settings::writeMainWindowSelections(*settingsFile_, options_, [this] { saveExclusionFile(); });
}

void ProgramRoot::releaseDefaultHotkeys() {
    if (defaultHotkeys_) defaultHotkeys_->releaseRegistrations();
}

void ProgramRoot::liftLockdownAtExit() { extras_.lockdown().liftAtExit(); }

void ProgramRoot::deleteHotkeyAtoms() {
    if (defaultHotkeys_) defaultHotkeys_->deleteAtoms();
}

void ProgramRoot::removeTrayIcon() {
    ports_.tray.setEventSink(nullptr);
    (void)trayIcon_.remove();
}

bool ProgramRoot::hasHiddenWindows() const { return !engine_.state().hiddenWindows.empty(); }

bool ProgramRoot::passwordGuardsHiddenWindows() const {
    return password_.guardsHiddenWindows(options_.requirePassword);
}

bool ProgramRoot::unlockHiddenWindows() {
    if (!hasHiddenWindows() || !passwordGuardsHiddenWindows()) return true;
    const password::UnlockAnswer answer = unlockPrompt_.askToUnlock();
    // A prompt already open belongs to the dispatch that showed it; this one is not kept.
    if (answer != password::UnlockAnswer::PromptOpen) unlockPrompt_.discard();
    return answer == password::UnlockAnswer::Unlocked;
}

void ProgramRoot::manageUnhidePassword() {
    const bool hadPassword = password_.isSet();
    password::PasswordGate(ports_.dialogs, ports_.cursor, password_, unlockPrompt_).openSetPasswordDialog();
    // A first password is meant to guard something: the box is ticked with it (and, like any
    // other way of turning it off, unticking it asks for that password while windows are hidden).
    if (!hadPassword && password_.isSet()) {
        options_.requirePassword = true;
        unhideGuardChanged();
    }
}

void ProgramRoot::unhideGuardChanged() {
    // Windows hidden already are recorded under the guard as it is now, so a kill right after
    // leaves them behind it too.
    if (hasHiddenWindows()) errors_.run("record the hidden windows", [this] { recordHiddenWindows(); });
}

bool ProgramRoot::showHiddenWindowsBeforeExit() { return engine_.hiddenWindows().showEveryHiddenWindow(); }

}  // namespace umbrix::app
