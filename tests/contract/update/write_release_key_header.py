#!/usr/bin/env python3
"""Writes the header of the release-signature contract cases: the public half of a release key
made for this build (its private half stays in the build folder and is never committed), a small
installer and that installer's signature for one release, made by the release signing tool."""
import importlib.util
import sys
from pathlib import Path

tool_path = Path(__file__).resolve().parents[3] / "scripts" / "release-sign.py"
tool_module = importlib.util.spec_from_file_location("release_sign", tool_path)
release_sign = importlib.util.module_from_spec(tool_module)
tool_module.loader.exec_module(release_sign)

key_file, header = sys.argv[1], Path(sys.argv[2])
installer = b"MZ an installer of the test release\r\n\x00\xff"
version = "9.8.7.6"
lines = dict(line.split("=", 1) for line in release_sign.integrity_lines_of_bytes(key_file, version, installer).split())


escaped_installer = "".join(f"\\x{b:02x}" for b in installer)


version_numbers = ", ".join(version.split("."))
digest = lines["sha256"]
signature = bytes.fromhex(lines["signature"])


def byte_list(data):
    return ", ".join(f"0x{b:02x}" for b in data)


header.write_text(f"""#pragma once
// Generated at build time by write_release_key_header.py: do not edit.
#include <array>
#include <cstdint>
#include <string_view>

namespace umbrix::contract::test_release {{

inline constexpr std::array<std::uint8_t, 64> kPublicKey{{{byte_list(release_sign.public_key(key_file))}}};
inline constexpr std::string_view kInstaller{{"{escaped_installer}", {len(installer)}}};
inline constexpr std::uint32_t kVersion[4]{{{version_numbers}}};
inline constexpr std::string_view kSha256Hex{{"{digest}"}};
inline constexpr std::array<std::uint8_t, 64> kSignature{{{byte_list(signature)}}};

}}  // namespace umbrix::contract::test_release
""")
