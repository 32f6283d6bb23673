#pragma once
// Which addresses the web update may fetch from. What it fetches decides what it later starts,
// so it goes only over https, where a network in between can neither read nor change the
// answer; plain http is accepted for this machine alone (the loopback host, where the tests
// serve their files).
#include <string_view>

namespace umbrix::update {

// True for "https://host/..." with a host, and for "http://" to localhost, 127.x.x.x or [::1].
bool isTrustedUpdateAddress(std::string_view url);

}  // namespace umbrix::update
