#pragma once
// Files and folders, by full Windows path (UTF-8 in the core).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/IoResult.hpp"

namespace umbrix::platform {

// The most the program reads of any one file: far above anything it keeps or is given (settings,
// exclusions, the hidden-window record, the version file, the welcome page), and small enough
// that a runaway or hostile file costs no more than this. A larger file is not read at all.
inline constexpr std::uint64_t kFileReadLimit = 16 * 1024 * 1024;

// What a read gives: the whole file, or no bytes and why. Never a part of a file: a read that
// fails half-way is a failure like one that fails at once.
struct FileContents : std::optional<std::string> {
    std::uint32_t error = 0;  // 0 when read; otherwise the Win32 error code

    FileContents() = default;
    explicit FileContents(std::string bytes) : std::optional<std::string>(std::move(bytes)) {}
    static FileContents failure(std::uint32_t code) {
        FileContents none;
        none.error = code == 0 ? 1u : code;
        return none;
    }
    // There is no such file (or folder on its way): a state, not a failure.
    bool missing() const { return !has_value() && (error == errors::kFileNotFound || error == errors::kPathNotFound); }
    // The file is there but could not be read whole.
    bool failed() const { return !has_value() && !missing(); }

    // The same bytes, or both without: the reason does not count.
    friend bool operator==(const FileContents& a, const FileContents& b) {
        return static_cast<const std::optional<std::string>&>(a) == static_cast<const std::optional<std::string>&>(b);
    }
};

class FilePort {
public:
    FilePort() = default;
    FilePort(const FilePort&) = delete;
    FilePort& operator=(const FilePort&) = delete;
    virtual ~FilePort() = default;

    // CreateFileW(OPEN_EXISTING) + GetFileSizeEx + ReadFile: the whole file as bytes. No bytes
    // when it does not exist (kFileNotFound, kPathNotFound), is larger than kFileReadLimit
    // (kFileTooLarge) or cannot be read to its end (the system's code).
    virtual FileContents readFile(std::string_view path) = 0;

    // CreateFileW(CREATE_ALWAYS) + WriteFile + FlushFileBuffers: the bytes are on disk
    // when this returns ok. A failure may leave a partial file behind.
    virtual IoResult writeFileThrough(std::string_view path, std::string_view bytes) = 0;

    // CreateFileW(OPEN_ALWAYS, FILE_APPEND_DATA) + WriteFile: adds the bytes at the end of the
    // file, creating it when it is missing. A failure may leave part of the bytes behind.
    virtual IoResult appendFile(std::string_view path, std::string_view bytes) = 0;

    // GetFileAttributesExW: the size of a file in bytes; nullopt when there is no such file.
    virtual std::optional<std::uint64_t> fileSize(std::string_view path) = 0;

    // MoveFileExW(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH): puts `from` in
    // place of `to` in one step; `to` is either the old file or the new one, never a mix.
    virtual IoResult replaceFile(std::string_view from, std::string_view to) = 0;

    // DeleteFileW.
    virtual IoResult deleteFile(std::string_view path) = 0;

    // GetFileAttributesW: exists and is not a folder / is a folder.
    virtual bool fileExists(std::string_view path) = 0;
    virtual bool directoryExists(std::string_view path) = 0;

    // CreateDirectoryW of one folder whose parent exists.
    virtual IoResult createDirectory(std::string_view path) = 0;
};

}  // namespace umbrix::platform
