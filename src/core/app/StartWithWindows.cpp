#include "app/StartWithWindows.hpp"

#include "common/SystemError.hpp"
#include "common/TextCompare.hpp"

namespace umbrix::app {

using platform::RegistryRoot;

namespace {
constexpr std::string_view kBlanks = " \t";
}  // namespace

StartWithWindows::StartWithWindows(platform::RegistryPort& registry, platform::SystemPort& system,
                                   platform::TextPort& text)
    : registry_(registry), system_(system), text_(text) {}

std::string StartWithWindows::commandPath(std::string_view runValue) {
    const std::size_t first = runValue.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    runValue.remove_prefix(first);
    if (runValue.front() == '"') {
        runValue.remove_prefix(1);
        return std::string(runValue.substr(0, runValue.find('"')));
    }
    return std::string(runValue.substr(0, runValue.find_last_not_of(kBlanks) + 1));
}

bool StartWithWindows::namesThisExecutable(RegistryRoot root) {
    const auto value = registry_.readValue(root, kRunKey, kRunValueName);
    if (!value || value->type != platform::RegistryType::String) return false;
    return sameText(text_, commandPath(value->text), system_.executablePath());
}

bool StartWithWindows::isOn() {
    return namesThisExecutable(RegistryRoot::LocalMachine) || namesThisExecutable(RegistryRoot::CurrentUser);
}

void StartWithWindows::turnOn() {
    const auto value = platform::RegistryValue::ofString(quoted(system_.executablePath()));
    // The machine's Run key always exists; it is not created here.
    if (registry_.writeValue(RegistryRoot::LocalMachine, kRunKey, kRunValueName, value, /*createKey=*/false)) return;
    const platform::IoResult written = registry_.writeValue(RegistryRoot::CurrentUser, kRunKey, kRunValueName, value);
    if (!written) throw SystemError("cannot write the Run value \"Umbrix\"", written.error);
}

void StartWithWindows::turnOff() {
    platform::IoResult failed;
    for (const RegistryRoot root : {RegistryRoot::CurrentUser, RegistryRoot::LocalMachine}) {
        // Only where there is a value: a standard user cannot even open the machine's key to write.
        if (!registry_.readValue(root, kRunKey, kRunValueName)) continue;
        const platform::IoResult deleted = registry_.deleteValue(root, kRunKey, kRunValueName);
        if (!deleted && deleted.error != platform::errors::kFileNotFound && failed.ok()) failed = deleted;
    }
    if (!failed) throw SystemError("cannot remove the Run value \"Umbrix\"", failed.error);
}

}  // namespace umbrix::app
