// The stored password record ("pbkdf2-sha256$<iterations>$<salt>$<hash>", the registry value
// "Key"): any text is either refused or read into a record that writes back to a text that reads
// the same; and any record the program could write reads back as itself.
#include <cstring>
#include <string>

#include "FuzzTarget.hpp"
#include "password/PasswordHash.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace umbrix::password;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto read = parsePasswordHash(text)) {
        FUZZ_CHECK(read->iterations >= 1 && read->iterations <= kMaxIterations);
        FUZZ_CHECK(!read->salt.empty());
        FUZZ_CHECK(read->hash.size() == kHashSize);
        const std::string written = encodePasswordHash(*read);
        FUZZ_CHECK(parsePasswordHash(written) == read);
        FUZZ_CHECK(encodePasswordHash(*parsePasswordHash(written)) == written);
    }

    // A record from the bytes: 4 for the count, then the hash, then the salt.
    if (size >= 4 + kHashSize + 1) {
        PasswordHash record;
        std::memcpy(&record.iterations, data, 4);
        record.iterations = record.iterations % kMaxIterations + 1;
        record.hash.assign(reinterpret_cast<const char*>(data) + 4, kHashSize);
        record.salt.assign(reinterpret_cast<const char*>(data) + 4 + kHashSize, size - 4 - kHashSize);
        FUZZ_CHECK(parsePasswordHash(encodePasswordHash(record)) == record);
    }
    return 0;
}
