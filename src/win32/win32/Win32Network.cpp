#include "win32/Win32Network.hpp"

#include <windows.h>
#include <objbase.h>
#include <urlmon.h>
#include <wininet.h>

#include "win32/Utf16.hpp"

namespace umbrix::win32 {

namespace {

// urlmon binds through COM. The user-interface thread has normally joined an apartment
// already; this makes a download work on any thread and leaves the thread as it was.
class ComApartment {
public:
    ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComApartment() {
        if (SUCCEEDED(result_)) CoUninitialize();  // S_OK and S_FALSE both count once
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    HRESULT result_;
};

// The download's progress, told to the caller; more bytes than allowed abort the binding.
class ProgressCallback final : public IBindStatusCallback {
public:
    ProgressCallback(std::uint64_t mostBytes, const platform::DownloadProgress& progress)
        : mostBytes_(mostBytes), progress_(progress) {}

    bool exceeded() const { return exceeded_; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (!object) return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IBindStatusCallback)) {
            *object = static_cast<IBindStatusCallback*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Lives on the caller's stack for the whole synchronous download.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE OnProgress(ULONG received, ULONG, ULONG status, LPCWSTR) override {
        if (status != BINDSTATUS_DOWNLOADINGDATA && status != BINDSTATUS_ENDDOWNLOADDATA) return S_OK;
        if (received > mostBytes_) {
            exceeded_ = true;
            return E_ABORT;
        }
        if (progress_) progress_(received);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnStartBinding(DWORD, IBinding*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetPriority(LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnLowResource(DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnStopBinding(HRESULT, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetBindInfo(DWORD*, BINDINFO*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnDataAvailable(DWORD, DWORD, FORMATETC*, STGMEDIUM*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnObjectAvailable(REFIID, IUnknown*) override { return S_OK; }

private:
    std::uint64_t mostBytes_;
    const platform::DownloadProgress& progress_;
    bool exceeded_ = false;
};

std::uint64_t sizeOfFile(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Wine reports S_OK for a target folder that does not exist, having saved nothing. Success
// means the file is there.
platform::DownloadResult savedOrMissing(const std::wstring& target) {
    if (GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) {
        return platform::DownloadResult::failure(static_cast<std::uint32_t>(HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND)));
    }
    return platform::DownloadResult::success();
}

}  // namespace

bool Win32Network::removeFromUrlCache(std::string_view url) {
    return DeleteUrlCacheEntryW(widen(url).c_str()) != FALSE;
}

platform::DownloadResult Win32Network::downloadToFile(std::string_view url, std::string_view path) {
    ComApartment apartment;
    const std::wstring target = widen(path);
    HRESULT result = URLDownloadToFileW(nullptr, widen(url).c_str(), target.c_str(), 0, nullptr);
    if (result != S_OK) return platform::DownloadResult::failure(static_cast<std::uint32_t>(result));
    return savedOrMissing(target);
}

platform::DownloadResult Win32Network::downloadWithProgress(std::string_view url, std::string_view path,
                                                            std::uint64_t mostBytes,
                                                            const platform::DownloadProgress& progress) {
    ComApartment apartment;
    const std::wstring target = widen(path);
    ProgressCallback callback(mostBytes, progress);
    const HRESULT result = URLDownloadToFileW(nullptr, widen(url).c_str(), target.c_str(), 0, &callback);
    // The last step may not be reported, so the saved size is checked too.
    if (callback.exceeded() || (result == S_OK && sizeOfFile(target) > mostBytes)) {
        DeleteFileW(target.c_str());
        return platform::DownloadResult::failure(platform::download_errors::kAborted);
    }
    if (result != S_OK) return platform::DownloadResult::failure(static_cast<std::uint32_t>(result));
    return savedOrMissing(target);
}

}  // namespace umbrix::win32
