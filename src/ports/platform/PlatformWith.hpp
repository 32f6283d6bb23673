#pragma once
// The same ports with one of them replaced, for a wrapper that watches or records one concern
// (the program's watch over its modal loops, a test's journal of registry calls).
#include "platform/Platform.hpp"

namespace umbrix::platform {

namespace detail {
inline Platform replacing(const Platform& p, RegistryPort* registry, DialogPort* dialogs) {
    return Platform{
        .files = p.files,
        .system = p.system,
        .text = p.text,
        .registry = registry ? *registry : p.registry,
        .network = p.network,
        .instance = p.instance,
        .dialogs = dialogs ? *dialogs : p.dialogs,
        .windows = p.windows,
        .processes = p.processes,
        .icons = p.icons,
        .clock = p.clock,
        .shell = p.shell,
        .internetCache = p.internetCache,
        .urlHistory = p.urlHistory,
        .audio = p.audio,
        .cursor = p.cursor,
        .hotkeys = p.hotkeys,
        .tray = p.tray,
        .crypto = p.crypto,
    };
}
}  // namespace detail

inline Platform withPort(const Platform& p, DialogPort& dialogs) { return detail::replacing(p, nullptr, &dialogs); }
inline Platform withPort(const Platform& p, RegistryPort& registry) { return detail::replacing(p, &registry, nullptr); }

}  // namespace umbrix::platform
