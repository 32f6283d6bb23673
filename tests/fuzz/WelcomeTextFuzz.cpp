// The welcome page's text reader, which reads "images\Index.html" beside the program: any bytes
// give a title and paragraphs as a browser would show their text, in time linear in the length
// (libFuzzer's time-out catches a reader that goes back over the document).
#include <string>

#include "FuzzTarget.hpp"
#include "ui/main/WelcomeDocument.hpp"

namespace {

// Collapsed white space: no blank at either end, never two in a row, no line breaks or tabs.
bool collapsed(const std::string& text) {
    if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') return false;
        if (c == ' ' && i + 1 < text.size() && text[i + 1] == ' ') return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace umbrix::ui;
    const std::string_view html(reinterpret_cast<const char*>(data), size);
    const WelcomeDocument document = readWelcomeText(html);
    FUZZ_CHECK(document.found);
    FUZZ_CHECK(collapsed(document.title));
    FUZZ_CHECK(document.title.size() <= html.size());
    for (const std::string& paragraph : document.paragraphs) {
        FUZZ_CHECK(!paragraph.empty());
        FUZZ_CHECK(collapsed(paragraph));
    }
    return 0;
}
