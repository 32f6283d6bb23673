#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ContractEnvironment.hpp"
#include "TestHttpServer.hpp"

namespace umbrix::contract {
namespace {

class NetworkPortContract : public ::testing::Test {
protected:
    std::unique_ptr<ContractEnvironment> env = makeEnvironment();
    platform::NetworkPort& network = env->platform().network;
    platform::FilePort& files = env->platform().files;
    std::string folder = folderForThisTest(*env);
    std::unique_ptr<TestHttpServer> server = startTestHttpServer(*env);
};

TEST_F(NetworkPortContract, ADownloadSavesExactlyWhatTheServerSent) {
    const std::string bytes("7.1.1.99\r\n\0binary\xFF\n", 19);
    server->publish("/downloads/file.bin", bytes);
    const std::string path = folder + "\\file.bin";
    ASSERT_TRUE(files.writeFileThrough(path, std::string(100, 'o')));  // an older, longer file

    const auto result = network.downloadToFile(server->url("/downloads/file.bin"), path);
    ASSERT_TRUE(result) << std::hex << result.hresult;
    EXPECT_EQ(files.readFile(path), bytes);
    EXPECT_EQ(server->requests("/downloads/file.bin"), 1);
}

TEST_F(NetworkPortContract, DownloadsFailWhenNothingAnswersOrTheFileCannotBeWritten) {
    const std::string path = folder + "\\versionchk.cfg";
    EXPECT_FALSE(network.downloadToFile(unreachableUrl(), path));
    EXPECT_FALSE(files.fileExists(path));
    ASSERT_TRUE(files.writeFileThrough(path, "from an earlier check"));
    EXPECT_FALSE(network.downloadToFile(unreachableUrl(), path));
    EXPECT_EQ(files.readFile(path), "from an earlier check");

    server->publish("/downloads/file.bin", "content");
    EXPECT_FALSE(network.downloadToFile(server->url("/downloads/file.bin"), folder + "\\missing\\file.bin"));
    EXPECT_FALSE(files.directoryExists(folder + "\\missing"));
}

TEST_F(NetworkPortContract, AfterRemovalFromTheCacheTheNextDownloadAsksTheServer) {
    const std::string url = server->url("/downloads/updates/QZ/versionchk.cfg");
    const std::string path = folder + "\\versionchk.cfg";
    EXPECT_FALSE(network.removeFromUrlCache(url)) << "nothing was fetched from there yet";

    server->publish("/downloads/updates/QZ/versionchk.cfg", "first");
    ASSERT_TRUE(network.downloadToFile(url, path));
    EXPECT_EQ(files.readFile(path), "first");

    server->publish("/downloads/updates/QZ/versionchk.cfg", "second");
    EXPECT_TRUE(network.removeFromUrlCache(url)) << "the download left a copy in the cache";
    EXPECT_FALSE(network.removeFromUrlCache(url));
    ASSERT_TRUE(network.downloadToFile(url, path));
    EXPECT_EQ(files.readFile(path), "second");
    EXPECT_EQ(server->requests("/downloads/updates/QZ/versionchk.cfg"), 2);
}

// Bytes that tell their positions apart, so a reordered or truncated copy shows.
std::string patternedBytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    return bytes;
}

TEST_F(NetworkPortContract, ADownloadWithProgressTellsItsStepsAndSavesTheFile) {
    const std::string bytes = patternedBytes(96 * 1024);
    server->publish("/downloads/setup_x86.exe", bytes);
    const std::string path = folder + "\\setup_x86.exe";
    std::vector<std::uint64_t> steps;

    const auto result = network.downloadWithProgress(server->url("/downloads/setup_x86.exe"), path, bytes.size(),
                                                     [&](std::uint64_t received) { steps.push_back(received); });
    ASSERT_TRUE(result) << std::hex << result.hresult;
    EXPECT_EQ(files.readFile(path), bytes);
    ASSERT_FALSE(steps.empty());
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_LE(steps.back(), bytes.size());
    EXPECT_GT(steps.back(), 0u);
}

TEST_F(NetworkPortContract, ADownloadLargerThanAllowedIsAbandonedAndLeavesNoFile) {
    server->publish("/downloads/setup_x86.exe", patternedBytes(256 * 1024));
    const std::string path = folder + "\\setup_x86.exe";
    ASSERT_TRUE(files.writeFileThrough(path, "an earlier download"));
    std::uint64_t largestStep = 0;

    const auto result = network.downloadWithProgress(server->url("/downloads/setup_x86.exe"), path, 16 * 1024,
                                                     [&](std::uint64_t received) { largestStep = received; });
    EXPECT_EQ(result.hresult, platform::download_errors::kAborted);
    EXPECT_FALSE(files.fileExists(path));
    EXPECT_LE(largestStep, 16u * 1024) << "no step past the limit reaches the caller";

    EXPECT_FALSE(network.downloadWithProgress(unreachableUrl(), path, 16 * 1024, nullptr));
    EXPECT_FALSE(files.fileExists(path));
}

TEST_F(NetworkPortContract, TheLoopbackAnswersAnEcho) {
    EXPECT_EQ(network.echo("127.0.0.1", 1000), platform::EchoAnswer::Answered);
}

}  // namespace
}  // namespace umbrix::contract
