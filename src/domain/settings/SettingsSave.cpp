#include "settings/SettingsSave.hpp"

#include <exception>
#include <vector>

#include "settings/ProfileValue.hpp"
#include "settings/SettingsKeys.hpp"

namespace umbrix::settings {

namespace {

SettingsValue valueOf(const Options& selections, const SettingsKey& entry) {
    if (const auto* field = std::get_if<BoolField>(&entry.field))
        return {entry.writeSection, entry.key, encodeProfileBool(selections.**field)};
    if (const auto* field = std::get_if<IntegerField>(&entry.field))
        return {entry.writeSection, entry.key, encodeProfileInteger(selections.**field)};
    return {entry.writeSection, entry.key, selections.*std::get<StringField>(entry.field)};
}

// The keys of one save reach the disk together: one replacement of the file, not one per key.
void writeKeysOf(SettingsFile& file, const Options& selections, SaveSet save) {
    std::vector<SettingsValue> values;
    for (const SettingsKey& entry : settingsKeyTable()) {
        if (entry.savedBy & save) values.push_back(valueOf(selections, entry));
    }
    file.writeValues(values);
}

FullSaveResult writeKeysThenExclusions(SettingsFile& file, const Options& selections, SaveSet save,
                                       const SaveExcludeFunction& saveExclude) {
    writeKeysOf(file, selections, save);
    FullSaveResult result;
    if (!saveExclude) return result;
    // The exclusion file is saved under a guard of its own: the settings are already on disk and
    // stay there whatever happens to it.
    try {
        saveExclude();
        result.exclusionFileSaved = true;
    } catch (const std::exception& error) {
        result.exclusionFileError = error.what();
    }
    return result;
}

}  // namespace

FullSaveResult writeOptions(SettingsFile& file, const Options& selections, const SaveExcludeFunction& saveExclude) {
    return writeKeysThenExclusions(file, selections, kFullSave, saveExclude);
}

FullSaveResult writeMainWindowSelections(SettingsFile& file, const Options& selections,
                                         const SaveExcludeFunction& saveExclude) {
    return writeKeysThenExclusions(file, selections, kMainWindowClose, saveExclude);
}

void writeTrayIconSelection(SettingsFile& file, std::string_view iconFile, std::int32_t iconIndex) {
    Options icon;
    icon.iconFile = std::string(iconFile);
    icon.iconIndex = iconIndex;
    writeKeysOf(file, icon, kTrayIconChange);
}

}  // namespace umbrix::settings
