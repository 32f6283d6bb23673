// What the welcome page shows of its document where no browser engine can show the HTML.
#include "ui/main/WelcomeDocument.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace umbrix::ui {
namespace {

struct TextCase {
    const char* what;
    const char* html;
    const char* title;
    std::vector<std::string> paragraphs;
};

TEST(WelcomeDocumentTest, TheTitleAndTheBlocksOfTextAsABrowserShowsThem) {
    const TextCase cases[] = {
        {"a page",
         "<html><head><title>Welcome to Umbrix</title><style>p { color: red }</style></head>"
         "<body><h1>Umbrix</h1><p>Hides   your\n windows.</p><ul><li>Ctrl+Space hides</li>"
         "<li>Ctrl+Backspace <b>restores</b></li></ul><img src=\"logo.png\" alt=\"x\"></body></html>",
         "Welcome to Umbrix",
         {"Umbrix", "Hides your windows.", "\xE2\x80\xA2 Ctrl+Space hides", "\xE2\x80\xA2 Ctrl+Backspace restores"}},
        {"entities, comments, scripts, upper case",
         "<TITLE>A &amp; B</TITLE><!-- <p>not shown</p> -->"
         "<SCRIPT>var a = '<p>';</SCRIPT><P>1 &lt; 2&nbsp;&gt; 0 &copy;</P>",
         "A & B",
         {"1 < 2 > 0 &copy;"}},
        {"no title, text outside any block", "just text<br>more", "", {"just text", "more"}},
        {"a tag cut off", "<p>kept</p><p unfinished", "", {"kept"}},
        {"an unclosed title", "<title>runs on", "runs on", {}},
        {"nothing", "", "", {}},
        // The end of a script is found in any letter case, past look-alikes.
        {"scripts closed in mixed case", "<script>a</scrip><Script>b</ScRiPt x><p>after</p><style>c", "", {"after"}},
    };
    for (const auto& c : cases) {
        const WelcomeDocument document = readWelcomeText(c.html);
        EXPECT_TRUE(document.found) << c.what;
        EXPECT_EQ(document.title, c.title) << c.what;
        EXPECT_EQ(document.paragraphs, c.paragraphs) << c.what;
    }
}

TEST(WelcomeDocumentTest, TheControlStaysOnTheLocalDocumentAndSendsWebAddressesOutside) {
    const std::string document = "file:///C:/Program%20Files/Umbrix/images/Index.html";
    struct Case {
        std::string requested;
        WelcomeNavigation way;
    };
    const Case cases[] = {
        {document, WelcomeNavigation::Stay},
        {"FILE:///c:/program%20files/umbrix/images/index.html#keys", WelcomeNavigation::Stay},
        {"about:blank", WelcomeNavigation::Stay},
        {"https://example.com/help", WelcomeNavigation::OpenOutside},
        {"HTTP://example.com", WelcomeNavigation::OpenOutside},
        {"mailto:support@example.com", WelcomeNavigation::OpenOutside},
        {"https://", WelcomeNavigation::Refuse},
        {"file:///C:/Windows/System32/calc.exe", WelcomeNavigation::Refuse},
        {"file:///C:/Program%20Files/Umbrix/images/Other.html", WelcomeNavigation::Refuse},
        {"javascript:alert(1)", WelcomeNavigation::Refuse},
        {"res://ieframe.dll/navcancl.htm", WelcomeNavigation::Refuse},
        {"", WelcomeNavigation::Refuse},
    };
    for (const Case& c : cases) EXPECT_EQ(welcomeNavigation(document, c.requested), c.way) << c.requested;
    // Before the host has opened a document, only the empty page is a place to stay.
    EXPECT_EQ(welcomeNavigation("", ""), WelcomeNavigation::Refuse);
}

}  // namespace
}  // namespace umbrix::ui
